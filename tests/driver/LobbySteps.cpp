/*
 * Takes a user through the app's own screens from sign-in to the lobby, reading the client's
 * session to know which pop-ups to expect.
 */
#include "tests/driver/LobbySteps.h"

namespace zorvik::test {

void claimName(App& app, const QString& name) {
    app.type("_userNameInputField", name);
    app.click("UserNameSubmit");
    app.click("CloseWelcomeBonus");
}

void enterLobby(App& app, const QString& mobile, const QString& name) {
    app.signIn(mobile);
    const PlayerSave& session = app.client().session;
    const auto& offers = session.values.getBannerImageDetails;
    // The offers must have arrived before the check below, which would otherwise find an empty
    // list and leave the pop-up open.
    app.waitUntil("the offers", [&] {
        return !offers.isEmpty() &&
               std::ranges::none_of(offers, &QImage::isNull, &GetBannerImageDetail::sprite1);
    });
    claimName(app, name);
    if (std::ranges::any_of(offers, &GetBannerImageDetail::extraBannerCheck))
        app.click("CloseOffer");
    app.waitUntil("the welcome bonus", [&] { return session.save.GetCurrentMoney() > 0; });
}

} // namespace zorvik::test
