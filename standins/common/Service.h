#pragma once

#include "platform/net/Http.h"
#include "platform/net/Link.h"

namespace zorvik::standin {

/// The header in which the front names the address that a request came from; whatever a client sends in
/// it is replaced.
constexpr char callerHeader[] = "X-Zorvik-Caller";

/// A stand-in that answers HTTP requests. The request's address is whole, with scheme and host.
class HttpService {
public:
    using Reply = std::function<void(const HttpResponse&)>;

    virtual ~HttpService() = default;

    /// Does any slow work on the spot.
    virtual HttpResponse handle(const HttpRequest& request) = 0;
    /// Answers now or, after slow work on another thread, later.
    virtual void handle(const HttpRequest& request, Reply reply) { reply(handle(request)); }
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
