#pragma once

#include "platform/ui/Controls.h"

namespace zorvik {

class AccountPages;

/// What tells one kind of identity document from the others.
struct KycKind {
    const char* title;
    /// Its `AddressType`; empty for the PAN card.
    const char* type;
    const char* numberMissing;
    const char* pictureMissing;

    // The names of its controls
    const char* chooser;
    const char* selection;
    const char* subPanel;
    const char* fileName;
    const char* prefix;
};

/// The controls of one document: its entry on the KYC tab and its own form.
class KycDocument : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    Q_PROPERTY(QString title READ title CONSTANT)
    Q_PROPERTY(zorvik::Panel* subPanel MEMBER subPanel CONSTANT)
    ZORVIK_CONTROL(Button, chooser)
    ZORVIK_CONTROL(Panel, selection, Shown::No)
    ZORVIK_CONTROL(Input, number)
    ZORVIK_CONTROL(Button, upload)
    ZORVIK_CONTROL(Button, save)
    ZORVIK_CONTROL(Button, back)
    /// Not empty exactly when a picture has been picked for this document.
    ZORVIK_CONTROL(Label, fileName)
public:
    KycDocument(const KycKind& kind, AccountPages& pages, QObject* owner);

    QString title() const { return kind.title; }
    bool hasPicture() const { return !fileName.text().isEmpty(); }

    const KycKind& kind;
    Panel* subPanel;
};

/// The three markers of a review state, of which one is shown.
class ReviewMarkers : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    ZORVIK_CONTROL(Panel, NotVerified)
    ZORVIK_CONTROL(Panel, StatusPending, Shown::No)
    ZORVIK_CONTROL(Panel, Verified, Shown::No)
public:
    ReviewMarkers(const QString& prefix, QObject* owner);

    /// 0 not verified, 2 verified, any other positive state pending; a negative one changes nothing.
    void show(int state);
};

} // namespace zorvik
