/*
 * Asks the backend for the player counts of one kind of table and stores them in that kind's
 * array. The same reply also carries limits, version and referral texts, which go to
 * `ServerConfig` whether or not its counts are used. Requests are numbered for each kind, so that
 * answers arriving out of order can't put older counts back on show.
 */
#include "session/PlayersOnline.h"

#include "platform/net/Address.h"
#include "session/RestClient.h"
#include "session/ServerConfig.h"
#include "session/StaticValues.h"

#include <algorithm>

namespace zorvik {
namespace {

constexpr Endpoint<OnlinePlayerDetails> GetPlayerStatusAPI{"GET", "/api/GetRoominfo?roomtype="};

// Row i belongs to tier i. Rows past the twelfth are ignored, and tiers without a row keep their
// earlier count.
void fillInOrder(std::array<int, 12>& counts, const QList<OnlinePlayerList>& rows) {
    for (qsizetype i = 0; i < std::min<qsizetype>(rows.size(), std::ssize(counts)); ++i)
        counts[i] = std::max(0, rows[i].Activeuser);
}

// Matches rows to tiers by their stake, so their order does not matter. A row whose amount is not
// among `defaultBoots` is skipped.
void fillByBoot(std::array<int, 13>& counts, const QList<OnlinePlayerList>& rows) {
    for (const OnlinePlayerList& row : rows) {
        const auto tier = std::ranges::find(defaultBoots, row.total_amount);
        if (tier != defaultBoots.end())
            counts[tier - defaultBoots.begin()] = std::max(0, row.Activeuser);
    }
}

} // namespace

PlayersOnline::PlayersOnline(RestClient& rest, ServerConfig& config) : rest_(rest), config_(config) {}

void PlayersOnline::OnPlayersOnline(const QString& kind, int whichOne, std::function<void(int)> callback) {
    // A number outside 0 to 2 has no slot in `asked_` and `shown_`, so they must not be indexed
    // with it.
    const bool known = whichOne >= 0 && whichOne < int(asked_.size());
    const quint64 asked = known ? ++asked_[size_t(whichOne)] : 0;
    rest_.get(GetPlayerStatusAPI, percentEncoded(kind),
              [this, whichOne, callback, known, asked](const auto& outcome) {
                  const OnlinePlayerDetails& reply = outcome.reply;
                  // With requests 1 and 2 out and 2 answered first, `shown_` is 2, and the late
                  // answer 1 fails the test.
                  const bool fresh = !known || asked > shown_[size_t(whichOne)];
                  if (outcome.fault != RequestFault::None) {
                      // An empty body is an answer without counts, not a failure, so the caller
                      // hears nothing.
                      if (callback && !outcome.blank)
                          callback(-1);
                      return;
                  }
                  if (outcome.succeeded) {
                      if (!reply.data.isEmpty() && fresh) {
                          if (known)
                              shown_[size_t(whichOne)] = asked;
                          if (fill(whichOne, reply.data) && callback)
                              callback(whichOne);
                      }
                      config_.InWalletSetVersion(reply.version);
                      config_.InWalletRAF(reply.RAF_SMS, reply.RAF_Whatsapp, reply.ismaintenance);
                  }
                  config_.SetPotChaalBoot2(reply);
              });
}

bool PlayersOnline::fill(int whichOne, const QList<OnlinePlayerList>& rows) {
    if (whichOne == 0)
        fillInOrder(PublicPlayerData, rows);
    else if (whichOne == 1)
        fillInOrder(PrivatePlayerData, rows);
    else if (whichOne == 2)
        fillByBoot(FreePlayerData, rows);
    else
        return false;
    emit countsChanged();
    return true;
}

} // namespace zorvik
