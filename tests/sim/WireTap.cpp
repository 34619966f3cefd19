/*
 * Hands each client link to the room service but reads its frames first, for the referee. What it
 * reads also tells whether a user is in the room, which decides if a closing link counts as a
 * crash and if a forgery can be sent.
 */
#include "tests/sim/WireTap.h"

#include <QScopedValueRollback>

namespace zorvik::sim {

using namespace roomwire;

void WireTap::accept(std::unique_ptr<Link> link) {
    // Both lambdas keep this reference, so `lines_` must not move its elements as it grows.
    Line& line = lines_.emplace_back(Line{{}, link.get()});
    connect(link.get(), &Link::received, this, [this, &line](const QByteArray& frame) { read(line, frame); });
    connect(link.get(), &QObject::destroyed, this, [this, &line] {
        if (std::exchange(line.inRoom, false))
            referee_.departed(line.userId, true);
    });
    // Comes last: Qt runs directly connected slots in connection order, so read() precedes the
    // service's own.
    service_.accept(std::move(link));
}

void WireTap::read(Line& line, const QByteArray& frame) {
    checkRoom();
    const std::vector<Request> requests = decodeRequests(frame);
    for (const Request& request : requests) {
        if (const auto* hello = std::get_if<Hello>(&request))
            line.userId = hello->userId;
        else if (std::holds_alternative<Instantiate>(request))
            line.inRoom = true;
        else if (std::holds_alternative<Leave>(request))
            line.inRoom = false;
    }
    referee_.observe(line.userId, service_.isMaster(line.userId), requests,
                     [&](int viewId) { return service_.holds(line.userId, viewId); });
}

void WireTap::checkRoom() {
    const bool isOpen = !service_.rooms().empty();
    // Fires once per closing, noticed only when this is next called.
    if (std::exchange(roomIsOpen_, isOpen) && !isOpen)
        referee_.roomClosed();
}

void WireTap::forge(const QString& userId, const Request& request) {
    for (const Line& line : lines_) {
        if (line.userId == userId && line.link && line.inRoom && !service_.isMaster(userId)) {
            // Holds through the emit, which runs read() before returning.
            const QScopedValueRollback forging(referee_.forging, true);
            return emit line.link->received(encodeRequest(request));
        }
    }
}

} // namespace zorvik::sim
