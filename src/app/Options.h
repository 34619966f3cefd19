#pragma once

#include "platform/engine/Scenes.h"
#include "session/eTable.h"

#include <QStringList>

#include <optional>

namespace zorvik {

/// What the command line asks for.
struct Options {
    QString profile = "default";
    /// Empty for the XDG folders.
    QString dataDir;
    QString configFile;
    SceneId scene = SceneId::StartUp;
    bool startServices = false;
    bool smoke = false;
    /// The kind of table to go straight to after the sign-in.
    std::optional<eTable> table;

    /// Text to print in place of running: the help or the version.
    QString answer;
    /// One line saying what is wrong with the arguments.
    QString error;

    static Options parse(const QStringList& arguments);

    /// This profile's preferences, downloads, cache and log.
    QString profileDir() const;
    /// Shared by all profiles, so that they meet.
    QString servicesDir() const;
    /// The settings file to read; empty when there is none.
    QString settingsFile() const;
};

} // namespace zorvik
