#pragma once

#include "wallet/lists/MoneyList.h"
#include "wallet/refer/ReferralShare.h"
#include "wallet/refer/TabbedPanel.h"

namespace zorvik {

struct Platform;

/// Refer a friend: the user's code with the ways to send it, and the friends who used it.
class ReferPanel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    ZORVIK_CONTROL(TabbedPanel, Panel_ReferAFriend)
    ZORVIK_MEMBER(zorvik::MoneyList, ReferListLoader)
    ZORVIK_CONTROL(Picture, ReferBanner)
    ZORVIK_CONTROL(Label, ReferralCode)
    ZORVIK_CONTROL(Button, CopyReferralCode, "Copy the code")
    ZORVIK_CONTROL(Button, ReferBySms, "Send an SMS")
    ZORVIK_CONTROL(Button, ReferByChat, "Send the link in a chat")
    ZORVIK_CONTROL(Button, shareButton, "Share an invitation")

public:
    ReferPanel(const Platform& platform, PlayerSave& session);

    void OnReferAFriendButton();

private:
    PlayerSave& session_;
    ReferralShare share_;
};

} // namespace zorvik
