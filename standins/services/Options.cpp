#include "standins/services/Options.h"

#include "standins/backend/Users.h"

#include <QCommandLineParser>
#include <QStandardPaths>

namespace zorvik::standin {

namespace {

[[noreturn]] void refuse(const QString& reason) {
    throw std::runtime_error(reason.toStdString());
}

int number(const QCommandLineParser& parser, const QString& name, int largest) {
    bool isNumber = false;
    const int value = parser.value(name).toInt(&isNumber);
    if (!isNumber || value < 0 || value > largest)
        refuse(QString("--%1 takes a number from 0 to %2").arg(name).arg(largest));
    return value;
}

// `words` are in the order of the enumeration.
template <class Enum>
Enum choice(const QCommandLineParser& parser, const QString& name, const QStringList& words) {
    const qsizetype index = words.indexOf(parser.value(name));
    if (index < 0)
        refuse(QString("--%1 takes one of: %2").arg(name, words.join(", ")));
    return Enum(index);
}

QStringList mobileNumbers(const QCommandLineParser& parser, const QString& name) {
    const QStringList numbers = parser.values(name);
    if (!std::ranges::all_of(numbers, Users::isMobileNumber))
        refuse(QString("--%1 takes a mobile number of ten digits").arg(name));
    return numbers;
}

void describe(QCommandLineParser& parser) {
    const Options defaults;
    const QString dataHome = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
    parser.setApplicationDescription("Local stand-ins for Zorvik's game backend, room service and cloud.");
    parser.addOptions({
        {{"h", "help"}, "Show this help."},
        {"port", "HTTP port; WebSockets use the next one. 0 picks free ports.", "N",
         QString::number(defaults.port)},
        {"data-dir", "Where the database and the media are kept.", "DIR", dataHome + "/zorvik/services"},
        {"exit-when-idle", "End shortly after the last app has closed."},
        {"require-version", "The app version that may sign in.", "N",
         QString::number(defaults.switches.version)},
        {"maintenance", "Report maintenance."},
        {"update", "Offer an update: none, optional or forced.", "KIND", "none"},
        {"package", "Serve a good, truncated or tampered update package.", "KIND", "good"},
        {"block", "Block this mobile number until it is unblocked.", "NUMBER"},
        {"unblock", "Unblock this mobile number.", "NUMBER"},
        {"review-seconds", "How long documents, payout changes and withdrawals stay pending.", "N",
         QString::number(defaults.switches.reviewSeconds)},
        {"bet-reply-delay", "Apply each next bet at once but hold its answer this long.", "SECONDS", "0"},
        {"no-offer-popup", "Let no offer pop up in the lobby."},
        {"no-computer-players", "Offer the tables no computer players."},
    });
}

} // namespace

Options Options::parse(const QStringList& arguments) {
    QCommandLineParser parser;
    describe(parser);
    if (!parser.parse(arguments))
        refuse(parser.errorText());
    if (parser.isSet("help"))
        parser.showHelp();
    if (!parser.positionalArguments().isEmpty())
        refuse("unexpected argument '" + parser.positionalArguments().front() + "'");

    return {.port = quint16(number(parser, "port", 65534)),
            .dataDir = parser.value("data-dir"),
            .exitWhenIdle = parser.isSet("exit-when-idle"),
            .switches = {.version = number(parser, "require-version", 1'000'000),
                         .maintenance = parser.isSet("maintenance"),
                         .update = choice<Switches::Update>(parser, "update", {"none", "optional", "forced"}),
                         .package =
                             choice<Switches::Package>(parser, "package", {"good", "truncated", "tampered"}),
                         .offerPopup = !parser.isSet("no-offer-popup"),
                         .computerPlayers = !parser.isSet("no-computer-players"),
                         .reviewSeconds = number(parser, "review-seconds", 1'000'000),
                         .betReplyDelaySeconds = number(parser, "bet-reply-delay", 3600)},
            .blocked = mobileNumbers(parser, "block"),
            .unblocked = mobileNumbers(parser, "unblock")};
}

} // namespace zorvik::standin
