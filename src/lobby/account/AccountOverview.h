#pragma once

#include "platform/ui/Controls.h"

namespace zorvik {

struct UserValues;

/// The tab that My Account opens on: who is signed in, and what is still to be filled in.
class AccountOverview : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    ZORVIK_CONTROL(Label, OverviewName)
    ZORVIK_CONTROL(Label, OverviewHandle)
    ZORVIK_VALUE(bool, profileDone)
    ZORVIK_VALUE(bool, documentsSent)
    ZORVIK_VALUE(bool, payoutSaved)
public:
    using QObject::QObject;

    void show(const UserValues& user);
};

} // namespace zorvik
