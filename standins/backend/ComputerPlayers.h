#pragma once

#include "standins/backend/Money.h"

#include <QHash>
#include <QJsonArray>

namespace zorvik::standin {

struct Context;
class Ledger;
class Users;

/// The accounts of the computer players. Each is lent to one room at a time, so that two tables
/// never spend from one wallet; more are opened when all are out.
class ComputerPlayers {
public:
    ComputerPlayers(Context& context, Users& users, Ledger& ledger)
        : context_(context), users_(users), ledger_(ledger) {}

    static bool owns(const QString& id) { return id.startsWith("cpu"); }

    /// User records of free computer players, each holding at least `stack`.
    QJsonArray lend(const QString& room, int count, Paise stack);
    /// A loan runs out unless the player is heard from, because a room may vanish without a word.
    void renew(const QString& id, const QString& room);
    void release(const QString& id, const QString& room);

private:
    struct Loan {
        QString room;
        qint64 expires = 0;
    };

    QJsonObject prepare(int number, Paise stack);

    Context& context_;
    Users& users_;
    Ledger& ledger_;
    QHash<QString, Loan> loans_;
};

} // namespace zorvik::standin
