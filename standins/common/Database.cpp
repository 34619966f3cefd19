#include "standins/common/Database.h"

#include <QSqlError>
#include <QSqlQuery>

namespace zorvik::standin {

Database::Database(const QString& file)
    : registration_{"standin-" + QString::number(reinterpret_cast<quintptr>(this), 16)},
      connection_(QSqlDatabase::addDatabase("QSQLITE", registration_.name)) {
    connection_.setDatabaseName(file);
    if (!connection_.open())
        throw DatabaseError(connection_.lastError().text().toStdString());
    // A commit has reached the write-ahead log when it returns, so it outlives a killed process.
    value("PRAGMA journal_mode = WAL");
    run("PRAGMA synchronous = NORMAL");
    run("PRAGMA foreign_keys = ON");
}

Database::~Database() = default;

QSqlQuery& Database::execute(const char* sql, const QVariantList& values) {
    auto& statement = statements_[sql];
    if (!statement) {
        auto fresh = std::make_unique<QSqlQuery>(connection_);
        fresh->setForwardOnly(true);
        if (!fresh->prepare(QString::fromLatin1(sql)))
            throw DatabaseError(fresh->lastError().text().toStdString());
        statement = std::move(fresh);
    }
    for (int i = 0; i < values.size(); ++i) {
        // Qt would bind a null QString as NULL; here it is the empty text.
        const bool nullText = values[i].typeId() == QMetaType::QString && values[i].toString().isNull();
        statement->bindValue(i, nullText ? QVariant(QString("")) : values[i]);
    }
    if (!statement->exec())
        throw DatabaseError(statement->lastError().text().toStdString());
    return *statement;
}

int Database::run(const char* sql, const QVariantList& values) {
    return execute(sql, values).numRowsAffected();
}

std::vector<QSqlRecord> Database::rows(const char* sql, const QVariantList& values) {
    QSqlQuery& query = execute(sql, values);
    std::vector<QSqlRecord> found;
    while (query.next())
        found.push_back(query.record());
    return found;
}

std::optional<QSqlRecord> Database::row(const char* sql, const QVariantList& values) {
    const auto found = rows(sql, values);
    return found.empty() ? std::nullopt : std::optional(found.front());
}

QVariant Database::value(const char* sql, const QVariantList& values) {
    const auto found = row(sql, values);
    return found ? found->value(0) : QVariant();
}

Transaction::Transaction(Database& db) : db_(db) {
    db_.run("SAVEPOINT work");
}

Transaction::~Transaction() {
    if (!open_)
        return;
    try {
        db_.run("ROLLBACK TO work");
        db_.run("RELEASE work");
    } catch (const DatabaseError&) {
        // After some failures (a full disk) SQLite has already rolled back by itself.
    }
}

void Transaction::commit() {
    db_.run("RELEASE work");
    open_ = false;
}

} // namespace zorvik::standin
