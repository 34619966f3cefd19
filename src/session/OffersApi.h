#pragma once

#include "session/Endpoint.h"
#include "session/records/OfferRecords.h"

namespace zorvik {

class RestClient;
class Scheduler;
class StaticValues;

/// The deposit offers with their pop-up pictures, and the refer banner. The list lives in the session
/// state, whose `offersChanged` is raised for the list and for each picture that arrives.
class OffersApi {
public:
    OffersApi(RestClient& rest, StaticValues& values, Scheduler& scheduler);

    QImage ReferImage;

    void GetBannerDetails(const QString& uniqueId, OnReply<GetBannerResponse> callback = {});
    /// Whether today is among the comma-separated English weekday names.
    bool checkDay(const QString& myDays) const;

private:
    void apply(const Outcome<GetBannerResponse>& outcome);
    void replaceOffers(const QList<GetBannerImageDetail>& offers);
    void OnOfferImageLoadGraphic(const QString& path, qsizetype index);
    void OnReferLoadGraphic(const GetReferImageDetail& banner);

    RestClient& rest_;
    StaticValues& values_;
    Scheduler& scheduler_;
    int listEdition_ = 0;
};

} // namespace zorvik
