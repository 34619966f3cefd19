#include "tests/driver/LobbySteps.h"

namespace zorvik::test {

void reachLobby(App& app, const QString& mobile) {
    ViewController& view = app.client().hub.VIEW_CONTROLLER;
    SignInScreens& screens = view.signIn;
    const auto inLobby = [&] { return app.client().scenes.activeId() == SceneId::Lobby; };

    app.waitUntil("the phone-number screen", [&] { return screens.CanvasLogin_EnterMobile.active && !view.isLoading(); });
    screens._EnterMobile.edit(mobile);
    screens.ContinueButton.click();
    app.waitUntil("the SMS", [&] {
        return inLobby() || (screens.CanvasLogin_EnterOTP.active && screens.receivedCode.size() == 6);
    });
    if (!inLobby() && !view.isLoading())
        screens.ConfirmOtpButton.click();
    app.waitUntil("the lobby", inLobby);
}

void claimName(App& app, const QString& name) {
    app.type("_userNameInputField", name);
    app.click("UserNameSubmit");
    app.click("CloseWelcomeBonus");
}

void enterLobby(App& app, const QString& mobile, const QString& name) {
    reachLobby(app, mobile);
    const PlayerSave& session = app.client().session;
    const auto& offers = session.values.getBannerImageDetails;
    app.waitUntil("the offers", [&] {
        return !offers.isEmpty() && std::ranges::none_of(offers, &QImage::isNull, &GetBannerImageDetail::sprite1);
    });
    claimName(app, name);
    if (std::ranges::any_of(offers, &GetBannerImageDetail::extraBannerCheck))
        app.click("CloseOffer");
    app.waitUntil("the welcome bonus", [&] { return session.save.GetCurrentMoney() > 0; });
}

} // namespace zorvik::test
