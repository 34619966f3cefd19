/*
 * Copies names, balances and the picture from the session into the labels whenever the session
 * signals a change. Those signals come often, so the picture is loaded again only when its source
 * differs from the one remembered in shownPicture_. Clearing that memory after a failed download
 * is what lets the next signal try again.
 */
#include "lobby/menu/MoneyBar.h"

#include "platform/engine/Format.h"
#include "platform/media/Pictures.h"
#include "session/PlayerSave.h"

namespace zorvik {

MoneyBar::MoneyBar(PlayerSave& session) : session_(session) {
    connect(&session.values, &StaticValues::walletChanged, this, &MoneyBar::RefreshMoneyUI);
    // A picture that could not be fetched is fetched again once the backend answers again.
    connect(&session.values, &StaticValues::walletChanged, this, &MoneyBar::refreshPicture);
    connect(&session.values, &StaticValues::profileChanged, this, &MoneyBar::refreshPlayer);
    connect(&session.save, &LocalSave::changed, this, &MoneyBar::RefreshMoneyUI);
    connect(&session.save, &LocalSave::changed, this, &MoneyBar::refreshPlayer);
    RefreshMoneyUI();
    refreshPlayer();
}

void MoneyBar::RefreshMoneyUI() {
    monetPlayer.text = f2(session_.save.GetCurrentMoney());
    chipsPlayer.text = f2(session_.save.GetCurrentChips()) + " chips";
    depositText.text = session_.values.DepositEarningCount;
    withdrawText.text = session_.values.WithdrawEarningCount;
    promoText.text = session_.values.PromoEarningCount;
}

void MoneyBar::refreshPlayer() {
    PlayerName.text = PlayerSave::FirstCharToUpper(session_.save.GetCurrentNamey());
    UserName.text = session_.values.UserNameValue;
    refreshPicture();
}

void MoneyBar::refreshPicture() {
    const std::pair wanted(session_.save.GetPic(), session_.save.GetAvatar());
    // Remembers the new source and compares the old one in a single step, so a download under way
    // is not started twice for the same picture.
    if (std::exchange(shownPicture_, wanted) == wanted)
        return;
    const auto& [own, avatar] = wanted;
    // A null picture stands for "none to show" and gives way to the built-in avatar, for pasted-in
    // data and downloads alike.
    const auto show = [this, avatar](const QImage& picture) {
        PlayerPicture.image = picture.isNull() ? builtInAvatar(avatar) : picture;
    };
    if (!own.startsWith("http"))
        return show(pictureFromBase64(own));
    session_.rest.downloadPicture(own, [this, alive = QPointer(this), wanted, show](const QImage& picture) {
        // The bar may be gone by the time the reply comes, so that is checked before any member is
        // read. A reply for a picture that has since been replaced is dropped.
        if (!alive || shownPicture_ != wanted)
            return;
        StaticValues& values = session_.values;
        if (!picture.isNull()) {
            values.fetchedAvatarAddress = std::get<0>(wanted);
            values.fetchedAvatar = picture;
            return show(picture);
        }
        shownPicture_.reset();
        // The last good download is kept in the session, so it can outlive this bar. It stands in
        // only if it came from the same address; otherwise the null picture leads to the avatar.
        show(values.fetchedAvatarAddress == std::get<0>(wanted) ? values.fetchedAvatar : picture);
    });
}

} // namespace zorvik
