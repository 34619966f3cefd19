#pragma once

#include "table/protocol/TableInfo.h"
#include "table/view/AndarBaharBoard.h"
#include "table/view/CountdownTimer.h"
#include "table/view/LocalPlayer.h"
#include "table/view/PlayerUI.h"
#include "table/view/TableHUD.h"

namespace zorvik {

/// Everything that one client shows of a table. The round calls these objects and listens to their signals;
/// QML only draws them.
class TableView : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    Q_PROPERTY(QList<QObject*> chairs READ chairObjects CONSTANT)
    Q_PROPERTY(QString kindName READ kindName CONSTANT)
    Q_PROPERTY(bool cash READ cash CONSTANT)

public:
    TableView(Platform& platform, PlayerSave& session, RoomClient& rooms);

    PlayerUI& chair(int idOrder) { return *chairs_.at(idOrder); }
    /// Null when no chair has that `objectName()`.
    PlayerUI* chairNamed(const QString& name);
    /// The chair of the local player's seat, or null.
    PlayerUI* ownChair();
    /// Turns the chairs so that the given one is in front.
    void ReorderChairsPositionsOnTable(int idOrder);
    /// Sets the running ring to the time that the room's countdown has left.
    void followCountdown();

    QList<QObject*> chairObjects() const;
    QString kindName() const { return tableName(kind_); }
    bool cash() const;

    ZORVIK_MEMBER(zorvik::TableHUD, hud)
    ZORVIK_MEMBER(zorvik::LocalPlayer, localPlayer)
    ZORVIK_MEMBER(zorvik::AndarBaharBoard, andarBahar)
    CountdownTimer countdown;

signals:
    /// A client that has no seat wants to go and is in no room that it could leave.
    void lobbyRequested();

private:
    void OnHomeButton();
    void OnApplicationPause(bool paused);

    RoomClient& rooms_;
    const eTable kind_;
    std::array<std::unique_ptr<PlayerUI>, chairCount> chairs_;
};

} // namespace zorvik
