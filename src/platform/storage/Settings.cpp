#include "platform/storage/Settings.h"

#include "platform/net/Address.h"

#include <QFile>
#include <QRegularExpression>

namespace zorvik {

namespace {

using Entry = std::function<QString(const QString& key, const QString& value)>;

QString readEntries(const QString& path, const Entry& entry) {
    QFile file(path);
    if (!file.open(QFile::ReadOnly | QFile::Text))
        return path + ": " + file.errorString();
    QString section;
    for (int number = 1; !file.atEnd(); ++number) {
        const QString line = QString::fromUtf8(file.readLine()).trimmed();
        const qsizetype equals = line.indexOf(u'=');
        QString error;
        if (line.isEmpty() || line.startsWith(u'#'))
            continue;
        if (line.startsWith(u'[') && line.endsWith(u']'))
            section = line.sliced(1, line.size() - 2);
        else if (equals > 0)
            error = entry(section + u'/' + line.first(equals).trimmed(), line.sliced(equals + 1).trimmed());
        else
            error = "expected [section] or name = value";
        if (!error.isEmpty())
            return path + u':' + QString::number(number) + ": " + error;
    }
    return {};
}

/// What `value` should have been, going by the value it replaces; empty when it fits.
QString expectation(const QString& old, const QString& value) {
    const auto breaks = [&](const char* pattern) {
        const QRegularExpression kind(QRegularExpression::anchoredPattern(pattern));
        return kind.match(old).hasMatch() && !kind.match(value).hasMatch();
    };
    if (isSafeWebAddress(old) && !isSafeWebAddress(value))
        return "an https address (http only for this machine)";
    if (isSafeWebAddress(old) && old.endsWith(u'/') && !value.endsWith(u'/'))
        return "an address that ends in /";
    if (isSafeSocketAddress(old) && !isSafeSocketAddress(value))
        return "a wss address (ws only for this machine)";
    if (breaks("true|false"))
        return "true or false";
    if (breaks(R"(\d{1,9})"))
        return "a whole number";
    if (breaks(R"(\d{1,9}(\.\d+)?)"))
        return "a number";
    return {};
}

} // namespace

Settings::Settings() {
    const QString error =
        readEntries(":/config/zorvik.conf", [this](const QString& key, const QString& value) {
            values_[key] = value;
            return QString();
        });
    if (!error.isEmpty())
        qFatal("%s", qPrintable(error));
}

QString Settings::loadFile(const QString& path) {
    return readEntries(path, [this](const QString& key, const QString& value) { return set(key, value); });
}

QString Settings::set(const QString& key, const QString& value) {
    if (!values_.contains(key))
        return "unknown setting " + key;
    if (const QString expected = expectation(values_[key], value); !expected.isEmpty())
        return key + " must be " + expected;
    values_[key] = value;
    return {};
}

QString Settings::text(const QString& key) const {
    const auto found = values_.find(key);
    if (found == values_.end())
        qFatal("The setting %s has no default", qPrintable(key));
    return *found;
}

} // namespace zorvik
