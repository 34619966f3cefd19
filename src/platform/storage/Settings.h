#pragma once

#include <QMap>
#include <QString>

namespace zorvik {

/// The application's settings. config/zorvik.conf is compiled in and gives every key with its default; a
/// user's file overrides some. Keys read "section/name". Asking for a key that has no default is a
/// programming error.
class Settings {
public:
    Settings();

    /// Each returns one line saying what is wrong, or nothing. A value must be of its default's kind.
    [[nodiscard]] QString loadFile(const QString& path);
    [[nodiscard]] QString set(const QString& key, const QString& value);

    QString text(const QString& key) const;
    int integer(const QString& key) const { return text(key).toInt(); }
    double number(const QString& key) const { return text(key).toDouble(); }
    bool flag(const QString& key) const { return text(key) == u"true"; }

private:
    QMap<QString, QString> values_;
};

} // namespace zorvik
