#pragma once

#include "platform/cloud/CloudClient.h"
#include "social/frame/SocialServices.h"
#include "social/model/Requests.h"

namespace zorvik {

/// What the stores of users, friends, presence and posts have in common.
class SocialStore : public Component {
public:
    explicit SocialStore(const SocialHost& host)
        : Component(host.scheduler), host_(host), cloud_(host.cloud) {}

protected:
    QString me() const { return cloud_.userId(); }

    /// Calls back only when the node holds a value.
    void readText(const CloudRef& ref, OnResult<QString> callback) {
        cloud_.get(ref, [callback](const CloudResult& result) {
            if (result.exists())
                callback(result.text());
        });
    }

    const SocialHost host_;
    CloudClient& cloud_;
};

} // namespace zorvik
