// The table's screen over real rounds in virtual time, so that every state of it can be reached and held
// still.

#include "platform/ui/ArtProvider.h"
#include "tests/driver/Items.h"
#include "tests/support/RealTime.h"
#include "tests/tablekit/TableFixture.h"

#include <QDir>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickWindow>

namespace zorvik::test {
namespace {

// The table is laid out at 854 by 480 and scaled by the window's height, which is 1.5 at 720 and
// 2.25 at 1080; the Theme gets the same factor. The table is a required property, so it has to be
// handed over as the window is created.
constexpr auto stage = R"(
    import QtQuick
    import Zorvik.Table
    import Zorvik.Ui

    Window {
        id: root
        required property TableView table
        width: 1280; height: 720; visible: true
        Binding { target: Theme; property: "pixelScale"; value: stage.scale }
        Item {
            id: stage
            width: 854; height: 480; scale: root.height / height; transformOrigin: Item.TopLeft
            TableScreen { table: root.table }
        }
    })";

// Shows the first client's table in a real window while the game runs in the world's virtual time.
// The two clocks are separate: world.advance and runUntil move the game, and waitFor lets the
// window animate while the game stands still. Clients have to be seated before watch is called,
// because the window is given the first client's table view.
class TableLooks : public TableFixture {
protected:
    /// All sit down before the first deal.
    void seatTogether(const QStringList& names) {
        for (const QString& name : names) {
            // Taken before the client is added, so the first is player0 with 9000000000. The
            // number keeps its ten digits for up to ten clients.
            const QString number = QString::number(clients.size());
            LocalSave& save =
                clients.emplace_back(world, Account{"900000000" + number, "player" + number}).session.save;
            save.SaveUserName(name);
            save.SaveAvatarScreen(5 * int(clients.size()));
        }
        // A second loop, so that every client exists with name and avatar before the first one
        // sits down; the short steps let them arrive one after another.
        for (TableClient& each : clients) {
            each.goToTable(choice);
            world.advance(0.2);
        }
    }

    /// Opens a window on the first client's table.
    void watch() {
        // Set before anything is loaded, so that warnings from loading count as well.
        failOnQmlWarnings();
        engine_.addImportPath("qrc:/qml");
        // The engine takes ownership of the provider.
        engine_.addImageProvider("art", new ArtProvider);
        QQmlComponent component(&engine_);
        component.setData(stage, QUrl("qrc:/stage.qml"));
        // The created window has no parent, so window_ owns it. The cast gives null if loading
        // failed, and the error text is thrown below.
        window_.reset(qobject_cast<QQuickWindow*>(
            component.createWithInitialProperties({{"table", QVariant::fromValue(&me().table->view)}})));
        if (!window_)
            throw std::runtime_error(component.errorString().toStdString());
    }

    /// Saves the smallest and the largest window.
    void shots(const QString& name, double settleSeconds = 0.6) {
        const QDir folder(QCoreApplication::applicationDirPath() + "/../shots");
        folder.mkpath(".");
        waitFor(settleSeconds);
        for (const QSize size : {QSize(854, 480), QSize(1920, 1080)}) {
            window_->resize(size);
            // Resizing takes effect later, and a grab before that would show the old size. The
            // window keeps the larger size afterwards.
            waitUntil([&] { return window_->contentItem()->size() == size; });
            waitFor(0.1);
            // The height tells the two files apart, as in table-deal-480.png and
            // table-deal-1080.png.
            window_->grabWindow().save(
                folder.filePath(QString("table-%1-%2.png").arg(name).arg(size.height())), nullptr, 80);
        }
    }

    QList<QQuickItem*> items(const QString& name) { return findItems(window_->contentItem(), name); }
    /// Whether any visible `upper` lies across a visible `lower`, with all that it draws.
    bool drawnOver(const QString& lower, const QString& upper) {
        // Joins the item's own rectangle with those of its visible direct children, in scene
        // coordinates, so that items with different parents can be compared.
        const auto drawn = [](QQuickItem* item) {
            QRectF area = item->mapRectToScene(item->boundingRect());
            for (QQuickItem* child : item->childItems()) {
                if (child->isVisible())
                    area |= child->mapRectToScene(child->boundingRect());
            }
            return area;
        };
        for (QQuickItem* below : items(lower)) {
            for (QQuickItem* above : items(upper)) {
                if (below->isVisible() && above->isVisible() && drawn(below).intersects(drawn(above)))
                    return true;
            }
        }
        // Rectangles that merely touch at an edge don't count as overlapping.
        return false;
    }
    // An item without the property adds an empty string, so the list is as long as the number of
    // items found.
    QStringList values(const QString& name, const char* property = "text") {
        QStringList found;
        for (const QQuickItem* item : items(name))
            found << item->property(property).toString();
        return found;
    }
    // The client whose window is open; its seat appears as position2.
    TableClient& me() { return client(0); }

private:
    // Declared before the window, so that the window is destroyed while its engine still exists.
    QQmlEngine engine_;
    std::unique_ptr<QQuickWindow> window_;
};

TEST_F(TableLooks, FiveSeatsFromTheDealToTheWin) {
    // The third name carries markup, a line break and too many letters, to show how the seat copes
    // with them.
    choice = tableOf(eTable::Private, 5, 640, 1280);
    seatTogether({"meera", "arjun", "<b>a very long name\nthat goes on</b>", "kabir", "zoya"});
    watch();
    // Eight of the fifteen cards, so the picture catches the deal halfway.
    ASSERT_TRUE(world.runUntil([&] { return items("card").size() == 8; }));
    shots("deal");

    turnHolder();
    // Queen, king and ace make a run, while the others get hands like 2c 7d 10h with nothing in
    // them. The first client therefore wins both the side show and the show.
    giveHand(me().id, "Qh Ks As");
    for (int i = 1; i < 5; ++i)
        giveHand(client(i).id, QString("%1c 7d 10h").arg(i + 1));
    playUntilTurnOf(me());
    press(&LocalPlayer::ChaalButton);
    // The next player packs and the one after looks, which gives the five statuses checked below.
    press(&LocalPlayer::PackButton);
    turnHolder().see();
    playUntilTurnOf(me());
    world.advance(6);
    client(2).controls().chat.SendMessageEvent("Jaldi Khelo");
    world.settle();
    shots("turn");
    EXPECT_THAT(values("status"), testing::UnorderedElementsAre("Blind", "Blind", "Blind", "Seen", "Packed"));
    // Five hands of three, all face down here: what another player has looked at stays hidden in
    // this window.
    EXPECT_EQ(values("card", "picture").count("Back"), 15);
    for (const char* name : {"PackButton", "ShowButton", "ChaalButton", "SeeButton"})
        EXPECT_FALSE(isCovered(*items(name).at(0))) << name;

    me().see();
    press(&LocalPlayer::ChaalButton);
    // The next player still in the hand has looked and asks the one who played just before, which
    // is the first client.
    press(&LocalPlayer::ShowButton);
    world.advance(1);
    shots("side-show", 1.1);
    EXPECT_EQ(items("sideShowMarker").size(), 1);
    // The ranks 12, 13 and 14 are queen, king and ace, in the order in which the hand was given.
    EXPECT_EQ(values("position2/card", "picture"), (QStringList{"Hearts12", "Spade13", "Spade14"}));

    me().controls().AcceptSide.click();
    world.advance(4);
    EXPECT_TRUE(items("sideShowMarker").isEmpty());
    // After this pack, three of the five are out: the early one, the loser of the side show and
    // this one. The next press of ShowButton is thus the final show.
    press(&LocalPlayer::PackButton);
    // A chat line sent just as the hand is decided.
    me().controls().chat.SendMessageEvent("Well played, all of you! Shall we have one more round?");
    press(&LocalPlayer::ShowButton);
    ASSERT_TRUE(world.runUntil([&] { return values("textGlobalInfo").join("").contains("win hand"); }));
    shots("win-chat", 0.2);
    // The bubble from the late chat line must leave the result readable.
    EXPECT_FALSE(drawnOver("textGlobalInfo", "MessageBubble"));
    world.advance(1.2);
    shots("win", 0.4);
    EXPECT_EQ(items("position2/winnerBadge").size(), 1);

    me().controls().chat.ChatButton.click();
    shots("chat");
    me().controls().leave.homeButton.click();
    shots("leave");
}

TEST_F(TableLooks, TwoSeatsFromWaitingToTheShow) {
    choice = tableOf(eTable::Free, 200, 25600, 204800);
    join(0, "meera");
    watch();
    world.advance(3);
    shots("two-waiting");

    join(0, "arjun");
    // Half of the six cards, again in the middle of the deal.
    ASSERT_TRUE(world.runUntil([&] { return items("card").size() == 3; }));
    shots("two-deal");
    playUntilTurnOf(me());
    // A jack high against a pair of queens, so the badge must end up at the other seat.
    giveHand(me().id, "2c 9d Jd");
    giveHand(client(1).id, "Qc Qd Kh");
    me().see();
    world.advance(21);
    shots("two-turn");
    // Twice the table's 200, because the cards have been looked at.
    EXPECT_EQ(values("ChaalButton"), QStringList{"Chaal  400.00"});

    press(&LocalPlayer::ShowButton);
    world.advance(1.2);
    shots("two-win", 0.4);
    EXPECT_FALSE(values("card", "picture").contains("Back"));
    EXPECT_EQ(items("winnerBadge").size(), 1);
    EXPECT_TRUE(items("position2/winnerBadge").isEmpty());
}

TEST_F(TableLooks, ComputerPlayersAreMarked) {
    // Switched on before the client sits down, so that computer players can join this table.
    world.backend.switches().computerPlayers = true;
    join(1000, "meera");
    watch();
    ASSERT_TRUE(world.runUntil([&] { return me().holdsTurn(); }, 300));
    shots("computers");
    // Every name but one's own carries the badge.
    EXPECT_EQ(items("computerBadge").size(), items("playerName").size() - 1);
    EXPECT_TRUE(items("position2/computerBadge").isEmpty());
}

TEST_F(TableLooks, AndarBaharShowsBetsPilesAndTheMatchingCard) {
    choice = tableOf(eTable::AndarBahar);
    seatTogether({"meera", "arjun", "kabir", "zoya", "dev"});
    watch();
    AndarBaharBoard& board = me().table->view.andarBahar;
    for (auto side : {&AndarBaharBoard::AndarButton, &AndarBaharBoard::BaharButton}) {
        ASSERT_TRUE(world.runUntil([&] { return board.BetBar.active(); }));
        world.settle();
        // Taken in the second pass, when the bets on Andar are already placed.
        if (side == &AndarBaharBoard::BaharButton)
            shots("andar-bahar-bet");
        for (TableClient& each : clients)
            (each.table->view.andarBahar.*side).click();
    }
    ASSERT_TRUE(world.runUntil([&] { return board.winner != 0; }));
    shots("andar-bahar-result");
    // A winner above 0 means Andar and any other decided value Bahar; 0 means still undecided.
    EXPECT_EQ(items(board.winner > 0 ? "AndarPile/Wins" : "BaharPile/Wins").size(), 1);
    EXPECT_EQ(values("joker", "picture"), QStringList{board.joker});
}

TEST(TableMovers, ReachTheirTargets) {
    failOnQmlWarnings();
    QQmlEngine engine;
    engine.addImportPath("qrc:/qml");
    QQmlComponent component(&engine);
    // A trip counts when the chip hides exactly on the goal, and two are needed, so the move must
    // also start over. The marker is first aimed at 9, 9 and then sent to 30, 40, where it has to
    // end.
    component.setData(R"(
        import QtQuick
        import Zorvik.Table

        Item {
            id: root
            property int trips: 0
            readonly property bool arrived: trips >= 2 && marker.x === 30 && marker.y === 40
            Item { id: goal; x: 50; y: 20 }
            Item { id: chip; onVisibleChanged: if (!visible && x === goal.x && y === goal.y) ++root.trips }
            MoveSample { gameObjectK: chip; target: goal }
            SideShowMarker { id: marker; from: Qt.point(0, 0); to: Qt.point(9, 9) }
            Component.onCompleted: marker.sideShowAnimation(Qt.point(30, 40))
        })",
                      QUrl("qrc:/movers.qml"));
    // Declared after the engine, so that the items are destroyed first.
    const std::unique_ptr<QObject> movers(component.create());
    ASSERT_TRUE(movers) << component.errorString();
    EXPECT_TRUE(waitUntil([&] { return movers->property("arrived").toBool(); }));
}

} // namespace
} // namespace zorvik::test
