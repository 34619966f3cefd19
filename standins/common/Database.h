#pragma once

#include <QSqlDatabase>
#include <QSqlRecord>
#include <QVariantList>

#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <unordered_map>
#include <vector>

#include <sys/types.h>

class QSqlQuery;
struct sqlite3;

namespace zorvik::standin {

struct DatabaseError : std::runtime_error {
    explicit DatabaseError(const QString& what, bool lasting = false)
        : std::runtime_error(what.toStdString()), lasting(lasting) {}

    /// The same statement on the same data fails again: the data refuses it (a constraint). Any other
    /// failure, such as a full disk or a lost file, may pass.
    bool lasting;
};

/// One SQLite connection. Statements are string literals, prepared once and kept by address, so
/// outside text can only arrive as a bound value. Every failure throws DatabaseError.
///
/// A file that can't be written is refused when it is opened. Once the file at its path is no longer the
/// one that was opened (its folder was removed or replaced), every write is refused: it would reach a
/// file that nobody will open again.
class Database {
public:
    explicit Database(const QString& file = ":memory:");
    ~Database();

    /// Returns the number of rows changed.
    int run(const char* sql, const QVariantList& values = {});
    std::vector<QSqlRecord> rows(const char* sql, const QVariantList& values = {});
    std::optional<QSqlRecord> row(const char* sql, const QVariantList& values = {});
    /// The first column of the first row; invalid when there is no row.
    QVariant value(const char* sql, const QVariantList& values = {});

    /// Why the connection takes no more work: a transaction that could not be undone. Empty while it works.
    const QString& broken() const { return broken_; }
    /// Called once, when the connection breaks.
    std::function<void()> onBroken;

private:
    friend class Transaction;

    /// Unregisters the connection from Qt, also when the constructor throws.
    struct Registration {
        QString name;
        ~Registration() { QSqlDatabase::removeDatabase(name); }
    };
    struct Identity {
        dev_t device = 0;
        ino_t inode = 0;
        bool operator==(const Identity&) const = default;
    };

    void open();
    void requireWritable();
    QSqlQuery& prepared(const char* sql);
    QSqlQuery& execute(const char* sql, const QVariantList& values);
    [[noreturn]] void fail(const QSqlQuery& statement);
    bool inTransaction() const;
    /// Throws unless the file at the path is still the one open.
    void requireSameFile() const;

    void begin();
    void commit();
    void rollback() noexcept;

    QString file_;
    Registration registration_;
    QSqlDatabase connection_;
    sqlite3* handle_ = nullptr;
    std::optional<Identity> identity_;
    std::unordered_map<const char*, std::unique_ptr<QSqlQuery>> statements_;
    int depth_ = 0;
    /// The open transaction must not commit: SQLite undid it by itself after a failure such as a full disk,
    /// or a part of it that was to be undone could not be.
    bool doomed_ = false;
    QString broken_;
};

/// Rolls back unless committed. May be nested. When the outermost one ends, the connection is in no
/// transaction, or it is broken.
class Transaction {
public:
    explicit Transaction(Database& db);
    Transaction(const Transaction&) = delete;
    ~Transaction();
    void commit();

private:
    Database& db_;
    bool open_ = true;
};

} // namespace zorvik::standin
