/*
 * Brings a database, new or already in use, to the table layout that the backend works with. A
 * fixed list of statements makes the tables and indexes, two lookups then add columns that an
 * existing table may lack, and an index on one of those columns comes last. The statements test
 * for what exists, so a second run on the same database keeps the rows of the tables listed here.
 * All of it is one transaction, committed at the end.
 */
#include "standins/backend/Schema.h"

#include "standins/common/Database.h"

namespace zorvik::standin {

// A new database takes the same way as an old one: `bets` is first made without `event`, and
// `events` without `at`, `room` and `round`, and the steps after the list add them.
void createSchema(Database& db) {
    // IF NOT EXISTS leaves a table alone even when its text here has changed, so a column put into
    // a CREATE TABLE reaches new databases only; old ones need a step like those after the list.
    // The name `passwords` can't be used again, because a table of that name is dropped on each
    // run. The checks on `wallets` make SQLite refuse a balance below zero: taking 600 from a
    // deposit of 500 fails instead of storing -100.
    static const char* const statements[] = {
        R"(CREATE TABLE IF NOT EXISTS users (
            mobile TEXT PRIMARY KEY, created INTEGER NOT NULL, username TEXT UNIQUE,
            profile TEXT NOT NULL DEFAULT '{}', referrer TEXT REFERENCES users,
            referral_paid INTEGER NOT NULL DEFAULT 0, blocked INTEGER NOT NULL DEFAULT 0))",
        R"(CREATE TABLE IF NOT EXISTS verifications (
            mobile TEXT NOT NULL REFERENCES users, hash BLOB NOT NULL, PRIMARY KEY (mobile, hash)))",
        // The passwords of the table before this one were never proved, so they go.
        "DROP TABLE IF EXISTS passwords",
        R"(CREATE TABLE IF NOT EXISTS user_passwords (
            mobile TEXT PRIMARY KEY REFERENCES users, hash TEXT NOT NULL, proved INTEGER NOT NULL))",
        R"(CREATE TABLE IF NOT EXISTS avatars (
            mobile TEXT PRIMARY KEY REFERENCES users, name TEXT NOT NULL UNIQUE, jpeg BLOB NOT NULL))",
        R"(CREATE TABLE IF NOT EXISTS documents (
            mobile TEXT NOT NULL REFERENCES users, purpose TEXT NOT NULL, type TEXT NOT NULL,
            number TEXT NOT NULL, submitted INTEGER NOT NULL, PRIMARY KEY (mobile, purpose)))",
        R"(CREATE TABLE IF NOT EXISTS payees (
            id INTEGER PRIMARY KEY, mobile TEXT NOT NULL REFERENCES users, method TEXT NOT NULL,
            number TEXT NOT NULL, ifsc TEXT NOT NULL, valid_from INTEGER NOT NULL))",
        R"(CREATE TABLE IF NOT EXISTS wallets (
            mobile TEXT PRIMARY KEY REFERENCES users,
            deposit INTEGER NOT NULL DEFAULT 0 CHECK (deposit >= 0),
            winnings INTEGER NOT NULL DEFAULT 0 CHECK (winnings >= 0),
            bonus INTEGER NOT NULL DEFAULT 0 CHECK (bonus >= 0)))",
        R"(CREATE TABLE IF NOT EXISTS ledger (
            id INTEGER PRIMARY KEY, mobile TEXT NOT NULL REFERENCES wallets, at INTEGER NOT NULL,
            kind TEXT NOT NULL, note TEXT NOT NULL,
            deposit INTEGER NOT NULL, winnings INTEGER NOT NULL, bonus INTEGER NOT NULL))",
        "CREATE INDEX IF NOT EXISTS ledger_by_user ON ledger (mobile, kind)",
        R"(CREATE TABLE IF NOT EXISTS payments (
            id INTEGER PRIMARY KEY, txn TEXT NOT NULL UNIQUE, mobile TEXT NOT NULL REFERENCES users,
            at INTEGER NOT NULL, amount INTEGER NOT NULL, coupon TEXT NOT NULL, state TEXT NOT NULL))",
        R"(CREATE TABLE IF NOT EXISTS bets (
            id INTEGER PRIMARY KEY, mobile TEXT NOT NULL, type TEXT NOT NULL, amount INTEGER NOT NULL,
            room TEXT NOT NULL, round TEXT NOT NULL, round_number TEXT NOT NULL, accepted INTEGER NOT NULL))",
        "CREATE TABLE IF NOT EXISTS secrets (name TEXT PRIMARY KEY, value BLOB NOT NULL)",
        R"(CREATE TABLE IF NOT EXISTS events (
            id TEXT PRIMARY KEY, request BLOB NOT NULL, reply BLOB NOT NULL))",
        R"(CREATE TABLE IF NOT EXISTS rounds (
            room TEXT NOT NULL, id TEXT NOT NULL, taken INTEGER NOT NULL, paid INTEGER NOT NULL,
            owed INTEGER NOT NULL, returned INTEGER NOT NULL, house INTEGER NOT NULL, winner TEXT NOT NULL,
            state TEXT NOT NULL, last_activity INTEGER NOT NULL, PRIMARY KEY (room, id)))",
        "CREATE INDEX IF NOT EXISTS rounds_by_activity ON rounds (state, last_activity)",
        R"(CREATE TABLE IF NOT EXISTS round_stakes (
            id INTEGER PRIMARY KEY, room TEXT NOT NULL, round TEXT NOT NULL, mobile TEXT NOT NULL REFERENCES wallets,
            at INTEGER NOT NULL, deposit INTEGER NOT NULL, winnings INTEGER NOT NULL, bonus INTEGER NOT NULL,
            returned INTEGER NOT NULL DEFAULT 0))",
        "CREATE INDEX IF NOT EXISTS round_stakes_by_round ON round_stakes (room, round, mobile)",
        R"(CREATE TABLE IF NOT EXISTS house (
            id INTEGER PRIMARY KEY, at INTEGER NOT NULL, room TEXT NOT NULL, round TEXT NOT NULL,
            amount INTEGER NOT NULL))",
        // A win that came before its winner's stake, applied when the stake comes.
        R"(CREATE TABLE IF NOT EXISTS held_wins (
            event TEXT PRIMARY KEY, room TEXT NOT NULL, round TEXT NOT NULL, mobile TEXT NOT NULL,
            at INTEGER NOT NULL, request BLOB NOT NULL))",
        R"(CREATE TABLE IF NOT EXISTS withdrawal_questions (
            mobile TEXT PRIMARY KEY REFERENCES users, method TEXT NOT NULL, number TEXT NOT NULL,
            ifsc TEXT NOT NULL, amount INTEGER NOT NULL))",
    };
    // SQLite can undo CREATE, DROP and ALTER like changes to rows, so one transaction can cover
    // them all.
    Transaction transaction(db);
    // The order of the list counts: an index comes after its table, or its statement would fail.
    for (const char* statement : statements)
        db.run(statement);
    // Added later: a data folder of an earlier version has the table without it.
    if (!db.value("SELECT 1 FROM pragma_table_info('bets') WHERE name = 'event'").isValid())
        db.run("ALTER TABLE bets ADD COLUMN event TEXT NOT NULL DEFAULT ''");
    // Added later, to forget the events of rounds that are over.
    if (!db.value("SELECT 1 FROM pragma_table_info('events') WHERE name = 'at'").isValid()) {
        // In the test above `at` stands for all three columns, because they are added together.
        // SQLite takes one column per ALTER TABLE, and a NOT NULL one needs a default: events
        // already stored get time 0 and an empty room and round.
        for (const char* statement : {"ALTER TABLE events ADD COLUMN at INTEGER NOT NULL DEFAULT 0",
                                      "ALTER TABLE events ADD COLUMN room TEXT NOT NULL DEFAULT ''",
                                      "ALTER TABLE events ADD COLUMN round TEXT NOT NULL DEFAULT ''"})
            db.run(statement);
    }
    // Can't be in the list above, where `events` may not have its `at` column yet.
    db.run("CREATE INDEX IF NOT EXISTS events_by_time ON events (at)");
    transaction.commit();
}

} // namespace zorvik::standin
