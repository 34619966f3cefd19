#include "standins/backend/Configuration.h"

#include "standins/backend/Context.h"
#include "standins/backend/Releases.h"

namespace zorvik::standin {

QJsonArray limitTables() {
    QJsonArray tiers;
    for (const Paise boot : tierBoots) {
        tiers.append(QJsonObject{{"bootamount", inRupees(boot)},
                                 {"PotLimit", inRupees(boot * 1024)},
                                 {"chaallimited", inRupees(boot * 128)}});
    }
    return tiers;
}

QJsonObject versionRecord(const Context& context) {
    return {{"url", context.address + Releases::packagePath}, {"version", context.switches.version}};
}

QJsonObject withConfiguration(const Context& context, QJsonObject reply) {
    const QString invitation = "Come and play Zevi Vorud with me on Zorvik! Sign up with my referral code:";
    reply["ismaintenance"] = context.switches.maintenance ? 1 : 0;
    reply["version"] = versionRecord(context);
    reply["RAF_SMS"] = invitation;
    reply["RAF_Whatsapp"] = invitation;
    return reply;
}

} // namespace zorvik::standin
