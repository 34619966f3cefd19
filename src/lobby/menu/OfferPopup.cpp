/*
 * Picks one due offer and pops it up, with its coupon code held in the session as
 * CurrentBonusCode. While that code is set, no other offer counts as due; closing the popup hands
 * the code to the daily timer, clears it and looks again. Requests to look come from session
 * signals, from callers and from a repeating timer, and all of them end in chooseOffer.
 */
#include "lobby/menu/OfferPopup.h"

#include "session/PlayerSave.h"

namespace zorvik {
namespace {

// An offer also falls due by the clock alone, a day after it was closed.
constexpr double clockReviewSeconds = 60;

} // namespace

OfferPopup::OfferPopup(const LobbyServices& services, std::function<bool()> lobbyIsBare)
    : Component(services.platform.scheduler), session_(services.session),
      lobbyIsBare_(std::move(lobbyIsBare)) {
    connect(&session_.values, &StaticValues::offersChanged, this, &OfferPopup::review);
    connect(&session_.values, &StaticValues::profileChanged, this, &OfferPopup::review);
    CloseOffer.onClick([this] { SetBonusPopupOff(); });
    // Taking the offer keeps it chosen: no other pops up this run, and its timer is not started.
    TakeOffer.onClick([this] {
        emit taken();
        Panel_BonusPopUp.SetActive(false);
    });
    review();
}

void OfferPopup::review() {
    // Cancelling first folds several requests in a row into one look, and also replaces a waiting
    // clock check.
    review_.cancel();
    review_ = after(0, [this] { chooseOffer(); });
}

void OfferPopup::SetBonusPopupOff() {
    Panel_BonusPopUp.SetActive(false);
    session_.dailyTimer.ScheduleTimer(std::exchange(session_.values.CurrentBonusCode, {}));
    review();
}

void OfferPopup::chooseOffer() {
    StaticValues& values = session_.values;
    // Leaving here sets no timer, so the next look has to come from review: after a signal, or
    // from whoever makes the lobby bare again.
    if (values.UserNameValue.isEmpty() || Panel_BonusPopUp.active || !lobbyIsBare_())
        return;
    // A copy, so that due stays valid even if a handler of chosen changes the session's list.
    const QList<GetBannerImageDetail> offers = values.getBannerImageDetails;
    const auto due = std::ranges::find_if(offers, [this](const auto& offer) { return isDue(offer); });
    if (due == offers.end()) {
        review_ = after(clockReviewSeconds, [this] { chooseOffer(); });
        return;
    }
    values.CurrentBonusCode = due->couponcode;
    // The due offer contains its own code, so this search finds an entry and the index lies within
    // the list.
    const auto first = std::ranges::find_if(
        offers, [&](const auto& offer) { return offer.couponcode.contains(due->couponcode); });
    emit chosen(int(first - offers.begin()));
    if (due->sprite1.isNull())
        OnOfferImageLoadGraphic(due->extralbanner_url);
    else
        show(due->sprite1);
}

bool OfferPopup::isDue(const GetBannerImageDetail& offer) {
    DailyTimer& timer = session_.dailyTimer;
    // TimerisOnOrOff takes no code, so ReadTimestamp has to run for this offer first; the order of
    // the conditions sees to that.
    return offer.extraBannerCheck && !offer.extralbanner_url.isEmpty() && !offer.couponcode.isEmpty() &&
           timer.ReadTimestamp(offer.couponcode) && timer.TimerisOnOrOff() &&
           session_.values.CurrentBonusCode.isEmpty() && offer.isDay;
}

void OfferPopup::OnOfferImageLoadGraphic(const QString& path) {
    const QString address = session_.rest.BaseAPI + path;
    session_.messages.CustomDebugLog("OnOfferImageLoadGraphic : " + address);
    session_.rest.downloadPicture(address, guard([this](const QImage& picture) { show(picture); }));
}

// The panel comes up only together with a picture; a null one leaves it hidden.
void OfferPopup::show(const QImage& picture) {
    OfferPopUp.image = picture;
    Panel_BonusPopUp.SetActive(!picture.isNull());
}

} // namespace zorvik
