/*
 * Joins the PAN card and the address proofs under one set of handlers, with the session holding
 * the picked pictures and the review states. The private methods fall into two groups: those that
 * switch marks and forms, and those that check the input and send it, all sends passing through
 * sendUnless.
 */
#pragma once

#include "lobby/account/KycDocument.h"
#include "platform/engine/Component.h"

namespace zorvik {

class MediaPicks;
class PlayerSave;
class ViewController;
struct ServerKYCDetailsResponse;

/// Collects the PAN card and one proof of address for the backend's review. Every save sends both.
class KycTab : public Component {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    Q_PROPERTY(QList<zorvik::KycDocument*> addressProofs MEMBER addressProofs CONSTANT)
    ZORVIK_MEMBER(zorvik::KycDocument, pan)
    ZORVIK_MEMBER(zorvik::ReviewMarkers, panReview)
    ZORVIK_MEMBER(zorvik::ReviewMarkers, addressReview)
    ZORVIK_CONTROL(Button, AddressBaseButton)
    ZORVIK_CONTROL(Panel, AddressBaseSelected, Shown::No)
    ZORVIK_CONTROL(Panel, AddressDownwardArrow, Shown::No)
    ZORVIK_CONTROL(Panel, KYCDropDownBase, Shown::No)
    ZORVIK_CONTROL(Button, KycSubmitBtn)
public:
    KycTab(Scheduler& scheduler, PlayerSave& session, ViewController& views, AccountPages& pages,
           MediaPicks& picks, QObject* owner);

    // Created in the constructor as children of this object, which deletes them; `pan` is a plain
    // member instead.
    QList<KycDocument*> addressProofs;

    void onClickKYCDetails();

private:
    // A new list at each call, with the PAN card last; it holds pointers, so changes reach the
    // documents themselves.
    QList<KycDocument*> documents() { return addressProofs + QList{&pan}; }
    /// The document that `AddressType` names, if any.
    const KycDocument* addressProof() const;

    void SetKYCDetailsPage();
    void showReviews();
    void showAddressProofs(const KycDocument* marked);
    void onAddressBaseButton();
    void choose(KycDocument& document);
    void goBack(KycDocument& document);
    void UploadDocumentsImage(KycDocument& document);

    // The caller gives the wording for a number under ten characters; an empty result means no
    // complaint.
    QString panComplaint(const char* tooShort) const;
    QString addressComplaint() const;
    void onSave(const KycDocument& document);
    void onKYCSubmitBtn();
    void sendUnless(const QString& complaint);
    void OnKYCUpdateResponse(const ServerKYCDetailsResponse& reply);

    PlayerSave& session_;
    ViewController& views_;
    AccountPages& pages_;
    MediaPicks& picks_;
    // The form waiting to open. Cancelled when the user moves on or chooses again.
    Task opening_;
};

} // namespace zorvik
