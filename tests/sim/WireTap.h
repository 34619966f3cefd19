#pragma once

#include "standins/rooms/RoomService.h"
#include "tests/sim/Referee.h"

#include <QPointer>

namespace zorvik::sim {

/// Stands in front of the room service and shows the referee each frame just before the service gets it.
class WireTap final : public QObject, public standin::LinkService {
public:
    WireTap(standin::RoomService& service, Referee& referee) : service_(service), referee_(referee) {}

    void accept(std::unique_ptr<Link> link) override;
    /// A message that the user's own client never saw arrives on its connection. A master is trusted by
    /// design, so nothing is forged in its name.
    void forge(const QString& userId, const roomwire::Request& request);

private:
    struct Line {
        QString userId;
        QPointer<Link> link;
        bool inRoom = false;
    };

    void read(Line& line, const QByteArray& frame);
    void checkRoom();

    standin::RoomService& service_;
    Referee& referee_;
    std::deque<Line> lines_;
    bool roomIsOpen_ = false;
};

} // namespace zorvik::sim
