#include "platform/storage/Preferences.h"

#include <QSettings>
#include <QUrl>

namespace zorvik {

namespace {

// Some keys come from a server (coupon codes), and QSettings reads slashes as groups.
QString storedKey(const QString& key) {
    return QString::fromLatin1(QUrl::toPercentEncoding(key));
}

} // namespace

Preferences::Preferences(const QString& path) {
    if (path.isEmpty())
        return;
    file_ = std::make_unique<QSettings>(path, QSettings::IniFormat);
    for (const QString& key : file_->allKeys())
        values_[QUrl::fromPercentEncoding(key.toLatin1())] = file_->value(key).toString();
}

Preferences::~Preferences() = default;

int Preferences::GetInt(const QString& key, int fallback) const {
    bool ok = false;
    const int value = values_.value(key).toInt(&ok);
    return ok ? value : fallback;
}

QString Preferences::GetString(const QString& key, const QString& fallback) const {
    return values_.value(key, fallback);
}

void Preferences::SetString(const QString& key, const QString& value) {
    values_[key] = value;
    if (file_ && !key.isEmpty())
        file_->setValue(storedKey(key), value);
}

void Preferences::DeleteKey(const QString& key) {
    if (values_.remove(key) && file_ && !key.isEmpty())
        file_->remove(storedKey(key));
}

void Preferences::DeleteAll() {
    values_.clear();
    if (file_)
        file_->clear();
}

void Preferences::Save() {
    if (file_)
        file_->sync();
}

} // namespace zorvik
