#pragma once

#include "standins/backend/Call.h"
#include "standins/backend/Rounds.h"

namespace zorvik::standin {

class ComputerPlayers;
struct Context;
class Ledger;
class Users;

/// One betting event as it was posted.
struct Bet {
    qint64 id;
    QString mobile;
    QString type;
    Paise amount; // negative for a stake
    QString room;
    QString round;
    QString roundNumber;
    bool accepted; // false when the stake or the win was refused
    QString eventId;
};

/// The bookkeeping of the tables: entering, leaving, betting events and who is online.
class Tables {
public:
    /// How many people sit at tables of a family ("Public", "Private", "Free") with this boot.
    using HeadCount = std::function<int(const QString& family, Paise boot)>;

    Tables(Context& context, Users& users, Ledger& ledger, ComputerPlayers& computers, Rounds& rounds)
        : context_(context), users_(users), ledger_(ledger), computers_(computers), rounds_(rounds) {}
    Routes routes();

    void countHeadsWith(HeadCount source) { headCount_ = std::move(source); }
    /// Oldest first.
    std::vector<Bet> bets(qint64 afterId);
    /// Forgets the events of rounds that take no more bets, and of notices as old.
    void forgetSettledEvents();

private:
    HttpResponse enter(const Call& call);
    HttpResponse lendComputerPlayers(const Call& call);
    HttpResponse exit(const Call& call);
    HttpResponse bet(const Call& call);
    /// The answer, and whether a repeat gets it again.
    struct Applied {
        Applied(HttpResponse response, bool final = true) : response(std::move(response)), final(final) {}
        HttpResponse response;
        bool final;
    };
    Applied applyBet(const Call& call, const QString& eventId);
    /// The wins held for this winner's stake in the round, judged now that it has come, before its answer
    /// tells the wallet.
    void applyHeldWins(const QString& room, const QString& round, const QString& mobile);
    HttpResponse playersOnline(const Call& call);
    HttpResponse heldStakes(const Call& call);

    Context& context_;
    Users& users_;
    Ledger& ledger_;
    ComputerPlayers& computers_;
    Rounds& rounds_;
    HeadCount headCount_;
};

} // namespace zorvik::standin
