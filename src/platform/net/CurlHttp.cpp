/*
 * Runs HTTP transfers on the Qt event loop through libcurl's multi interface. libcurl says which
 * sockets to watch and how long to wait; notifiers and one timer bring those events back to
 * `drive`, which moves data, reports progress and finishes what has ended. `transfers_` owns each
 * transfer from `begin` until then, keyed by its easy handle. A redirect goes through `begin`
 * again as a new transfer. Callbacks come from the event loop, not from inside `send`, and
 * destroying the object drops unfinished transfers without calling them.
 */
#include "platform/net/CurlHttp.h"

#include "platform/net/Address.h"

#include <QCoreApplication>
#include <QSocketNotifier>
#include <QUrl>

#include <curl/curl.h>

namespace zorvik {

namespace {

// Counts the follow-ups, so one read makes at most six requests.
constexpr int mostRedirects = 5;

} // namespace

// One request and its reply. libcurl holds raw pointers to this object and its body, so it must
// stay at one address until its handle is removed. The first three fields are filled by position
// when it is made.
struct CurlHttp::Transfer {
    HttpRequest request;
    Callback done;
    int redirects = 0;
    HttpResponse response;
    qint64 reportedBytes = 0;
    std::unique_ptr<curl_slist, void (*)(curl_slist*)> headers{nullptr, curl_slist_free_all};
    // Declared last, so that it is cleaned up first, before the header list and the body it points
    // to.
    std::unique_ptr<CURL, void (*)(CURL*)> easy{curl_easy_init(), curl_easy_cleanup};

    bool isRead() const { return request.verb == "GET"; }

    // libcurl copies the line and returns the head of the list. Releasing the old pointer first
    // keeps `reset` from freeing the list just extended.
    void addHeader(const QByteArray& line) { headers.reset(curl_slist_append(headers.release(), line)); }

    void configure() {
        CURL* handle = easy.get();
        const QUrl url(request.address);
        // The address that was checked is the one sent, whatever libcurl would have made of the raw text.
        curl_easy_setopt(handle, CURLOPT_URL, url.toEncoded().constData());
        curl_easy_setopt(handle, CURLOPT_PROTOCOLS_STR, "http,https");
        // Plain http goes to this machine only, where a proxy from the environment would be in the
        // way; "*" bypasses them all.
        curl_easy_setopt(handle, CURLOPT_NOPROXY, url.scheme() == u"http" ? "*" : nullptr);
        curl_easy_setopt(handle, CURLOPT_NOSIGNAL, 1L);
        curl_easy_setopt(handle, CURLOPT_WRITEFUNCTION, &Transfer::receive);
        curl_easy_setopt(handle, CURLOPT_WRITEDATA, this);
        if (!isRead()) {
            curl_easy_setopt(handle, CURLOPT_CUSTOMREQUEST, request.verb.constData());
            curl_easy_setopt(handle, CURLOPT_POSTFIELDSIZE_LARGE, curl_off_t(request.body.size()));
            // libcurl does not copy these bytes, so `request.body` must stay unchanged until the
            // transfer ends. The size is given separately, so a zero byte does not cut the body
            // short.
            curl_easy_setopt(handle, CURLOPT_POSTFIELDS, request.body.constData());
            // On a reused connection that dies, libcurl would send the request again: a second payment.
            curl_easy_setopt(handle, CURLOPT_FRESH_CONNECT, 1L);
            curl_easy_setopt(handle, CURLOPT_FORBID_REUSE, 1L);
            // An empty value removes the header, so libcurl does not hold a large body back to
            // wait for a go-ahead from the server.
            addHeader("Expect:");
        }
        for (const auto& [name, value] : request.headers.asKeyValueRange())
            addHeader(name + ": " + value);
        curl_easy_setopt(handle, CURLOPT_HTTPHEADER, headers.get());
    }

    // Takes one piece of the body. Returning less than `size` makes libcurl end the transfer with
    // CURLE_WRITE_ERROR, which `finish` reports as too large. With a limit of 1000 and 900 bytes
    // held, a piece of 100 is kept and one of 101 ends it.
    static size_t receive(char* data, size_t, size_t size, void* self) {
        auto& transfer = *static_cast<Transfer*>(self);
        if (transfer.response.body.size() + qint64(size) > transfer.request.maxReplyBytes)
            return 0;
        transfer.response.body.append(data, qsizetype(size));
        return size;
    }

    void reportProgress() {
        // `drive` asks every transfer after any event, so those that have not grown stay quiet.
        if (!request.onProgress || response.body.size() == reportedBytes)
            return;
        reportedBytes = response.body.size();
        curl_off_t total = 0;
        curl_easy_getinfo(easy.get(), CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &total);
        // libcurl gives -1 for an unknown length, which is passed on as 0.
        request.onProgress(reportedBytes, std::max<qint64>(total, 0));
    }
};

/// The notifiers of one socket. libcurl drops a socket from inside their signal, so they are deleted later.
struct CurlHttp::Watch {
    QSocketNotifier* read;
    QSocketNotifier* write;

    ~Watch() {
        for (QSocketNotifier* notifier : {read, write}) {
            // Deletion waits for the event loop, and by then the socket number may be closed or in
            // use again, so the notifier must fall silent now.
            notifier->setEnabled(false);
            notifier->deleteLater();
        }
    }
};

CurlHttp::CurlHttp() : multi_(curl_multi_init()) {
    // Given its exact type because `curl_multi_setopt` is variadic and would not turn a lambda
    // into a function pointer.
    const curl_socket_callback onSocket = [](CURL*, curl_socket_t socket, int what, void* self, void*) {
        static_cast<CurlHttp*>(self)->watch(socket, what);
        return 0;
    };
    const curl_multi_timer_callback onTimer = [](CURLM*, long millis, void* timer) {
        // A negative time cancels the timeout. Zero still goes through the timer, since libcurl
        // must not be entered again from its own callback.
        if (millis < 0)
            static_cast<QTimer*>(timer)->stop();
        else
            static_cast<QTimer*>(timer)->start(int(millis));
        return 0;
    };
    curl_multi_setopt(multi_, CURLMOPT_SOCKETFUNCTION, onSocket);
    curl_multi_setopt(multi_, CURLMOPT_SOCKETDATA, this);
    curl_multi_setopt(multi_, CURLMOPT_TIMERFUNCTION, onTimer);
    curl_multi_setopt(multi_, CURLMOPT_TIMERDATA, &timer_);
    timer_.setSingleShot(true);
    QObject::connect(&timer_, &QTimer::timeout, &timer_, [this] { drive(CURL_SOCKET_TIMEOUT, 0); });
}

CurlHttp::~CurlHttp() {
    // Handles must leave the multi handle before they are cleaned up. `watches_` still exists here
    // for the socket callbacks this may cause.
    for (const auto& [easy, transfer] : transfers_)
        curl_multi_remove_handle(multi_, easy);
    transfers_.clear();
    curl_multi_cleanup(multi_);
}

void CurlHttp::send(HttpRequest request, Callback done) {
    begin(std::make_unique<Transfer>(std::move(request), std::move(done)));
}

void CurlHttp::finishWrites(int millis) {
    QTimer deadline;
    deadline.setSingleShot(true);
    deadline.start(millis);
    const auto isWrite = [](const auto& entry) { return !entry.second->isRead(); };
    // Other events of the program are handled meanwhile. The deadline's own timeout wakes the
    // wait, so a silent network can't prolong it.
    while (deadline.isActive() && std::ranges::any_of(transfers_, isWrite))
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
}

void CurlHttp::begin(std::unique_ptr<Transfer> transfer) {
    if (!isSafeWebAddress(transfer->request.address)) {
        // Delayed so that a refusal, too, arrives after `send` has returned; it is dropped if
        // `timer_` is destroyed first.
        QTimer::singleShot(0, &timer_,
                           [done = transfer->done] { done({.networkError = "Address not allowed"}); });
        return;
    }
    transfer->configure();
    CURL* easy = transfer->easy.get();
    transfers_[easy] = std::move(transfer);
    // Only sets the timer going; the transfer itself starts from the event loop.
    curl_multi_add_handle(multi_, easy);
}

void CurlHttp::watch(int socket, int what) {
    if (what == CURL_POLL_REMOVE) {
        watches_.erase(socket);
        return;
    }
    const auto notifier = [this, socket](QSocketNotifier::Type type, int event) {
        auto* made = new QSocketNotifier(socket, type, &timer_);
        QObject::connect(made, &QSocketNotifier::activated, made,
                         [this, socket, event] { drive(socket, event); });
        return made;
    };
    std::unique_ptr<Watch>& entry = watches_[socket];
    if (!entry)
        entry = std::make_unique<Watch>(notifier(QSocketNotifier::Read, CURL_CSELECT_IN),
                                        notifier(QSocketNotifier::Write, CURL_CSELECT_OUT));
    // CURL_POLL_INOUT has both bits set, so it enables both notifiers.
    entry->read->setEnabled(what & CURL_POLL_IN);
    entry->write->setEnabled(what & CURL_POLL_OUT);
}

void CurlHttp::drive(int socket, int events) {
    int count = 0;
    curl_multi_socket_action(multi_, socket, events, &count);
    // Done before ended transfers are taken out, so that their last bytes are reported ahead of
    // `done`.
    for (const auto& [easy, transfer] : transfers_)
        transfer->reportProgress();
    while (const CURLMsg* message = curl_multi_info_read(multi_, &count)) {
        // Copied first, because removing the handle invalidates the message.
        CURL* easy = message->easy_handle;
        const CURLcode result = message->data.result;
        curl_multi_remove_handle(multi_, easy);
        // Out of the map before its callback runs, so the callback may send new requests.
        finish(std::move(transfers_.extract(easy).mapped()), result);
    }
}

void CurlHttp::finish(std::unique_ptr<Transfer> transfer, int result) {
    if (result != CURLE_OK) {
        const bool tooLarge = result == CURLE_WRITE_ERROR;
        transfer->done({.networkError = tooLarge ? "Reply too large" : curl_easy_strerror(CURLcode(result))});
        return;
    }
    // Redirects are followed here, and for reads only, so that each new address passes the same check.
    const char* redirect = nullptr;
    // libcurl is not told to follow redirects, so it gives the next address here, or null when
    // there is none.
    curl_easy_getinfo(transfer->easy.get(), CURLINFO_REDIRECT_URL, &redirect);
    if (redirect && transfer->isRead()) {
        if (transfer->redirects == mostRedirects) {
            transfer->done({.networkError = "Too many redirects"});
            return;
        }
        transfer->request.address = redirect;
        begin(std::make_unique<Transfer>(transfer->request, transfer->done, transfer->redirects + 1));
        return;
    }
    // A redirected write ends up here as well, and its caller sees the redirect status itself.
    long status = 0;
    curl_easy_getinfo(transfer->easy.get(), CURLINFO_RESPONSE_CODE, &status);
    transfer->response.status = int(status);
    // Any HTTP status counts as a reply: a 404 arrives with its body and no `networkError`.
    transfer->done(transfer->response);
}

} // namespace zorvik
