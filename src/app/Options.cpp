/*
 * Turns the command line into an Options value and derives the folders and the settings file from
 * it. Parsing ends in one of three ways: an error, a text to print, or the options to run with;
 * main looks at the error first, then at the text. Nothing here creates a folder or reads a file's
 * contents.
 */
#include "app/Options.h"

#include <QCommandLineParser>
#include <QDir>
#include <QRegularExpression>
#include <QStandardPaths>

namespace zorvik {

namespace {

QString rootDir(const Options& options) {
    if (!options.dataDir.isEmpty())
        return QDir(options.dataDir).absolutePath();
    return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) + "/zorvik";
}

/// In the order of their numbers, from 1.
QStringList tableKinds() {
    QStringList names;
    // Relies on the kinds being numbered without gaps between these two; a kind outside them can't
    // be named on the command line.
    for (int kind = int(eTable::Standard); kind <= int(eTable::AndarBahar); ++kind)
        names << tableName(eTable(kind));
    return names;
}

} // namespace

Options Options::parse(const QStringList& arguments) {
    QCommandLineParser parser;
    parser.setApplicationDescription("Zorvik: Zevi Vorud tables, a wallet and friends.");
    parser.addOptions({
        {"profile", "Play as another user of this machine, with separate preferences and sign-in.", "NAME",
         "default"},
        {"data-dir", "Keep all data in DIR (default: $XDG_DATA_HOME/zorvik).", "DIR"},
        {"config", "Read settings from FILE (default: $XDG_CONFIG_HOME/zorvik/zorvik.conf).", "FILE"},
        {"scene", "Open the password sign-in (launch) or the health and mana demo (demo).", "NAME"},
        {"start-services", "Start the local zorvik-services unless they are running."},
        {"table",
         "After signing in, go straight to the lowest stake of KIND: " + tableKinds().join(", ") +
             ". The lobby offers Standard, Private and Free; the other kinds are variants that play for no "
             "stake and without computer players.",
         "KIND"},
        {"smoke", "Draw the first screen and exit."},
        {{"h", "help"}, "Show this help."},
        {"version", "Show the version."},
    });

    Options options;
    // Unlike process(), parse() leaves printing and exiting to the caller. This and the next three
    // checks return at once, while those after the values are read share one error field, where
    // the last failure stays.
    if (!parser.parse(arguments))
        return {.error = parser.errorText()};
    if (!parser.positionalArguments().isEmpty())
        return {.error = "Unexpected argument '" + parser.positionalArguments().first() + "'."};
    if (parser.isSet("help"))
        return {.answer = parser.helpText()};
    if (parser.isSet("version"))
        return {.answer = "Zorvik " ZORVIK_VERSION "\n"};

    options.profile = parser.value("profile");
    options.dataDir = parser.value("data-dir");
    options.configFile = parser.value("config");
    options.startServices = parser.isSet("start-services");
    options.smoke = parser.isSet("smoke");
    // The first name has index 0 and becomes kind 1; an unknown name has index -1 and becomes 0,
    // which the check below refuses as None.
    if (parser.isSet("table"))
        options.table = eTable(tableKinds().indexOf(parser.value("table")) + 1);
    if (options.table == eTable::None)
        options.error = "A table kind is one of " + tableKinds().join(", ") + ".";
    // The name becomes a folder in profileDir(), so a slash or a dot, as in 'a/b', is refused.
    if (!QRegularExpression(R"(\A[\w-]{1,40}\z)").match(options.profile).hasMatch())
        options.error = "A profile name is 1 to 40 letters, digits, '-' or '_'.";
    if (const QString scene = parser.value("scene"); scene == "launch" || scene == "demo")
        options.scene = scene == "launch" ? SceneId::Launch : SceneId::Demo;
    else if (parser.isSet("scene"))
        options.error = "A scene is 'launch' or 'demo'.";
    return options;
}

QString Options::profileDir() const {
    return rootDir(*this) + "/profiles/" + profile;
}

QString Options::servicesDir() const {
    return rootDir(*this) + "/services";
}

QString Options::settingsFile() const {
    if (!configFile.isEmpty())
        return configFile;
    // Gives an empty string when no such file is found, and main then loads none.
    return QStandardPaths::locate(QStandardPaths::GenericConfigLocation, "zorvik/zorvik.conf");
}

} // namespace zorvik
