#include "tests/bench/Figure.h"
#include "tests/driver/SocialSteps.h"
#include "tests/support/PulseAudio.h"

#include <QDir>
#include <QElapsedTimer>
#include <QQuickWindow>
#include <QTemporaryDir>

#include <unistd.h>

namespace zorvik::bench {
namespace {

using test::SocialApp;

/// Two friends in the lobby, one of them about to ring the other from their chat.
struct TwoFriends {
    /// Without `testDevices`, the calls take the system's default microphone and camera.
    explicit TwoFriends(bool testDevices = true)
        : asha(settings(testDevices), "9000000001", "asha"),
          bala(settings(testDevices), "9000000002", "bala") {
        bool done = false;
        asha.social().friends.AddToFriends(
            bala.id, [&] { bala.social().friends.AcceptFriend(asha.id, [&] { done = true; }); });
        asha.waitUntil("the friendship", [&] { return done; });
    }

    void openChats() {
        for (auto [from, to] : {std::pair{&asha, &bala}, std::pair{&bala, &asha}}) {
            from->click("SocialButton");
            from->click("tabFriends");
            from->click("person " + to->name);
            from->click("SendMessageBtn");
        }
    }

    Settings settings(bool testDevices) const {
        Settings chosen = services.settings();
        if (const QString wrong = chosen.set("calls/synthetic_devices", testDevices ? "true" : "false");
            !wrong.isEmpty())
            throw std::logic_error(wrong.toStdString());
        return chosen;
    }

    /// From the callee's Answer until both sides have the other's first sound, and with `video` its
    /// picture.
    double millisToMedia(bool video = true) {
        asha.click("GroupMenuBtn");
        asha.click(video ? "videoCall" : "audioCall");
        bala.waitFor("AnswerBtn");
        QElapsedTimer clock;
        clock.start();
        bala.click("AnswerBtn");
        for (SocialApp* side : {&asha, &bala})
            side->waitUntil(
                "the other party's sound and picture", [&] { return media(*side).firstMediaSeconds() >= 0; },
                60);
        return double(clock.nsecsElapsed()) / 1e6;
    }

    /// Bala ends the call; until both windows are closed and both engines have stopped.
    void hangUp() {
        bala.click("EndBtn");
        for (SocialApp* side : {&asha, &bala})
            side->waitUntil("the call's end", [&] {
                return !side->social().calls.IsCallWindowActive() && !media(*side).running();
            });
    }

    static CallMedia& media(SocialApp& side) { return side.social().calls.inCall.media; }

    const test::ServicesProcess services;
    SocialApp asha;
    SocialApp bala;
};

/// A process's share of the memory it uses with others.
double proportionalMegabytes(qint64 process) {
    QFile rollup(QString("/proc/%1/smaps_rollup").arg(process));
    rollup.open(QFile::ReadOnly);
    for (const QByteArray& line : rollup.readAll().split('\n'))
        if (line.startsWith("Pss:"))
            return line.simplified().split(' ').value(1).toDouble() / 1024;
    return 0;
}

/// This process and those it started, less the services, so that media drawn or decoded elsewhere count too.
double appMegabytes(qint64 services) {
    double total = 0;
    QList<qint64> family{getpid()};
    while (!family.isEmpty()) {
        const qint64 process = family.takeFirst();
        total += proportionalMegabytes(process);
        for (const QString& task :
             QDir(QString("/proc/%1/task").arg(process)).entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
            QFile children(QString("/proc/%1/task/%2/children").arg(process).arg(task));
            children.open(QFile::ReadOnly);
            for (const QByteArray& child : children.readAll().split(' '))
                if (child.trimmed().toLongLong() > 0 && child.trimmed().toLongLong() != services)
                    family.append(child.trimmed().toLongLong());
        }
    }
    return total;
}

Measurement measureMedia() {
    TwoFriends friends;
    friends.openChats();
    const double millis = friends.millisToMedia();
    return {millis, QString::asprintf("%.0f ms from Answer to both sides' first sound and picture", millis)};
}

Measurement measureCallMemory() {
    TwoFriends friends;
    test::waitFor(1);
    const qint64 services = friends.services.processId();
    const double lobby = appMegabytes(services);
    friends.openChats();
    friends.millisToMedia();
    test::waitFor(2);
    const double call = appMegabytes(services);
    return {
        call / lobby,
        QString::asprintf("%.0f MB for two apps in a video call against %.0f MB in the lobby", call, lobby)};
}

// What each call leaves behind.
Measurement measureRepeatedCalls() {
    TwoFriends friends;
    friends.openChats();
    double first = 0;
    for (int call = 1; call <= 10; ++call) {
        friends.millisToMedia();
        test::waitFor(2);
        friends.hangUp();
        test::waitFor(1);
        if (call == 1)
            first = residentMegabytes();
    }
    const double last = residentMegabytes();
    return {last / first, QString::asprintf("%.0f MB for two apps after the 10th video call against %.0f MB "
                                            "after the 1st",
                                            last, first)};
}

// The window asks for a frame as soon as it has drawn one, as while something moves, so that any wait of
// the main thread makes a frame long: from Answer through an audio call until it has ended and both engines
// have stopped. GStreamer starts for the first time on this machine, and the calls look for the devices of
// a sound server and use them.
Measurement measureCallFrames() {
    const QTemporaryDir registry;
    qputenv("GST_REGISTRY", registry.filePath("registry.bin").toUtf8());
    const test::PulseAudio sound(550);
    TwoFriends friends(false);
    friends.openChats();
    QQuickWindow& window = friends.bala.window();
    std::vector<double> frames;
    QElapsedTimer sinceLast;
    QObject context;
    QObject::connect(&window, &QQuickWindow::frameSwapped, &context, [&] {
        if (sinceLast.isValid())
            frames.push_back(double(sinceLast.nsecsElapsed()) / 1e6);
        sinceLast.start();
        window.update();
    });
    const auto answered = [&] {
        frames.clear();
        sinceLast.invalidate();
        window.update();
    };
    QObject::connect(&friends.bala.social().calls.ring, &IncomingCallViewController::OnAnswer, &context,
                     answered);
    friends.millisToMedia(false);
    test::waitFor(3);
    friends.hangUp();
    QObject::disconnect(&window, nullptr, &context, nullptr);
    return {std::ranges::max(frames),
            QString::asprintf("over %zu frames of the callee's window, median %.1f ms", frames.size(),
                              percentile(frames, 0.5))};
}

const Figure media{"call_media_ms", 3000, measureMedia};
const Figure memory{"call_memory_ratio", 3, measureCallMemory};
const Figure repeated{"call_repeat_memory_ratio", 1.1, measureRepeatedCalls};
const Figure frames{"call_frame_max_ms", 50, measureCallFrames};

} // namespace
} // namespace zorvik::bench
