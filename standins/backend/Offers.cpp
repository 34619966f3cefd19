/*
 * Holds the deposit offers and serves them to the app as a list with pictures. Gateway asks
 * percentOf for the bonus of a payment, which reads the same table as the list, so a changed
 * percentage takes effect in both.
 */
#include "standins/backend/Offers.h"

#include "standins/backend/Context.h"

#include <QFile>
#include <QJsonArray>

#include <algorithm>
#include <array>

namespace zorvik::standin {

namespace {

struct Offer {
    const char* coupon;
    int percent;
    int amount; // the app ranks offers by it
    const char* banner;
    // Null when the offer has no popup picture of its own; the list then names the banner in its
    // place.
    const char* popup;
};

// The part of a path after "offers/" must name a file among the assets, since picture looks it up
// by that part.
constexpr std::array offers{Offer{"ZORVIK50", 50, 1000, "offers/zorvik50.png", "offers/zorvik50-popup.png"},
                            Offer{"TRAIL25", 25, 500, "offers/trail25.png", nullptr},
                            Offer{"CHAAL10", 10, 200, "offers/chaal10.png", nullptr}};

HttpResponse picture(const Call& call) {
    QFile file(":/assets/standin/offers/" + call.rest());
    // Only a plain file name is looked up; a name with a slash gets the same 404 as an unknown
    // one.
    if (call.rest().contains('/') || !file.open(QIODevice::ReadOnly))
        throw BadRequest{"No such picture", 404};
    return content("image/png", file.readAll());
}

} // namespace

Routes Offers::routes() {
    return {{"GET", "api/get_banner", std::bind_front(&Offers::list, this)},
            {"POST", "api/get_banner", [](const Call&) { return answer("200", "OK"); }},
            {"GET", "offers/*", picture}};
}

int Offers::percentOf(const QString& coupon) {
    // The whole code, in any case and with blanks around it, as the app picks the bonus that it shows.
    const auto offer = std::ranges::find_if(offers, [&](const Offer& each) {
        // " zorvik50 " gives 50 percent, while "ZORVIK" matches nothing and gives 0.
        return QString(each.coupon).compare(coupon.trimmed(), Qt::CaseInsensitive) == 0;
    });
    return offer == offers.end() ? 0 : offer->percent;
}

HttpResponse Offers::list(const Call& call) {
    QJsonArray rows;
    for (const Offer& offer : offers) {
        // Gateway::start refuses less than 100 rupees, the minimum told here. extraBannerCheck
        // needs both a popup picture and the switch, so turning the switch on affects only offers
        // that have such a picture.
        rows.append(QJsonObject{{"benner_source", offer.banner},
                                {"couponcode", offer.coupon},
                                {"bonus_persent", offer.percent},
                                {"amount", offer.amount},
                                {"mininum_amount", 100},
                                {"extralbanner_url", offer.popup ? offer.popup : offer.banner},
                                {"extraBannerCheck", offer.popup && context_.switches.offerPopup},
                                {"weeklydays", "Monday,Tuesday,Wednesday,Thursday,Friday,Saturday,Sunday"}});
    }
    // Pending, cancelled and rejected payments don't count, and the amount is the deposit without
    // its bonus.
    const QVariant lastDeposit = context_.db.value(
        "SELECT amount FROM payments WHERE mobile = ? AND state = 'Success' ORDER BY id DESC LIMIT 1",
        {call.query("uniqueId")});
    return jsonReply({{"status", 200},
                      {"message", "OK"},
                      {"data", rows},
                      {"data2", QJsonObject{{"Url", "offers/refer.png"}}},
                      {"Last_Diposit", inRupees(lastDeposit.toLongLong())}});
}

} // namespace zorvik::standin
