#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

#include <functional>
#include <map>
#include <memory>

namespace zorvik {

class JournalFolder;
class JournalWriter;

/// Records kept between runs, one line each. The lines of a folder's journals are written on a thread of
/// their own, in the order of the calls, so that the disk's pace never holds up the caller. `Kept` hears
/// once, on the caller's thread and after the call has returned, whether the line reached the disk: written
/// and synced, so that neither SIGKILL nor a crash of the system loses it. A write that failed leaves nothing
/// of itself in the file.
class Journal {
public:
    using Kept = std::function<void(bool kept)>;

    /// What has been written, once everything asked for before is.
    QList<QByteArray> lines() const;
    /// `line` holds no line break.
    void append(const QByteArray& line, Kept kept = {});
    /// Puts `lines` in place of everything, in one step.
    void rewrite(const QList<QByteArray>& lines, Kept kept = {});

    /// In memory only: while set, every write fails, as on a full disk.
    bool full = false;

private:
    friend class JournalFolder;
    Journal(JournalFolder& folder, QString path);

    void keepInMemory(const std::function<void()>& change, const Kept& kept);
    void write(QByteArray bytes, bool replace, Kept kept);

    JournalFolder& folder_;
    QString path_;
    QList<QByteArray> memory_;
};

/// The journals of one profile, each a file of the profile's folder. Without a folder they live in this
/// object, which lets a test start a session again on the same storage; a line is kept there at once, and
/// `Kept` hears of it within the call.
class JournalFolder {
public:
    explicit JournalFolder(QString folder = {});
    /// Writes what waits first.
    ~JournalFolder();

    /// `name` is a plain file name. Opening cuts a line that a crash tore, so the next starts on its own.
    Journal& open(const QString& name);

private:
    friend class Journal;

    QString folder_;
    std::map<QString, std::unique_ptr<Journal>> open_;
    std::unique_ptr<JournalWriter> writer_;
};

} // namespace zorvik
