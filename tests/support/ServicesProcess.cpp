/*
 * Runs the services program as a child and learns its addresses from the first line it prints.
 * Each start writes them into the settings file, so settings loaded before a restart are stale.
 * The data folder outlives `kill`, which is how a restart finds the same data.
 */
#include "tests/support/ServicesProcess.h"

#include <QCoreApplication>
#include <QFile>

#include <csignal>
#include <iostream>
#include <stdexcept>
#include <sys/prctl.h>

namespace zorvik::test {

ServicesProcess::ServicesProcess(QStringList arguments) : arguments_(std::move(arguments)) {
    QObject::connect(&process_, &QProcess::readyReadStandardError, [this] { errors(); });
    // A test that crashes must not leave its services behind.
    process_.setChildProcessModifier([] { prctl(PR_SET_PDEATHSIG, SIGKILL); });
    start();
}

ServicesProcess::~ServicesProcess() {
    kill();
}

void ServicesProcess::start() {
    errors_.clear();
    process_.start(programPath("zorvik-services"),
                   QStringList{"--port", "0", "--data-dir", dataDir()} + arguments_);
    // Output can arrive in pieces, so this waits for a whole line. It gives up when the program
    // ends or is silent for a minute, and the word count below then fails.
    while (!process_.canReadLine() && process_.waitForReadyRead(60'000)) {
    }
    const QStringList words = QString::fromUtf8(process_.readLine()).trimmed().split(u' ');
    if (words.size() != 4)
        throw std::runtime_error("zorvik-services did not start");
    httpAddress = words[2];
    socketAddress = words[3];
    writeSettingsFile(settingsFile(), httpAddress, socketAddress);
    QFile key(dataDir() + "/update-key.conf");
    // The delay and the key are appended together, and neither is if the key file cannot be
    // opened.
    if (QFile file(settingsFile()); file.open(QFile::Append) && key.open(QFile::ReadOnly))
        file.write("[device]\nsms_delay_ms = 0\n" + key.readAll());
}

void ServicesProcess::kill() {
    process_.kill();
    // Waiting for the end lets `start` follow at once and lets the last read below catch the
    // remaining error output.
    process_.waitForFinished();
    errors();
}

// Moves new output into the collected text and passes it on, so nothing is printed twice.
QByteArray ServicesProcess::errors() {
    const QByteArray more = process_.readAllStandardError();
    std::cerr << more.toStdString();
    return errors_ += more;
}

Settings ServicesProcess::settings() const {
    Settings settings;
    if (const QString error = settings.loadFile(settingsFile()); !error.isEmpty())
        throw std::runtime_error(error.toStdString());
    return settings;
}

void writeSettingsFile(const QString& path, const QString& httpAddress, const QString& socketAddress) {
    QFile file(path);
    file.open(QFile::WriteOnly);
    // The addresses end in "/", so the path words follow them directly.
    file.write(
        QString("[backend]\nbase_address = %1\n[rooms]\naddress = %2rooms\n[cloud]\naddress = %2cloud\n"
                "files_address = %1files/\n[device]\ninbox_address = %2device\n[calls]\nsynthetic_devices = "
                "true\n")
            .arg(httpAddress, socketAddress)
            .toUtf8());
}

QString programPath(const QString& name) {
    return QCoreApplication::applicationDirPath() + u'/' + name;
}

} // namespace zorvik::test
