/*
 * Turns the command line into an Options value or throws with a message for the user. describe
 * declares every option with its help text and default, and parse reads them back through number,
 * choice and mobileNumbers, which check each value. Defaults come from a default Options and take
 * the same path as typed values, as text that is parsed and checked again. An option therefore has
 * to be named alike in describe and in parse, and its default has to lie within the range that
 * parse gives.
 */
#include "standins/services/Options.h"

#include "standins/backend/Proofs.h"
#include "standins/backend/SmsInbox.h"
#include "standins/backend/Users.h"
#include "standins/cloud/CloudService.h"

#include <QCommandLineParser>
#include <QStandardPaths>

namespace zorvik::standin {

namespace {

// Every refusal here is a std::runtime_error whose text can be shown as it is. The helpers go on
// after their test as if the value were good, which holds because this does not return.
[[noreturn]] void refuse(const QString& reason) {
    throw std::runtime_error(reason.toStdString());
}

// An option that was not given yields its default from describe. The flag is needed because toInt
// gives 0 for text such as "12x" or for a number too large for an int, and 0 is within range for
// some options. "--rooms-mib 0" is refused with "--rooms-mib takes a number from 1 to 65536".
int number(const QCommandLineParser& parser, const QString& name, int largest, int smallest = 0) {
    bool isNumber = false;
    const int value = parser.value(name).toInt(&isNumber);
    if (!isNumber || value < smallest || value > largest)
        refuse(QString("--%1 takes a number from %2 to %3").arg(name).arg(smallest).arg(largest));
    return value;
}

// `words` are in the order of the enumeration.
template <class Enum>
Enum choice(const QCommandLineParser& parser, const QString& name, const QStringList& words) {
    // The match is exact, capitals included. For --update, "optional" is at index 1 and so becomes
    // the enumerator with value 1; a new enumerator needs its word at the same place in the list.
    const qsizetype index = words.indexOf(parser.value(name));
    if (index < 0)
        refuse(QString("--%1 takes one of: %2").arg(name, words.join(", ")));
    return Enum(index);
}

// Collects every use of the option, so "--block" may be given several times. Without any the list
// is empty, which passes the test and changes nobody.
QStringList mobileNumbers(const QCommandLineParser& parser, const QString& name) {
    const QStringList numbers = parser.values(name);
    if (!std::ranges::all_of(numbers, Users::isMobileNumber))
        refuse(QString("--%1 takes a mobile number of ten digits").arg(name));
    return numbers;
}

void describe(QCommandLineParser& parser) {
    // The numbers in the help are read from here, so a default is changed in its struct and
    // nowhere else.
    const Options defaults;
    // On Linux this is usually ~/.local/share, which puts the data in
    // ~/.local/share/zorvik/services.
    const QString dataHome = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
    // Each arg fills the lowest place still open, so the calls must stay in the order %1 to %7.
    // Shifting by 10 turns bytes into KiB: 65536 would show as 64.
    parser.setApplicationDescription(
        QString("Local stand-ins for Zorvik's game backend, room service and cloud.\n"
                "A WebSocket message is cut off once it is larger than its path allows: /cloud %1 KiB, "
                "/rooms %2 KiB, /device %3 KiB.\n"
                "A number is sent a new sign-in code at most every %4 s and %5 times an hour, and takes at "
                "most %6 "
                "wrong codes an hour from anyone; one address gets %7 wrong codes an hour.")
            .arg(CloudService::largestMessage >> 10)
            .arg(roomwire::maxFrameBytes >> 10)
            .arg(SmsInbox::largestMessage >> 10)
            .arg(Proofs::codesPerNumber.spacing)
            .arg(Proofs::codesPerNumber.most)
            .arg(Proofs::missesPerNumber.most)
            .arg(Proofs::missesPerCaller.most));
    // An entry with a value name takes a value, and its last string is the default; one without is
    // a plain switch that parse asks for with isSet. Byte limits are shown in MiB and shifted back
    // in parse, so their defaults should be whole MiB: 16 << 20 becomes "16" and then 16 << 20
    // again, but one and a half MiB would come back as 1, and less than one as 0, which parse
    // refuses.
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
        {"package", "Serve a good, truncated, tampered or old update package.", "KIND", "good"},
        {"block", "Block this mobile number until it is unblocked.", "NUMBER"},
        {"unblock", "Unblock this mobile number.", "NUMBER"},
        {"review-seconds", "How long documents, payout changes and withdrawals stay pending.", "N",
         QString::number(defaults.switches.reviewSeconds)},
        {"bet-reply-delay", "Apply each next bet at once but hold its answer this long.", "SECONDS", "0"},
        {"no-offer-popup", "Let no offer pop up in the lobby."},
        {"no-computer-players", "Offer the tables no computer players."},
        {"http-idle-seconds", "Close an HTTP connection that sends nothing for this long.", "N",
         QString::number(defaults.http.idleSeconds)},
        {"http-request-mib", "The largest HTTP request, in MiB.", "N",
         QString::number(defaults.http.requestBytes >> 20)},
        {"http-held-mib", "The most MiB of unfinished HTTP requests held for all connections together.", "N",
         QString::number(defaults.http.heldBytes >> 20)},
        {"socket-hello-seconds", "Close a WebSocket that has said nothing this long after it was made.", "N",
         QString::number(defaults.sockets.helloSeconds)},
        {"socket-quiet-seconds",
         "Close a WebSocket that has sent nothing and answered no ping for this long; pings go out after a "
         "quarter of it.",
         "N", QString::number(defaults.sockets.quietSeconds)},
        {"socket-held-mib",
         "The most MiB of unfinished WebSocket messages held for all connections together; beyond it the "
         "connection holding most is closed.",
         "N", QString::number(defaults.sockets.heldBytes >> 20)},
        {"socket-backlog-mib",
         "The most MiB that may wait for one WebSocket reader; one further behind is closed.", "N",
         QString::number(defaults.sockets.backlogBytes >> 20)},
        {"socket-backlogs-mib",
         "The most MiB that may wait for all WebSocket readers together; beyond it the one furthest behind "
         "is "
         "closed.",
         "N", QString::number(defaults.sockets.backlogsBytes >> 20)},
        {"sockets-per-address", "WebSockets that one address may have open at once.", "N",
         QString::number(defaults.sockets.perAddress)},
        {"reserved-descriptors",
         "File descriptors that WebSockets leave to HTTP and the data; when the rest are taken, the oldest "
         "WebSocket that has said nothing yet makes way.",
         "N", QString::number(defaults.sockets.reservedDescriptors)},
        {"hash-threads", "Threads that hash passwords, away from the requests of everyone else.", "N",
         QString::number(defaults.hashing.threads)},
        {"hashes-per-caller", "Password hashes that one address may have waiting; more are refused.", "N",
         QString::number(defaults.hashing.perCaller)},
        {"hashes-per-account",
         "Password hashes that may wait for one account, a number or an e-mail address: as many from callers "
         "it "
         "does not know, and as many from those it knows.",
         "N", QString::number(defaults.hashing.perAccount)},
        {"hashes", "Password hashes that may wait in all.", "N", QString::number(defaults.hashing.total)},
        {"hashes-for-known",
         "Of --hashes, those kept for callers who have opened that account with its password in the last 30 "
         "days, so that no number of other addresses keeps its owner out.",
         "N", QString::number(defaults.hashing.reserved)},
        {"rooms-per-client", "Rooms that one connection may have made and not yet closed.", "N",
         QString::number(defaults.rooms.roomsPerClient)},
        {"rooms-per-address", "Rooms that the connections of one address may have made and not yet closed.",
         "N", QString::number(defaults.rooms.roomsPerAddress)},
        {"rooms", "Rooms in all; when they are taken, the room that has been empty longest makes way.", "N",
         QString::number(defaults.rooms.rooms)},
        {"rooms-mib",
         QString("The most MiB that the kept messages and objects of all rooms hold together; beyond it the "
                 "largest room's oldest kept messages go. One room holds at most %1 MiB.")
             .arg(RoomMemory{}.perRoom >> 20),
         "N", QString::number(defaults.rooms.memoryBytes >> 20)},
        {"room-keep-minutes", "The longest that an empty room, or a player's place, is kept.", "N",
         QString::number(defaults.rooms.keepMinutes)},
    });
}

} // namespace

// The first of the arguments is taken for the program's name and skipped, as Qt does with the list
// from QCoreApplication.
Options Options::parse(const QStringList& arguments) {
    QCommandLineParser parser;
    describe(parser);
    // parse reports a failure to its caller, whereas process would print it and end the program
    // itself. Unknown options and missing values are caught here.
    if (!parser.parse(arguments))
        refuse(parser.errorText());
    // showHelp prints the text and ends the program. It stands before the values are read, so
    // "--help --rooms x" still shows the help, but after the parse, so an unknown option next to
    // --help is refused.
    if (parser.isSet("help"))
        parser.showHelp();
    // Catches a value given to a plain switch: in "--maintenance yes" the "yes" belongs to no
    // option and is refused.
    if (!parser.positionalArguments().isEmpty())
        refuse("unexpected argument '" + parser.positionalArguments().front() + "'");

    // The members are read in the order written, so with several bad values only the first is
    // reported. The port ends at 65534 because WebSockets take the next one, and 65535 is the
    // highest there is. MiB are widened to qint64 before the shift, since 2048 << 20 is already
    // too large for an int. The quiet time starts at 4 seconds so that the quarter after which
    // pings go out is at least one second.
    Options options{
        .port = quint16(number(parser, "port", 65534)),
        .dataDir = parser.value("data-dir"),
        .exitWhenIdle = parser.isSet("exit-when-idle"),
        .switches = {.version = number(parser, "require-version", 1'000'000),
                     .maintenance = parser.isSet("maintenance"),
                     .update = choice<Switches::Update>(parser, "update", {"none", "optional", "forced"}),
                     .package = choice<Switches::Package>(parser, "package",
                                                          {"good", "truncated", "tampered", "old"}),
                     .offerPopup = !parser.isSet("no-offer-popup"),
                     .computerPlayers = !parser.isSet("no-computer-players"),
                     .reviewSeconds = number(parser, "review-seconds", 1'000'000),
                     .betReplyDelaySeconds = number(parser, "bet-reply-delay", 3600)},
        .http = {.idleSeconds = number(parser, "http-idle-seconds", 3600, 1),
                 .requestBytes = qint64(number(parser, "http-request-mib", 1024, 1)) << 20,
                 .heldBytes = qint64(number(parser, "http-held-mib", 16 * 1024, 1)) << 20},
        .sockets = {.helloSeconds = number(parser, "socket-hello-seconds", 3600, 1),
                    .quietSeconds = number(parser, "socket-quiet-seconds", 24 * 3600, 4),
                    .heldBytes = qint64(number(parser, "socket-held-mib", 16 * 1024, 1)) << 20,
                    .backlogBytes = qint64(number(parser, "socket-backlog-mib", 16 * 1024, 1)) << 20,
                    .backlogsBytes = qint64(number(parser, "socket-backlogs-mib", 16 * 1024, 1)) << 20,
                    .perAddress = number(parser, "sockets-per-address", 1'000'000, 1),
                    .reservedDescriptors = number(parser, "reserved-descriptors", 1'000'000, 16)},
        .hashing = {.threads = number(parser, "hash-threads", 64, 1),
                    .perCaller = number(parser, "hashes-per-caller", 10'000, 1),
                    .perAccount = number(parser, "hashes-per-account", 10'000, 1),
                    .total = number(parser, "hashes", 100'000, 1),
                    .reserved = number(parser, "hashes-for-known", 100'000)},
        .rooms = {.roomsPerClient = number(parser, "rooms-per-client", 10'000, 1),
                  .roomsPerAddress = number(parser, "rooms-per-address", 1'000'000, 1),
                  .rooms = number(parser, "rooms", 1'000'000, 1),
                  .memoryBytes = qint64(number(parser, "rooms-mib", 64 * 1024, 1)) << 20,
                  .keepMinutes = number(parser, "room-keep-minutes", 24 * 60, 1)},
        .blocked = mobileNumbers(parser, "block"),
        .unblocked = mobileNumbers(parser, "unblock")};
    // number checks each value alone, so this comparison has to wait until both are read. It
    // leaves at least one place for callers who are not known: of 10 hashes, 9 may be reserved but
    // not 10. Lowering --hashes alone can fail here too, as the default for the reserved ones
    // still counts.
    if (options.hashing.reserved >= options.hashing.total)
        refuse("--hashes-for-known must be less than --hashes");
    return options;
}

} // namespace zorvik::standin
