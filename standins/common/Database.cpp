/*
 * Wraps one SQLite connection: callers pass literal SQL and bound values, and statements go
 * through execute, which prepares on first use, checks, binds and runs. Refusals come before the
 * statement runs, from a broken connection, a doomed transaction or a file that has changed on
 * disk. Transactions are nested savepoints counted by depth_, so only the outermost release makes
 * the work permanent. A failure inside one may doom it, after which nothing runs until the
 * outermost rollback clears the mark.
 */
#include "standins/common/Database.h"

#include <QFileInfo>
#include <QSqlDriver>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlResult>

#include <cerrno>
#include <cstring>
#include <sqlite3.h>
#include <sys/stat.h>
#include <unistd.h>

namespace zorvik::standin {

namespace {

template <class Handle>
Handle* handleOf(const QVariant& handle) {
    // The QVariant holds the pointer itself, so constData gives the address of a pointer and must
    // be read through once more.
    return handle.isValid() ? *static_cast<Handle* const*>(handle.constData()) : nullptr;
}

QString textOf(const QSqlError& error) {
    return error.databaseText().isEmpty() ? error.text() : error.databaseText();
}

} // namespace

// The object's address makes the connection name unique among live databases. registration_ is
// declared before connection_, so it is destroyed after it, and Qt is asked to drop the name only
// once this copy of the connection is gone.
Database::Database(const QString& file)
    : file_(file), registration_{"standin-" + QString::number(reinterpret_cast<quintptr>(this), 16)},
      connection_(QSqlDatabase::addDatabase("QSQLITE", registration_.name)) {
    try {
        open();
    } catch (const DatabaseError& error) {
        // SQLite can't make its journal beside the file: "unable to open database file".
        const QByteArray folder = QFileInfo(file).absolutePath().toLocal8Bit();
        const bool folderIsWritable = file == ":memory:" || ::access(folder.constData(), W_OK) == 0;
        throw DatabaseError("cannot open the database " + file + ": " +
                            (folderIsWritable
                                 ? QString(error.what())
                                 : QString("its folder can't be written: ") + std::strerror(errno)));
    }
    if (file != ":memory:")
        requireWritable();
}

// Members go in reverse order: the prepared statements first, then the connection they use, then
// its registration.
Database::~Database() = default;

void Database::open() {
    connection_.setDatabaseName(file_);
    if (!connection_.open())
        throw DatabaseError(textOf(connection_.lastError()));
    handle_ = handleOf<sqlite3>(connection_.driver()->handle());
    // A commit has reached the write-ahead log when it returns, so it outlives a killed process.
    value("PRAGMA journal_mode = WAL");
    // SQLite keeps these two settings per connection, not in the file, so they are set at each
    // opening.
    run("PRAGMA synchronous = NORMAL");
    run("PRAGMA foreign_keys = ON");
}

// Found now, a file that can't keep a write stops the services at their start, rather than failing each
// request that writes. The probe writes the header's user version, which nothing else uses.
void Database::requireWritable() {
    const QByteArray path = file_.toLocal8Bit();
    QString why;
    if (sqlite3_db_readonly(handle_, "main") == 1) {
        why = ::access(path.constData(), W_OK) != 0 ? std::strerror(errno) : "it opens read-only";
    } else {
        try {
            run("PRAGMA user_version = 0");
        } catch (const DatabaseError& error) {
            why = error.what();
        }
    }
    if (!why.isEmpty())
        throw DatabaseError("cannot write the database " + file_ + ": " + why);
    // Recorded after the probe, which therefore runs with no identity to compare. An in-memory
    // database never gets one, and requireSameFile then lets everything pass.
    struct stat status {};
    if (::stat(path.constData(), &status) == 0)
        identity_ = Identity{status.st_dev, status.st_ino};
}

// The key is the literal's address, not its text, so a buffer reused for other SQL would find the
// wrong statement. When preparing fails the entry stays null, and the next call tries again.
QSqlQuery& Database::prepared(const char* sql) {
    auto& statement = statements_[sql];
    if (!statement) {
        auto fresh = std::make_unique<QSqlQuery>(connection_);
        fresh->setForwardOnly(true);
        if (!fresh->prepare(QString::fromLatin1(sql)))
            fail(*fresh);
        statement = std::move(fresh);
    }
    return *statement;
}

// The returned query is the shared cached one: running the same literal again discards its
// results, so read them before that.
QSqlQuery& Database::execute(const char* sql, const QVariantList& values) {
    if (!broken_.isEmpty())
        throw DatabaseError(broken_);
    if (doomed_)
        throw DatabaseError("an earlier failure undid this transaction");
    QSqlQuery& statement = prepared(sql);
    // A transaction's writes are checked when it commits.
    if (depth_ == 0 && !sqlite3_stmt_readonly(handleOf<sqlite3_stmt>(statement.result()->handle())))
        requireSameFile();
    for (int i = 0; i < values.size(); ++i) {
        // Qt would bind a null QString as NULL; here it is the empty text.
        const bool nullText = values[i].typeId() == QMetaType::QString && values[i].toString().isNull();
        statement.bindValue(i, nullText ? QVariant(QString("")) : values[i]);
    }
    if (!statement.exec())
        fail(statement);
    return statement;
}

// Reads the error code first, because it decides whether the failure is lasting. Qt's code comes
// first; the handle's own is used when Qt gives no number.
void Database::fail(const QSqlQuery& statement) {
    const QSqlError error = statement.lastError();
    bool isNumber = false;
    int code = error.nativeErrorCode().toInt(&isNumber);
    if (!isNumber && handle_)
        code = sqlite3_errcode(handle_);
    // After some failures (a full disk, an I/O error) SQLite undoes the whole transaction by itself; the
    // statements that would follow must not run on their own.
    if (depth_ > 0 && !inTransaction())
        doomed_ = true;
    // The low byte of an extended code is its primary code: 2067, a unique constraint, gives 2067
    // & 255 = 19, which is SQLITE_CONSTRAINT.
    const int primary = code & 0xff;
    throw DatabaseError(textOf(error), primary == SQLITE_CONSTRAINT || primary == SQLITE_TOOBIG ||
                                           primary == SQLITE_MISMATCH);
}

// Asks SQLite rather than depth_, since the two differ once SQLite has undone a transaction by
// itself.
bool Database::inTransaction() const {
    return handle_ && sqlite3_get_autocommit(handle_) == 0;
}

// An open file stays writable after its path is removed, so SQLite alone would report success.
// Device and inode together tell whether the path still leads to the same file; a failing stat
// counts as a loss.
void Database::requireSameFile() const {
    if (!identity_)
        return;
    struct stat status {};
    if (::stat(file_.toLocal8Bit().constData(), &status) != 0 ||
        Identity{status.st_dev, status.st_ino} != *identity_)
        throw DatabaseError("the database " + file_ +
                            " was removed or replaced since it was opened: nothing more is written to it");
}

int Database::run(const char* sql, const QVariantList& values) {
    return execute(sql, values).numRowsAffected();
}

// Copies the records out, so the result outlives the next use of the same statement.
std::vector<QSqlRecord> Database::rows(const char* sql, const QVariantList& values) {
    QSqlQuery& query = execute(sql, values);
    std::vector<QSqlRecord> found;
    while (query.next())
        found.push_back(query.record());
    return found;
}

// Reads the whole result before keeping its first record, so the SQL should be narrow.
std::optional<QSqlRecord> Database::row(const char* sql, const QVariantList& values) {
    const auto found = rows(sql, values);
    return found.empty() ? std::nullopt : std::optional(found.front());
}

QVariant Database::value(const char* sql, const QVariantList& values) {
    const auto found = row(sql, values);
    return found ? found->value(0) : QVariant();
}

// Each level uses the same name, and SQLite takes the innermost match. depth_ rises only after
// success: if this throws, no Transaction exists whose destructor would lower it.
void Database::begin() {
    run("SAVEPOINT work");
    ++depth_;
}

// Only an outermost commit that has written needs the file check. If anything throws here depth_
// is unchanged, and the Transaction's destructor rolls back and lowers it once.
void Database::commit() {
    if (depth_ == 1 && sqlite3_txn_state(handle_, "main") == SQLITE_TXN_WRITE)
        requireSameFile();
    run("RELEASE work");
    --depth_;
}

// Runs from a destructor, so no database error may leave it. ROLLBACK TO undoes an inner level but
// keeps its savepoint, hence the RELEASE after it.
void Database::rollback() noexcept {
    if (--depth_ > 0) {
        // The outer transaction can't commit what was meant to be undone.
        try {
            run("ROLLBACK TO work");
            run("RELEASE work");
        } catch (const DatabaseError&) {
            doomed_ = true;
        }
        return;
    }
    // Cleared before ROLLBACK, which execute would otherwise refuse.
    doomed_ = false;
    QString why = "no reason given";
    if (inTransaction()) {
        try {
            run("ROLLBACK");
        } catch (const DatabaseError& error) {
            why = error.what();
        }
    }
    if (!inTransaction() || !broken_.isEmpty())
        return;
    // Set once and never cleared, so execute refuses all later work and the check above keeps
    // onBroken from being called twice.
    broken_ = "the database " + file_ + " is left inside a transaction that could not be undone: " + why;
    if (onBroken)
        onBroken();
}

Transaction::Transaction(Database& db) : db_(db) {
    db_.begin();
}

Transaction::~Transaction() {
    if (open_)
        db_.rollback();
}

void Transaction::commit() {
    db_.commit();
    // Reached only when the commit succeeded; otherwise the destructor still rolls back.
    open_ = false;
}

} // namespace zorvik::standin
