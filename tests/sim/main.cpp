// Plays hands at simulated tables and checks the rules of the game and of its money; see
// docs/table-protocol.md.

#include "tests/sim/Episode.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTextStream>

using namespace zorvik;

namespace {

void report(QTextStream& out, const sim::Episode& episode, quint64 seed, bool faults) {
    const TableChoice& table = episode.choice;
    out << episode.trace.recent.join('\n') << '\n'
        << tableName(table.currentTable) << " table, boot " << table.bootAmount << ", chaal limit "
        << table.chalLimit << ", pot limit " << table.potLimit << '\n'
        << "violation: " << episode.trace.violations.first() << '\n'
        << "replay: zorvik-sim --seed " << seed << " --hands 1" << (faults ? " --faults" : "") << Qt::endl;
}

} // namespace

int main(int argc, char** argv) {
    const QCoreApplication application(argc, argv);
    QCommandLineParser parser;
    parser.addHelpOption();
    parser.addOptions(
        {{"seed", "Decides everything that happens.", "N", "1"},
         {"hands", "Play at least this many hands.", "N", "100"},
         {"faults", "Add delays, lost requests and answers, departures, drops, kills, pauses and a cheat."},
         {"go-on", "Play on after a violation, to count them all."}});
    parser.process(application);
    bool seedIsValid = false;
    quint64 seed = parser.value("seed").toULongLong(&seedIsValid);
    const int wanted = parser.value("hands").toInt();
    const bool faults = parser.isSet("faults");
    const bool goOn = parser.isSet("go-on");
    if (!seedIsValid || wanted < 1)
        parser.showHelp(2);

    QTextStream out(stdout);
    QElapsedTimer wall;
    wall.start();
    int hands = 0, masterChanges = 0, violations = 0, ledgerRounds = 0, tables = 0, andarBaharTables = 0;
    double simulated = 0;
    // Counted over the whole run: one table sees too few hands to tell a fair deck.
    sim::DeckStats deck;
    const quint64 firstSeed = seed;
    // Each table has a seed of its own, so a failure replays without the tables before it.
    for (; hands < wanted && (violations == 0 || goOn); seed = SeededRandom(seed).bits()) {
        sim::Episode episode(seed, faults, deck);
        episode.run();
        hands += episode.referee.hands;
        masterChanges += episode.referee.masterChanges;
        ledgerRounds += episode.ledgerRounds;
        ++tables;
        andarBaharTables += episode.choice.currentTable == eTable::AndarBahar;
        simulated += episode.playedSeconds;
        if (!episode.trace.violations.isEmpty()) {
            ++violations;
            report(out, episode, seed, faults);
        }
    }
    for (const QString& unfair : deck.unfair()) {
        ++violations;
        out << "violation: " << unfair << "\nreplay: zorvik-sim --seed " << firstSeed << " --hands " << wanted
            << (faults ? " --faults" : "") << Qt::endl;
    }
    out << QString(R"({"hands":%1,"violations":%2,"master_changes":%3,"ledger_rounds":%4,"tables":%5,)"
                   R"("andar_bahar_tables":%6,"simulated_s":%7,"wall_s":%8})")
               .arg(hands)
               .arg(violations)
               .arg(masterChanges)
               .arg(ledgerRounds)
               .arg(tables)
               .arg(andarBaharTables)
               .arg(simulated, 0, 'f', 0)
               .arg(double(wall.elapsed()) / 1000, 0, 'f', 2)
        << Qt::endl;
    return violations == 0 ? 0 : 1;
}
