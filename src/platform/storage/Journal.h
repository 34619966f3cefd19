#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

#include <map>
#include <memory>

namespace zorvik {

/// Records kept between runs, one line each. A line is on the disk before `append` returns, so neither a
/// crash nor SIGKILL loses it; a line torn by one is left out when the file is read.
class Journal {
public:
    /// Without a path the lines live in this object only.
    explicit Journal(QString path = {});

    QList<QByteArray> lines() const;
    /// `line` holds no line break.
    void append(const QByteArray& line);
    /// Puts `lines` in place of everything, in one step.
    void rewrite(const QList<QByteArray>& lines);

private:
    QString path_;
    QList<QByteArray> memory_;
};

/// The journals of one profile, each a file of the profile's folder; without a folder they last as long as
/// this object, which lets a test start a session again on the same storage.
class JournalFolder {
public:
    explicit JournalFolder(QString folder = {}) : folder_(std::move(folder)) {}

    /// `name` is a plain file name.
    Journal& open(const QString& name);

private:
    QString folder_;
    std::map<QString, std::unique_ptr<Journal>> open_;
};

} // namespace zorvik
