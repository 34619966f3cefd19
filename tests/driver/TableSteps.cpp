/*
 * Steps for playing at a table, either in apps of this process, whose table is read directly, or
 * in a separate player process that is driven through its input and output.
 */
#include "tests/driver/TableSteps.h"

namespace zorvik::test {

// Emits the signal without the mouse, so an overlay or the scroll position doesn't hold it up.
void pickLowestTier(App& app) {
    QMetaObject::invokeMethod(&app.waitFor("Tier0"), "clicked");
}

ZeviVorudTable* tableOf(App& app) {
    auto* scene = qobject_cast<TableScene*>(app.client().scenes.active());
    return scene ? &scene->table : nullptr;
}

ZeviVorudTable& waitForSeat(App& app) {
    app.waitUntil("a chair", [&] {
        // The table is looked up afresh on each try, because it exists only while its scene is
        // active.
        const PlayerUI* chair = tableOf(app) ? tableOf(app)->view.ownChair() : nullptr;
        return chair && chair->GameActive;
    });
    return *tableOf(app);
}

App& whoseTurn(const std::vector<App*>& apps) {
    const auto holder = [&] {
        return std::ranges::find_if(
            apps, [](App* app) { return tableOf(*app) && tableOf(*app)->view.localPlayer.ActionBar.active; });
    };
    // The wait runs on the first app but looks at them all, and throws if nobody gets a turn
    // within 90 seconds.
    apps.front()->waitUntil(
        "a turn", [&] { return holder() != apps.end(); }, 90);
    return **holder();
}

void leaveTable(App& app) {
    app.click("homeButton");
    app.click("LeaveGameYes");
    app.waitFor("PublicTab");
}

PlayerProcess::PlayerProcess(const ServicesProcess& services, int number, const QString& button,
                             const QString& profileDir, const QString& settingsFile)
    : userId(QString("900000010%1").arg(number)) {
    process_.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    QStringList arguments{settingsFile.isEmpty() ? services.settingsFile() : settingsFile, userId,
                          QString("guest%1").arg(number), button};
    // Arguments go by position, so the optional folder comes last.
    if (!profileDir.isEmpty())
        arguments << profileDir;
    process_.start(programPath("zorvik-test-player"), arguments);
}

void PlayerProcess::kill() {
    process_.kill();
    process_.waitForFinished();
}

void PlayerProcess::waitForLine(const QByteArray& line) {
    // Output piles up in printed_ and is never cleared, so a line that came before the call counts
    // too, and waiting twice for the same line returns at once.
    const auto printed = [&] { return (printed_ += process_.readAll()).contains(line + '\n'); };
    waitUntil([&] { return printed() || process_.state() == QProcess::NotRunning; }, 90);
    if (!printed())
        throw std::runtime_error("player " + userId.toStdString() + " never reported: " + line.toStdString());
}

} // namespace zorvik::test
