/*
 * Answers reads from a map in memory and passes each change on to an INI file in the background.
 * The file is read once, at construction; after that, changes flow only from memory to the file.
 * With an empty path there is no writer, and everything stays in memory.
 */
#include "platform/storage/Preferences.h"

#include <QSettings>
#include <QThreadPool>
#include <QUrl>

namespace zorvik {

namespace {

// Some keys come from a server (coupon codes), and QSettings reads slashes as groups.
QString storedKey(const QString& key) {
    // "A/B" is stored as "A%2FB"; the constructor decodes it again.
    return QString::fromLatin1(QUrl::toPercentEncoding(key));
}

} // namespace

Preferences::Preferences(const QString& path) : path_(path) {
    if (path.isEmpty())
        return;
    writer_ = std::make_unique<QThreadPool>();
    // A single thread keeps the changes in the order of the calls, so an older value cannot land
    // on top of a newer one.
    writer_->setMaxThreadCount(1);
    const QSettings file(path, QSettings::IniFormat);
    for (const QString& key : file.allKeys())
        values_[QUrl::fromPercentEncoding(key.toLatin1())] = file.value(key).toString();
}

Preferences::~Preferences() = default;

int Preferences::GetInt(const QString& key, int fallback) const {
    bool ok = false;
    const int value = values_.value(key).toInt(&ok);
    // The fallback also covers a value that is present but is not a whole number, such as "12a".
    return ok ? value : fallback;
}

QString Preferences::GetString(const QString& key, const QString& fallback) const {
    return values_.value(key, fallback);
}

void Preferences::SetString(const QString& key, const QString& value) {
    values_[key] = value;
    // A value under the empty key lives in memory only.
    if (!key.isEmpty())
        write([key, value](QSettings& file) { file.setValue(storedKey(key), value); });
}

void Preferences::DeleteKey(const QString& key) {
    if (values_.remove(key) && !key.isEmpty())
        write([key](QSettings& file) { file.remove(storedKey(key)); });
}

void Preferences::DeleteAll() {
    values_.clear();
    write([](QSettings& file) { file.clear(); });
}

void Preferences::Save() {
    // Blocks until the queued changes have run.
    if (writer_)
        writer_->waitForDone();
}

// Every bet changes a preference, and a wait for the disk would hold up the table's frames.
void Preferences::write(std::function<void(QSettings&)> change) {
    if (!writer_)
        return;
    writer_->start([path = path_, change = std::move(change)] {
        // Opened anew for each change; its destructor at the end of the task writes the change
        // out.
        QSettings file(path, QSettings::IniFormat);
        change(file);
    });
}

} // namespace zorvik
