#pragma once

#include <QMap>
#include <QString>

#include <functional>
#include <memory>

class QSettings;
class QThreadPool;

namespace zorvik {

/// Small values kept between runs, in a plain file: nothing secret belongs here.
class Preferences {
public:
    /// Without a path the values live in memory only.
    explicit Preferences(const QString& path = {});
    ~Preferences();

    bool HasKey(const QString& key) const { return values_.contains(key); }
    int GetInt(const QString& key, int fallback = 0) const;
    QString GetString(const QString& key, const QString& fallback = {}) const;

    void SetInt(const QString& key, int value) { SetString(key, QString::number(value)); }
    void SetString(const QString& key, const QString& value);
    void DeleteKey(const QString& key);
    void DeleteAll();
    /// Waits until the file holds every change, as the destructor does; they are written in the background.
    void Save();

private:
    void write(std::function<void(QSettings&)> change);

    QString path_;
    QMap<QString, QString> values_;
    std::unique_ptr<QThreadPool> writer_;
};

} // namespace zorvik
