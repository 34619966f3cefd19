/*
 * Checks how soon a caller notices that the other party's process has died. Asha runs inside the
 * test and bala in a process of its own that answers the call and is then killed, so no goodbye
 * can come from it. Both read the same settings file, once with the machine's own devices for an
 * audio call and once with test devices for a video call.
 */
#include "tests/driver/SocialSteps.h"
#include "tests/driver/TableSteps.h"

#include <QElapsedTimer>

namespace zorvik::test {
namespace {

/// Settings whose calls use the test devices, or the system's, which this machine may not have.
QString settingsFile(const ServicesProcess& services, const QTemporaryDir& folder, bool testDevices) {
    QFile given(services.settingsFile());
    given.open(QFile::ReadOnly);
    QByteArray text = given.readAll();
    // Only the switch for the devices changes; the rest of the services' settings is kept, so both
    // parties still reach the same services.
    text.replace("synthetic_devices = true",
                 testDevices ? "synthetic_devices = true" : "synthetic_devices = false");
    const QString path = folder.filePath("zorvik.conf");
    QFile written(path);
    written.open(QFile::WriteOnly);
    written.write(text);
    return path;
}

TEST(CallJourney, APartyThatIsKilledIsNoticedWithinFifteenSecondsWithAWord) {
    for (const bool testDevices : {false, true}) {
        SCOPED_TRACE(testDevices ? "with sound and picture" : "with what devices the machine has");
        const ServicesProcess services;
        const QTemporaryDir folder;
        const QString settings = settingsFile(services, folder, testDevices);
        PlayerProcess bala(services, 1, "answer", {}, settings);
        bala.waitForLine("social");
        Settings own;
        ASSERT_EQ(own.loadFile(settings), "");
        SocialApp asha(own, "9000000001", "asha");

        CallObject offer;
        offer.UserID = asha.id;
        offer.TargetID = bala.userId;
        offer.CallID = ChatStore::GetUserMessageKey(asha.id, bala.userId);
        offer.CallType = testDevices ? CallType::VIDEO : CallType::AUDIO;
        asha.social().calls.place(offer);
        bala.waitForLine("answered");
        CallModeController& call = asha.social().calls.inCall;
        // Sound is required only with the test devices, as a machine without a microphone may
        // never send any.
        asha.waitUntil("the call",
                       [&] { return call.CallIsActive() && (!testDevices || call.media.audioBytes() > 0); });
        waitFor(3);
        bala.kill();
        QElapsedTimer sinceKilled;
        sinceKilled.start();
        asha.waitUntil(
            "a word", [&] { return asha.social().calls.Farewell.text() == "Connection lost"; }, 15);
        const double noticed = double(sinceKilled.elapsed()) / 1000;
        asha.shot(testDevices ? "call-lost-video" : "call-lost");
        // Both waits share one limit of fifteen seconds: if the word came after 12, the window has
        // 3 left to close.
        asha.waitUntilGone("CallModeWindows", 15 - noticed);
        std::printf("the party killed was noticed after %.1f s, and the call closed after %.1f s\n", noticed,
                    double(sinceKilled.elapsed()) / 1000);
    }
}

} // namespace
} // namespace zorvik::test
