/*
 * Builds a sink that opens its file at the first line and, once the file has passed 4 MiB, moves
 * it aside before the next line.
 */
#include "platform/engine/Log.h"

#include <QFile>

#include <memory>

namespace zorvik {

namespace {

constexpr qint64 fullFileBytes = 4 << 20;

const char* prefix(Log::Level level) {
    switch (level) {
    case Log::Level::Warning: return "warning: ";
    case Log::Level::Error: return "error: ";
    default: return "";
    }
}

} // namespace

Log::Sink Log::toFile(const QString& path) {
    // A std::function must be copyable and a QFile is not; copies of the sink share one file.
    return [path, file = std::make_shared<QFile>(path)](Level level, const QString& line) {
        if (file->size() > fullFileBytes) {
            file->close();
            // QFile::rename() does not overwrite, so the previous old file has to go first.
            QFile::remove(path + ".old");
            QFile::rename(path, path + ".old");
        }
        if (!file->isOpen() && !file->open(QFile::Append, QFile::ReadOwner | QFile::WriteOwner))
            return;
        file->write(prefix(level) + line.toUtf8().replace('\n', ' ') + '\n');
        file->flush();
    };
}

} // namespace zorvik
