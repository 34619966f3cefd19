#pragma once

#include "platform/storage/Settings.h"

#include <QProcess>
#include <QTemporaryDir>

namespace zorvik::test {

/// The real `zorvik-services` on free ports, with a data folder of its own.
class ServicesProcess {
public:
    explicit ServicesProcess(QStringList arguments = {});
    ~ServicesProcess();

    /// Starts it again on the same data, after `kill`; the ports change.
    void start();
    /// SIGKILL.
    void kill();

    /// The defaults with this process's addresses, and the same as a file for `--config`.
    Settings settings() const;
    QString settingsFile() const { return folder_.filePath("zorvik.conf"); }
    QString dataDir() const { return folder_.filePath("data"); }
    qint64 processId() const { return process_.processId(); }
    /// What it has written to its standard error since it started, which is passed on as well.
    QByteArray errors();

    /// Both end in "/".
    QString httpAddress;
    QString socketAddress;

private:
    QStringList arguments_;
    QTemporaryDir folder_;
    QProcess process_;
    QByteArray errors_;
};

/// Writes the settings that point an app at services on these two addresses.
void writeSettingsFile(const QString& path, const QString& httpAddress, const QString& socketAddress);

/// The path of one of the project's programs.
QString programPath(const QString& name);

} // namespace zorvik::test
