/*
 * Lists the stake tiers, and adds the maintenance switch, app version and referral texts to a
 * reply. The list and the check both derive their tiers from tierBoots, so they can't disagree.
 */
#include "standins/backend/Configuration.h"

#include "standins/backend/Context.h"
#include "standins/backend/Releases.h"

#include <algorithm>

namespace zorvik::standin {

bool isStakeTier(const StakeTier& limits) {
    return std::ranges::any_of(tierBoots, [&](Paise boot) { return tierOfBoot(boot) == limits; });
}

QJsonArray limitTables() {
    QJsonArray tiers;
    for (const Paise boot : tierBoots) {
        const StakeTier tier = tierOfBoot(boot);
        tiers.append(QJsonObject{{"bootamount", inRupees(tier.boot)},
                                 {"PotLimit", inRupees(tier.potLimit)},
                                 {"chaallimited", inRupees(tier.chaalLimit)}});
    }
    return tiers;
}

QJsonObject versionRecord(const Context& context) {
    // The address already ends in a slash, and belongs to the request being answered.
    return {{"url", context.address + Releases::packagePath}, {"version", context.switches.version}};
}

QJsonObject withConfiguration(const Context& context, QJsonObject reply) {
    // Ends in a colon because the app puts the user's code on the next line.
    const QString invitation = "Come and play Zevi Vorud with me on Zorvik! Sign up with my referral code:";
    reply["ismaintenance"] = context.switches.maintenance ? 1 : 0;
    reply["version"] = versionRecord(context);
    reply["RAF_SMS"] = invitation;
    reply["RAF_Whatsapp"] = invitation;
    return reply;
}

} // namespace zorvik::standin
