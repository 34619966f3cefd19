/*
 * Runs the chosen figures one after another and prints a line for each, or one JSON object for
 * all. For each figure the program starts itself again with --here; that child measures, prints
 * its result as JSON and ends. The parent reads the result back, so a figure that crashes or hangs
 * costs only its own result and the rest still run.
 */
#include "app/AppWindow.h"
#include "tests/bench/Figure.h"
#include "tests/support/Offscreen.h"

#include <QCommandLineParser>
#include <QGuiApplication>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>

#include <iostream>
#include <signal.h>
#include <unistd.h>

using namespace zorvik::bench;

namespace {

// Compact JSON has no line breaks, which matters because the parent reads a single line.
void print(const QJsonObject& object) {
    std::cout << QJsonDocument(object).toJson(QJsonDocument::Compact).toStdString() << std::endl;
}

QJsonObject measureHere(const Figure& figure) {
    const Measurement result = figure.measure();
    return {{"value", result.value},
            {"limit", figure.limit},
            {"met", result.value <= figure.limit},
            {"beside", result.beside}};
}

// Nothing when the figure could not be measured: its process failed, hung or gave no number.
QJsonObject measureApart(const Figure& figure) {
    constexpr int longestMillis = 15 * 60 * 1000;
    QProcess process;
    process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    // A group of its own, so that a figure that hangs goes with the services it started.
    process.setChildProcessModifier([] { setpgid(0, 0); });
    process.start(QCoreApplication::applicationFilePath(), {"--here", figure.name});
    // The child leads its group, so its process id is also the group's, and the minus sign sends
    // the signal to the whole group. The second wait collects the ended child.
    if (!process.waitForFinished(longestMillis)) {
        ::kill(-pid_t(process.processId()), SIGKILL);
        process.waitForFinished();
        return {};
    }
    // Only the last line counts, so whatever a figure printed earlier does no harm.
    const QJsonObject result =
        QJsonDocument::fromJson(process.readAll().trimmed().split('\n').last()).object();
    const bool finished = process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0;
    // A ratio over a floor of zero isn't finite; JSON writes it as null, so it counts as not
    // measured.
    return finished && result["value"].isDouble() ? result : QJsonObject();
}

void report(const Figure& figure, const QJsonObject& result) {
    const char* verdict = result.isEmpty() ? "FAILED" : result["met"].toBool() ? "met" : "MISSED";
    std::printf("%-20s %8.3f  at most %-5g %-7s %s\n", qPrintable(figure.name), result["value"].toDouble(),
                figure.limit, verdict, qPrintable(result["beside"].toString()));
    std::fflush(stdout);
}

} // namespace

int main(int argc, char** argv) {
    // Both calls come before the QGuiApplication, whose constructor already chooses the platform
    // to draw on.
    zorvik::test::drawOffscreen();
    zorvik::AppWindow::prepareProcess();
    const QGuiApplication application(argc, argv);
    QCommandLineParser parser;
    parser.addHelpOption();
    parser.addOptions(
        {{"json", "Print the figures as one JSON object."}, {"here", "Measure in this process."}});
    parser.addPositionalArgument("figure", "The figures to measure; all by default.", "[figure...]");
    parser.process(application);

    const QStringList wanted = parser.positionalArguments();
    QJsonObject results;
    for (const Figure* figure : Figure::all()) {
        if (!wanted.isEmpty() && !wanted.contains(figure->name))
            continue;
        if (parser.isSet("here")) {
            print(measureHere(*figure));
            return 0;
        }
        const QJsonObject result = measureApart(*figure);
        if (!result.isEmpty())
            results[figure->name] = result;
        if (!parser.isSet("json"))
            report(*figure, result);
    }
    if (parser.isSet("json"))
        print(results);
    // The exit code says whether every wanted figure was measured, not whether it met its limit: a
    // MISSED figure still gives 0. An unknown name yields no result and so gives 1.
    return results.size() == (wanted.isEmpty() ? qsizetype(Figure::all().size()) : wanted.size()) ? 0 : 1;
}
