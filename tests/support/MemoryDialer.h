#pragma once

#include "platform/engine/Component.h"
#include "standins/common/Service.h"

namespace zorvik::test {

/// The stand-ins behind each socket path ("/rooms").
using LinkServices = std::map<QString, standin::LinkService*>;

/// One client's links to the stand-ins' logic under virtual time. Messages arrive later and in order.
class MemoryDialer final : public Dialer {
public:
    enum Side { ClientSide, ServiceSide };

    MemoryDialer(Scheduler& scheduler, const LinkServices& services);
    ~MemoryDialer() override;

    std::unique_ptr<Link> dial(const QString& address) override;

    /// Breaks every open link: messages under way are lost and both ends see it closed.
    void cut();
    /// Every open link goes dead without either end being told; what is sent piles up as backlog.
    void silence();
    /// Sends raw bytes over the open links to `path`, as a hostile client or service would.
    void inject(const QString& path, const QByteArray& message, Side to = ServiceSide);

    /// No message is under way on any link; a link gone dead is never quiet.
    bool quiet();

    /// While false, dialling fails.
    bool reachable = true;
    /// Seconds for each message; asked anew for each.
    std::function<double()> delay = [] { return 0.01; };
    /// Sees each message as it is sent.
    std::function<void(const QString& path, Side to, const QByteArray& message)> tap;

private:
    struct Wire;
    class End;

    std::vector<std::shared_ptr<Wire>> openWires();

    Scheduler& scheduler_;
    const LinkServices& services_;
    std::vector<std::weak_ptr<Wire>> wires_;
};

} // namespace zorvik::test
