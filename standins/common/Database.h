#pragma once

#include <QSqlDatabase>
#include <QSqlRecord>
#include <QVariantList>

#include <memory>
#include <optional>
#include <stdexcept>
#include <unordered_map>
#include <vector>

class QSqlQuery;

namespace zorvik::standin {

struct DatabaseError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// One SQLite connection. Statements are string literals, prepared once and kept by address, so
/// outside text can only arrive as a bound value. Every failure throws DatabaseError.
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

private:
    /// Unregisters the connection from Qt, also when the constructor throws.
    struct Registration {
        QString name;
        ~Registration() { QSqlDatabase::removeDatabase(name); }
    };

    QSqlQuery& execute(const char* sql, const QVariantList& values);

    Registration registration_;
    QSqlDatabase connection_;
    std::unordered_map<const char*, std::unique_ptr<QSqlQuery>> statements_;
};

/// Rolls back unless committed. May be nested.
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
