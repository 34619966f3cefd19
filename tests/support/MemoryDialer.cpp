/*
 * Carries messages between a client's links and the service objects inside one process, with
 * delays in virtual time. Each dialled link is a Wire shared by two End objects, and whatever one
 * end sends or reports is scheduled on the wire to arrive at the other. The ends and the scheduled
 * arrivals own the wire, while the dialer holds only weak pointers, so a wire goes away once
 * nobody uses it. Cutting or silencing clears the wire's carrying flag, after which messages are
 * dropped on arrival.
 */
#include "tests/support/MemoryDialer.h"

#include <QUrl>

namespace zorvik::test {

/// What the two ends of a link share.
struct MemoryDialer::Wire : std::enable_shared_from_this<Wire> {
    Wire(Scheduler& scheduler, MemoryDialer* dialer, QString path)
        : scheduler(scheduler), dialer(dialer), path(std::move(path)) {}

    /// Runs `arrive` on the way to `side`, after everything that was sent there before.
    void post(Side side, std::function<void(Wire&)> arrive) {
        // In whole microseconds, the scheduler's unit, so that rounding can't swap two messages.
        const qint64 now = std::llround(scheduler.now() * 1e6);
        // A message never lands before an earlier one to the same side. If one is due at 50,000 µs
        // and the next, sent at 10,000 µs with a 0.01 s delay, would land at 20,000, it is held
        // until 50,000, which is 0.04 s from its sending.
        lastArrival[side] =
            std::max(lastArrival[side], now + std::llround(dialer ? dialer->delay() * 1e6 : 0));
        scheduler.schedule(double(lastArrival[side] - now) / 1e6,
                           [wire = shared_from_this(), arrive = std::move(arrive)] { arrive(*wire); });
    }

    void send(Side to, const QByteArray& message) {
        if (dialer && dialer->tap)
            dialer->tap(path, to, message);
        // Counted when sent and taken off on arrival, so on a wire that no longer carries the
        // count only grows.
        backlog[to] += message.size();
        post(to, [to, message](Wire& wire) {
            if (!wire.carrying)
                return;
            wire.backlog[to] -= message.size();
            if (wire.ends[to])
                emit wire.ends[to]->received(message);
        });
    }

    void reportClosed(Side side) {
        post(side, [side](Wire& wire) {
            // Clearing the pointer before emitting makes the closure arrive at most once, and a
            // handler that closes or destroys the link then reports nothing back.
            if (Link* end = std::exchange(wire.ends[side], nullptr))
                emit end->closed();
        });
    }

    Scheduler& scheduler;
    MemoryDialer* dialer;
    QString path;
    Link* ends[2] = {};
    qint64 lastArrival[2] = {};
    qint64 backlog[2] = {};
    // The client may send only after its opening has arrived; the service may send from the moment
    // it is handed its end.
    bool open[2] = {false, true};
    bool carrying = true;
};

class MemoryDialer::End final : public Link {
public:
    End(std::shared_ptr<Wire> wire, Side side) : wire_(std::move(wire)), side_(side), other_(Side(1 - side)) {
        wire_->ends[side] = this;
    }
    ~End() override { close(); }

    void send(const QByteArray& message) override {
        if (wire_->ends[side_] && wire_->open[side_])
            wire_->send(other_, message);
    }
    void close() override {
        // The closing side gets no closed signal itself. The other side hears of it after the
        // messages already on their way there.
        if (std::exchange(wire_->ends[side_], nullptr) && wire_->carrying)
            wire_->reportClosed(other_);
    }
    qint64 backlog() const override { return wire_->backlog[other_]; }

private:
    std::shared_ptr<Wire> wire_;
    Side side_;
    Side other_;
};

MemoryDialer::MemoryDialer(Scheduler& scheduler, const LinkServices& services)
    : scheduler_(scheduler), services_(services) {}

MemoryDialer::~MemoryDialer() {
    // Links can outlive the dialer. Without it, messages arrive with no delay and no tap, and
    // dials still under way are abandoned.
    for (const auto& wire : openWires())
        wire->dialer = nullptr;
}

std::unique_ptr<Link> MemoryDialer::dial(const QString& address) {
    const auto wire = std::make_shared<Wire>(scheduler_, this, QUrl(address).path());
    wires_.push_back(wire);
    auto link = std::make_unique<End>(wire, ClientSide);
    wire->post(ServiceSide, [](Wire& wire) {
        // A client that gave up before the dial arrived never reaches the service.
        if (!wire.dialer || !wire.ends[ClientSide])
            return;
        const auto service = wire.dialer->services_.find(wire.path);
        if (!wire.dialer->reachable || !wire.carrying || service == wire.dialer->services_.end())
            return wire.reportClosed(ClientSide);
        // Posted before accept, so anything the service sends while accepting arrives after the
        // opening.
        wire.post(ClientSide, [](Wire& wire) {
            wire.open[ClientSide] = true;
            if (wire.ends[ClientSide])
                emit wire.ends[ClientSide]->opened();
        });
        service->second->accept(std::make_unique<End>(wire.shared_from_this(), ServiceSide));
    });
    return link;
}

void MemoryDialer::cut() {
    for (const auto& wire : openWires()) {
        wire->carrying = false;
        wire->reportClosed(ClientSide);
        wire->reportClosed(ServiceSide);
    }
}

void MemoryDialer::silence() {
    for (const auto& wire : openWires())
        wire->carrying = false;
}

void MemoryDialer::inject(const QString& path, const QByteArray& message, Side to) {
    // Goes through the opposite end's own send, so nothing leaves an end that is closed or not yet
    // open.
    for (const auto& wire : openWires())
        if (Link* sender = wire->ends[1 - to]; sender && wire->path == path)
            sender->send(message);
}

bool MemoryDialer::quiet() {
    // A wire that stopped carrying never works off its backlog, so it is judged by whether both
    // ends are gone.
    return std::ranges::all_of(openWires(), [](const auto& wire) {
        return wire->carrying ? wire->backlog[ClientSide] == 0 && wire->backlog[ServiceSide] == 0
                              : wire->ends[ClientSide] == nullptr && wire->ends[ServiceSide] == nullptr;
    });
}

std::vector<std::shared_ptr<MemoryDialer::Wire>> MemoryDialer::openWires() {
    // Expired entries must go first, because building a shared_ptr from an expired weak_ptr
    // throws. The returned copies keep the wires alive while callers loop, even if a handler dials
    // again.
    std::erase_if(wires_, [](const auto& wire) { return wire.expired(); });
    return {wires_.begin(), wires_.end()};
}

} // namespace zorvik::test
