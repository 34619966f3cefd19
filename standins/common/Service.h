#pragma once

#include "platform/net/Http.h"
#include "platform/net/Link.h"

namespace zorvik::standin {

/// A stand-in that answers HTTP requests. The request's address is whole, with scheme and host.
class HttpService {
public:
    virtual ~HttpService() = default;

    virtual HttpResponse handle(const HttpRequest& request) = 0;
    /// How long to hold the answer to a request that has been handled.
    virtual double replyDelaySeconds(const HttpRequest&) { return 0; }
};

/// A stand-in that talks to its clients over links.
class LinkService {
public:
    virtual ~LinkService() = default;

    virtual void accept(std::unique_ptr<Link> link) = 0;
    /// The largest message that a client may send; 0 leaves it to the link.
    virtual qint64 maxMessageBytes() const { return 0; }
};

} // namespace zorvik::standin
