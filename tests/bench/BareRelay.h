#pragma once

#include "standins/common/Service.h"

#include <vector>

namespace zorvik::bench {

/// The floor of the network figures: passes each message, unread, to every other link.
class BareRelay final : public standin::LinkService {
public:
    void accept(std::unique_ptr<Link> link) override {
        QObject::connect(link.get(), &Link::received, [this, from = link.get()](const QByteArray& message) {
            for (const auto& to : links_)
                if (to.get() != from)
                    to->send(message);
        });
        links_.push_back(std::move(link));
    }

    size_t linkCount() const { return links_.size(); }

private:
    std::vector<std::unique_ptr<Link>> links_;
};

} // namespace zorvik::bench
