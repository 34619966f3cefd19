#pragma once

#include "social/frame/SocialScreen.h"
#include "social/images/AvatarViewController.h"

namespace zorvik {

/// The settings tab: who is signed in, and the logout.
class SocialSettingsScreen : public SocialScreen {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    ZORVIK_CONTROL(Label, NameLabel)
    ZORVIK_CONTROL(Label, PhoneLabel)
    ZORVIK_CONTROL(Button, LogoutBtn)
    ZORVIK_MEMBER(zorvik::AvatarViewController, AvatarView)

public:
    explicit SocialSettingsScreen(SocialServices& services, QObject* parent = nullptr);

protected:
    void onEnable(const Route& route) override;

private:
    SocialServices& services_;
};

} // namespace zorvik
