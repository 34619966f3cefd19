/*
 * Answers HTTP requests from a service object in the same process, after one virtual delay for the
 * request and another for the reply. The answer is worked out between the two, so it reflects the
 * service's state when the request arrives.
 */
#include "tests/support/MemoryHttp.h"

#include "platform/net/Address.h"

namespace zorvik::test {

void MemoryHttp::send(HttpRequest request, Callback done) {
    if (recording)
        sent.push_back(request);
    ++inFlight_;
    tasks_.after(delay(), [this, request = std::move(request), done = std::move(done)] {
        tasks_.after(delay(), [this, response = respond(request), progress = request.onProgress, done] {
            // Lowered before the callbacks, so they no longer count their own request as in
            // flight.
            --inFlight_;
            if (const qint64 size = response.body.size(); progress && size > 0) {
                // A 5-byte body reports 2 of 5, then 5 of 5; an empty body reports no progress.
                progress(size / 2, size);
                progress(size, size);
            }
            done(response);
        });
    });
}

std::vector<HttpRequest> MemoryHttp::sentTo(const QString& part) const {
    std::vector<HttpRequest> found;
    std::ranges::copy_if(sent, std::back_inserter(found),
                         [&](const HttpRequest& request) { return request.address.contains(part); });
    return found;
}

HttpResponse MemoryHttp::respond(const HttpRequest& request) {
    if (!isSafeWebAddress(request.address))
        return {.networkError = "Address not allowed"};
    // When several parts match, the first in string order wins, not the latest added.
    for (const auto& [part, response] : canned_)
        if (request.address.contains(part))
            return response;
    if (const auto response = intercept ? intercept(request) : std::nullopt)
        return *response;
    const HttpResponse response = service_.handle(request);
    if (response.body.size() > request.maxReplyBytes)
        return {.networkError = "Reply too large"};
    return response;
}

} // namespace zorvik::test
