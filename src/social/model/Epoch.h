#pragma once

#include <memory>

namespace zorvik {

/// Drops answers that come too late: for a row given to someone else, or a list that was reset. A wrapped
/// callback does nothing after `next()`, or once the epoch's owner is gone.
class Epoch {
public:
    void next() { token_ = std::make_shared<char>(); }

    template <class Callback>
    auto wrap(Callback callback) const {
        return [token = std::weak_ptr(token_), callback = std::move(callback)](const auto&... answer) {
            if (!token.expired())
                callback(answer...);
        };
    }

private:
    std::shared_ptr<char> token_ = std::make_shared<char>();
};

} // namespace zorvik
