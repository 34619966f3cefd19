#pragma once

#include "social/images/AvatarViewController.h"

namespace zorvik {

/// The ring window: the caller's with Cancel, the callee's with Answer and Decline.
class IncomingCallViewController : public Component {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    ZORVIK_CONTROL(Label, TitleLabel)
    ZORVIK_CONTROL(Label, UserNameLabel)
    ZORVIK_CONTROL(Button, AnswerBtn)
    ZORVIK_CONTROL(Button, DeclineBtn)
    ZORVIK_CONTROL(Button, CancellBtn)
    ZORVIK_MEMBER(zorvik::AvatarViewController, AvatarController)

public:
    explicit IncomingCallViewController(SocialServices& services, QObject* parent = nullptr);

    void SetupWindow(IncommingType type, const CallObject& call);
    /// Ends the ring time.
    void onDisable();

signals:
    void OnAnswer();
    /// Declined or cancelled.
    void OnCancel();
    /// Rung for the full time.
    void OnRingTimeOut();

private:
    SocialServices& services_;
    Epoch call_;
};

/// The other party of a call, seen from one side.
inline const QString& otherParty(IncommingType side, const CallObject& call) {
    return side == IncommingType::CALLER ? call.TargetID : call.UserID;
}

} // namespace zorvik
