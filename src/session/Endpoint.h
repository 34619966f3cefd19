#pragma once

#include <QString>
#include <functional>

namespace zorvik {

/// Receives a reply record: the backend's, or one with status "500" made here. May be empty. The session
/// outlives the screens, so a screen wraps its callback in `guard(...)`.
template <class Reply>
using OnReply = std::function<void(const Reply&)>;

/// Why a request brought no reply record.
enum class RequestFault {
    None,
    Transport,  ///< No connection, or an HTTP status of 400 and above.
    NoRecord,   ///< An empty text, or `null`.
    Unreadable, ///< Not JSON, or not the record's shape.
};

/// What the caller is told about one kind of fault. By default: status "500" and no message.
struct FailureReply {
    const char* message = "";
    bool withReason = false; ///< The error's own text follows `message`.
    bool delivered = true;

    static constexpr FailureReply reason(const char* prefix = "") { return {prefix, true, true}; }
    static constexpr FailureReply silent() { return {"", false, false}; }

    QString text(const QString& reason) const { return message + (withReason ? reason : QString()); }
};

/// A reply made here, in place of the backend's.
template <class Reply>
Reply failureReply(const QString& message = {}) {
    Reply reply;
    if constexpr (requires { reply.status.isEmpty(); })
        reply.status = "500";
    else if constexpr (requires { reply.status; })
        reply.status = 500;
    if constexpr (requires { reply.message; })
        reply.message = message;
    return reply;
}

/// How a text status tells success; an integer status must be 200.
enum class SuccessTest { Contains200, Exactly200 };

/// One endpoint of the game backend, as `RestClient` runs it.
template <class Reply>
struct Endpoint {
    const char* verb;
    /// Follows the base address as it stands, so a leading slash doubles the base's own.
    const char* path;
    FailureReply transport{};
    FailureReply noRecord{};
    FailureReply unreadable{};
    SuccessTest success = SuccessTest::Contains200;
    /// A GET names no content type unless this is set.
    bool typedGet = false;
    /// Its answer is heard after a logout or a change of user too: the request stands for an event that
    /// belongs to no session, such as a bet that must reach the backend whoever is signed in.
    bool outlivesSession = false;

    FailureReply on(RequestFault fault) const {
        switch (fault) {
        case RequestFault::Transport: return transport;
        case RequestFault::NoRecord: return noRecord;
        case RequestFault::Unreadable: return unreadable;
        default: return {};
        }
    }

    bool accepts(const Reply& reply) const {
        if constexpr (requires { reply.status.isEmpty(); })
            return success == SuccessTest::Exactly200 ? reply.status == "200" : reply.status.contains("200");
        else if constexpr (requires { reply.status; })
            return reply.status == 200;
        else
            return true;
    }
};

/// How a request ended.
template <class Reply>
struct Outcome {
    Reply reply; ///< The failure reply when there is a fault.
    RequestFault fault = RequestFault::None;
    bool succeeded = false;
    bool blank = false; ///< The answer had no text at all.
    int httpStatus = 0; ///< 0 when there was no answer at all.
};

} // namespace zorvik
