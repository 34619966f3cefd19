/*
 * Fetches the deposit offers and the refer banner, then their pictures one by one. A reply passes
 * through `apply`, which stores the list in the session state first and starts the downloads after
 * it, so listeners can show an offer before its picture is there. Each list has an edition number,
 * and a picture that comes for an earlier edition is dropped.
 */
#include "session/OffersApi.h"

#include "platform/engine/Scheduler.h"
#include "platform/net/Address.h"
#include "session/RestClient.h"
#include "session/StaticValues.h"

#include <QLocale>

namespace zorvik {
namespace {

constexpr Endpoint<GetBannerResponse> GetBannerAPI2{"GET", "/api/get_banner?uniqueId="};

} // namespace

OffersApi::OffersApi(RestClient& rest, StaticValues& values, Scheduler& scheduler)
    : rest_(rest), values_(values), scheduler_(scheduler) {}

void OffersApi::GetBannerDetails(const QString& uniqueId, OnReply<GetBannerResponse> callback) {
    rest_.get(GetBannerAPI2, percentEncoded(uniqueId), [this, callback](const auto& outcome) {
        apply(outcome);
        emit values_.offersChanged();
        if (callback)
            callback(outcome.reply);
    });
}

void OffersApi::apply(const Outcome<GetBannerResponse>& outcome) {
    const GetBannerResponse& reply = outcome.reply;
    // A refusal and a fault both empty the list, but only a refusal, which the backend did answer,
    // resets the last deposit. After a fault the old figure stays.
    if (!outcome.succeeded) {
        replaceOffers({});
        if (outcome.fault == RequestFault::None)
            values_.LastDeposit = 0;
        return;
    }
    // A reply without a list leaves the present offers in place.
    if (reply.data)
        replaceOffers(*reply.data);
    if (reply.data2)
        OnReferLoadGraphic(*reply.data2);
    values_.LastDeposit = reply.Last_Diposit;
}

void OffersApi::replaceOffers(const QList<GetBannerImageDetail>& offers) {
    // Has to change before the downloads start, since each one captures it. Otherwise a late
    // picture for index 2 of the old list would land on offer 2 of the new one.
    ++listEdition_;
    values_.getBannerImageDetails = offers;
    for (qsizetype i = 0; i < offers.size(); ++i)
        if (!offers[i].extralbanner_url.isEmpty())
            OnOfferImageLoadGraphic(offers[i].extralbanner_url, i);
}

void OffersApi::OnOfferImageLoadGraphic(const QString& path, qsizetype index) {
    rest_.downloadPicture(rest_.BaseAPI + path, [this, index, edition = listEdition_](const QImage& picture) {
        if (picture.isNull() || edition != listEdition_ || index >= values_.getBannerImageDetails.size())
            return;
        GetBannerImageDetail& offer = values_.getBannerImageDetails[index];
        offer.sprite1 = picture;
        offer.isDay = checkDay(offer.weeklydays);
        emit values_.offersChanged();
    });
}

void OffersApi::OnReferLoadGraphic(const GetReferImageDetail& banner) {
    rest_.downloadPicture(rest_.BaseAPI + banner.Url, [this](const QImage& picture) {
        if (picture.isNull())
            return;
        ReferImage = picture;
        emit values_.offersChanged();
    });
}

bool OffersApi::checkDay(const QString& myDays) const {
    // The C locale gives English day names whatever the device's language is, as the backend's
    // list needs.
    const QString today = QLocale::c().dayName(scheduler_.wallClock().date().dayOfWeek());
    return myDays.split(',').contains(today, Qt::CaseInsensitive);
}

} // namespace zorvik
