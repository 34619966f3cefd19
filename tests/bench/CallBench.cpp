#include "tests/bench/Figure.h"
#include "tests/driver/SocialSteps.h"

#include <QDir>
#include <QElapsedTimer>

#include <unistd.h>

namespace zorvik::bench {
namespace {

using test::SocialApp;

/// Two friends in the lobby, one of them about to ring the other from their chat.
struct TwoFriends {
    TwoFriends() {
        bool done = false;
        asha.social().friends.AddToFriends(
            bala.id, [&] { bala.social().friends.AcceptFriend(asha.id, [&] { done = true; }); });
        asha.waitUntil("the friendship", [&] { return done; });
    }

    /// From the callee's Answer until both sides have the other's first sound and picture.
    double millisToMedia() {
        for (auto [from, to] : {std::pair{&asha, &bala}, std::pair{&bala, &asha}}) {
            from->click("SocialButton");
            from->click("tabFriends");
            from->click("person " + to->name);
            from->click("SendMessageBtn");
        }
        asha.click("GroupMenuBtn");
        asha.click("videoCall");
        bala.waitFor("AnswerBtn");
        QElapsedTimer clock;
        clock.start();
        bala.click("AnswerBtn");
        for (SocialApp* side : {&asha, &bala})
            side->waitUntil("the other party's sound and picture",
                            [&] { return side->social().calls.inCall.media.firstMediaSeconds() >= 0; });
        return double(clock.nsecsElapsed()) / 1e6;
    }

    const test::ServicesProcess services;
    SocialApp asha{services, "9000000001", "asha"};
    SocialApp bala{services, "9000000002", "bala"};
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
    const double millis = friends.millisToMedia();
    return {millis, QString::asprintf("%.0f ms from Answer to both sides' first sound and picture", millis)};
}

Measurement measureCallMemory() {
    TwoFriends friends;
    test::waitFor(1);
    const qint64 services = friends.services.processId();
    const double lobby = appMegabytes(services);
    friends.millisToMedia();
    test::waitFor(2);
    const double call = appMegabytes(services);
    return {
        call / lobby,
        QString::asprintf("%.0f MB for two apps in a video call against %.0f MB in the lobby", call, lobby)};
}

const Figure media{"call_media_ms", 3000, measureMedia};
const Figure memory{"call_memory_ratio", 3, measureCallMemory};

} // namespace
} // namespace zorvik::bench
