#pragma once

#include "platform/engine/Record.h"

#include <QImage>
#include <optional>

namespace zorvik {

/// A deposit offer. Its picture addresses are relative to the base address.
struct GetBannerImageDetail {
    ZORVIK_FIELDS((QString, benner_source), (QString, couponcode), (int, bonus_persent), (double, amount),
                  (double, mininum_amount), (QString, extralbanner_url), (bool, extraBannerCheck),
                  (QString, weeklydays), (bool, isDay))

    QImage sprite1; ///< The pop-up picture, once downloaded; `isDay` is worked out at the same moment.
};

struct GetReferImageDetail {
    ZORVIK_FIELDS((QString, Url))
};

struct GetBannerResponse {
    ZORVIK_FIELDS((int, status), (QString, message), (std::optional<QList<GetBannerImageDetail>>, data),
                  (std::optional<GetReferImageDetail>, data2), (double, Last_Diposit))
};

} // namespace zorvik
