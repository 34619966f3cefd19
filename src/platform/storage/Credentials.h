#pragma once

#include <QMap>
#include <QString>

#include <functional>

namespace zorvik {

/// Secrets of the signed-in user. This class holds them in memory only; `KeychainCredentials` also keeps them
/// between runs. They never go to a plain file.
class Credentials {
public:
    virtual ~Credentials() = default;

    /// Fetches what an earlier run stored, then calls `done` (at once when there is nothing to fetch).
    virtual void load(std::function<void()> done) { done(); }

    /// Empty when absent.
    QString read(const QString& name) const { return values_.value(name); }
    void write(const QString& name, const QString& value);
    void remove(const QString& name);

protected:
    virtual void changed() {}

    QMap<QString, QString> values_;
};

} // namespace zorvik
