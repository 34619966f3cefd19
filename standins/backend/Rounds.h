#pragma once

#include "standins/backend/Money.h"

#include <vector>

namespace zorvik::standin {

struct Context;
class Ledger;

/// What one staker put into a round and got back.
struct Stake {
    QString mobile;
    Paise amount = 0;
    Paise returned = 0;
};

/// The money of one round as the backend booked it. What it holds is taken - paid - house - returned.
struct RoundBooks {
    enum class State { Open, Won, Lost, Returned };

    QString id;
    QString room;
    Paise taken = 0;
    Paise paid = 0;
    Paise owed = 0; // the part of the win that the round did not hold yet
    Paise returned = 0;
    Paise house = 0;
    QString winner;
    State state = State::Open;
    qint64 lastActivity = 0;   // Unix seconds
    std::vector<Stake> stakes; // by staker, in the order they first staked

    Paise held() const { return taken - paid - house - returned; }
};

/// One staker's part of a round that has not ended: held until it is won or given back, or already given
/// back.
struct HeldStake {
    QString room;
    QString round;
    Paise boot = 0;   // the round's first boot, 0 when it has none
    Paise staked = 0; // what the staker put in
    Paise returned = 0;
    bool givenBack = false;
    qint64 lastActivity = 0; // Unix seconds; for a round given back, when it was
};

/// Books every stake and win against its round, so that no round pays out more than it took, and
/// money that nobody wins goes back to the stakers or to the house.
class Rounds {
public:
    /// A round with no win for this long is given back.
    static constexpr int quietDays = 1;
    /// How often the backend looks for such rounds, besides when it starts.
    static constexpr int sweepSeconds = 60 * 60;

    Rounds(Context& context, Ledger& ledger) : context_(context), ledger_(ledger) {}

    /// Takes a stake from the wallet and books it. The refusal, or empty when it was taken; a wallet that
    /// cannot cover it is refused with `cannotCover`.
    QString stake(const QString& room, const QString& round, const QString& mobile, Paise amount,
                  const QString& note);
    static const QString cannotCover;
    static const QString over;
    /// The refusal, or empty when the claim was accepted; it is paid as far as the round holds it. A winner
    /// whose stake has not arrived is refused with `unstaked`.
    QString win(const QString& room, const QString& round, const QString& mobile, Paise claim);
    static const QString unstaked;
    /// Moves what the round holds to the house; the refusal, or empty.
    QString lose(const QString& room, const QString& round);
    /// Gives back what rounds quiet for a day hold to those who staked it.
    void returnStale();

    std::vector<RoundBooks> all();
    /// The open rounds that hold the staker's money, and those given back to them within `recentDays`,
    /// latest first.
    std::vector<HeldStake> heldFor(const QString& mobile, int recentDays);
    Paise houseTotal();

private:
    bool isOver(const RoundBooks& books) const;
    std::optional<RoundBooks> find(const QString& room, const QString& round);
    void save(const RoundBooks& books);
    void payOwed(RoundBooks& books);
    void toHouse(RoundBooks& books, Paise amount);
    void giveBack(RoundBooks& books);

    Context& context_;
    Ledger& ledger_;
};

} // namespace zorvik::standin
