#include "platform/cloud/CloudClient.h"

#include "platform/cloud/CloudConnection.h"
#include "platform/cloud/PushKeys.h"
#include "platform/engine/Random.h"
#include "platform/net/Address.h"

#include <QJsonArray>
#include <QUrl>

namespace zorvik {

namespace {

constexpr int transactionTries = 25;
constexpr qsizetype uploadChunk = 192 << 10;

QJsonObject toWire(const CloudChange& change) {
    return {{"path", change.ref.path()}, {"value", change.value.isUndefined() ? QJsonValue() : change.value}};
}

} // namespace

CloudClient::CloudClient(Scheduler& scheduler, Random& random, Dialer& dialer, QString address)
    : Component(scheduler), random_(random), dialer_(dialer), address_(std::move(address)),
      connection_(std::make_unique<CloudConnection>(scheduler, dialer, address_)),
      keys_(std::make_unique<PushKeys>()) {
    connect(connection_.get(), &CloudConnection::opened, this, &CloudClient::greet);
    connect(connection_.get(), &CloudConnection::eventReceived, this, &CloudClient::receive);
}

CloudClient::~CloudClient() {
    // Callbacks may own listeners, which come back here as they are destroyed.
    std::exchange(subscriptions_, {});
    connection_.reset();
}

void CloudClient::request(const QString& operation, QJsonObject body, CloudCallback done) {
    body["op"] = operation;
    connection_->request(body, std::move(done));
}

void CloudClient::fail(const QString& error, CloudCallback done) {
    if (done)
        after(0, [error, done] { done({error}); });
}

void CloudClient::checkDependencies(CloudCallback done) {
    const QString problem = isSafeSocketAddress(address_) ? "" : "UnavailableInvalidAddress";
    after(0, [problem, done] { done({problem, {}, problem.isEmpty() ? "Available" : problem}); });
}

void CloudClient::requestToken(CloudCallback done) {
    request("token", {}, std::move(done));
}

std::unique_ptr<CloudClient> CloudClient::createSecondary() {
    return std::make_unique<CloudClient>(scheduler(), random_, dialer_, address_);
}

void CloudClient::greet() {
    const QJsonObject hello{{"session", idToken_}, {"token", pushToken_}};
    request("hello", hello, [this, offered = idToken_](const CloudResult& welcome) {
        if (!welcome.ok())
            return;
        clockOffset_ = welcome.value["time"].toInteger() - scheduler().unixMillis();
        if (!offered.isEmpty() && offered == idToken_ && !welcome.value["resumed"].toBool())
            setUser({});
        if (const QString token = welcome.value["token"].toString();
            std::exchange(pushToken_, token) != token)
            emit tokenReceived(token);
    });
    for (const auto& entry : subscriptions_)
        subscribe(entry.first);
}

void CloudClient::setUser(const QJsonValue& session) {
    idToken_ = session["session"].toString();
    if (session.isObject())
        user_ = {session["user"].toString(), session["email"].toString(), session["verified"].toBool()};
    else
        user_.reset();
    emit userChanged();
}

void CloudClient::authenticate(const QString& operation, const QJsonObject& credentials, CloudCallback done) {
    request(operation, credentials, [this, done, signOuts = signOuts_](CloudResult result) {
        if (signOuts != signOuts_) {
            result = {cloudError::cancelled};
        } else if (result.ok()) {
            setUser(result.value);
            result.value = userId();
        }
        if (done)
            done(result);
    });
}

void CloudClient::signIn(const QString& userId, const QString& verificationId, CloudCallback done) {
    authenticate("signIn", {{"user", userId}, {"verification", verificationId}}, std::move(done));
}

void CloudClient::signInWithEmail(const QString& email, const QString& password, CloudCallback done) {
    authenticate("signInWithEmail", {{"email", email}, {"password", password}}, std::move(done));
}

void CloudClient::createUser(const QString& email, const QString& password, CloudCallback done) {
    authenticate("createUser", {{"email", email}, {"password", password}}, std::move(done));
}

void CloudClient::sendVerificationEmail(CloudCallback done) {
    request("verifyEmail", {}, std::move(done));
}

void CloudClient::requestIdToken(CloudCallback done) {
    after(0,
          [this, done] { done(user_ ? CloudResult{.value = idToken_} : CloudResult{cloudError::denied}); });
}

void CloudClient::signOut() {
    ++signOuts_;
    std::exchange(subscriptions_, {});
    request("signOut", {{"session", idToken_}}, {});
    if (user_)
        setUser({});
}

void CloudClient::get(const CloudRef& ref, CloudCallback done) {
    if (!ref.isValid())
        return fail(cloudError::malformed, std::move(done));
    request("get", ref.toWire(), std::move(done));
}

void CloudClient::getAll(const QList<CloudRef>& refs, std::function<void(const QList<CloudResult>&)> done) {
    if (refs.isEmpty())
        after(0, [done] { done({}); });
    const auto results = std::make_shared<QList<CloudResult>>(refs.size());
    const auto missing = std::make_shared<qsizetype>(refs.size());
    for (qsizetype i = 0; i < refs.size(); ++i) {
        get(refs[i], [=](const CloudResult& result) {
            (*results)[i] = result;
            if (--*missing == 0)
                done(*results);
        });
    }
}

void CloudClient::set(const CloudRef& ref, const QJsonValue& value, CloudCallback done) {
    update({{ref, value}}, std::move(done));
}

void CloudClient::remove(const CloudRef& ref, CloudCallback done) {
    set(ref, {}, std::move(done));
}

void CloudClient::update(const CloudChanges& changes, CloudCallback done) {
    QJsonArray wire;
    for (const CloudChange& change : changes) {
        if (!change.ref.isValid())
            return fail(cloudError::malformed, std::move(done));
        wire.append(toWire(change));
    }
    request("update", {{"changes", wire}}, std::move(done));
}

void CloudClient::push(const CloudRef& list, const QJsonValue& value, CloudCallback done) {
    if (!list.isValid())
        return fail(cloudError::malformed, std::move(done));
    request("push", toWire({list, value}), std::move(done));
}

QString CloudClient::newKey() {
    return keys_->next(scheduler().unixMillis() + clockOffset_, random_.bits());
}

void CloudClient::transact(const CloudRef& ref, Edit edit, CloudCallback done) {
    attempt(ref, std::move(edit), done ? done : CloudCallback([](const CloudResult&) {}), transactionTries);
}

void CloudClient::attempt(const CloudRef& ref, Edit edit, CloudCallback done, int triesLeft) {
    get(ref, [=, this](const CloudResult& current) {
        if (!current.ok())
            return done(current);
        const std::optional<QJsonValue> edited = edit(current.value);
        if (!edited)
            return done({cloudError::aborted, current.key, current.value});
        QJsonObject body = toWire({ref, *edited});
        body["expect"] = current.value;
        request("swap", body, [=, this](const CloudResult& result) {
            if (result.error == cloudError::conflict && triesLeft > 1)
                attempt(ref, edit, done, triesLeft - 1);
            else
                done({result.error, ref.key(), result.ok() ? *edited : QJsonValue()});
        });
    });
}

void CloudClient::putFile(const QString& path, const QByteArray& bytes, CloudCallback done) {
    upload(path, bytes, 0, std::move(done));
}

// In pieces, one at a time, so that other requests get their turn during a long upload.
void CloudClient::upload(const QString& path, const QByteArray& bytes, qsizetype offset, CloudCallback done) {
    const QString piece = QString::fromLatin1(bytes.mid(offset, uploadChunk).toBase64());
    const QJsonObject body{{"path", path}, {"size", bytes.size()}, {"offset", offset}, {"data", piece}};
    request("putFile", body, [=, this](const CloudResult& result) {
        if (result.ok() && offset + uploadChunk < bytes.size())
            upload(path, bytes, offset + uploadChunk, done);
        else if (done)
            done(result);
    });
}

void CloudClient::getFileUrl(const QString& path, CloudCallback done) {
    request("fileUrl", {{"path", path}}, std::move(done));
}

void CloudClient::getFile(const QString& path, qint64 maxBytes,
                          std::function<void(const CloudResult&, const QByteArray&)> done) {
    request("getFile", {{"path", path}, {"maxBytes", maxBytes}}, [done](const CloudResult& result) {
        done({result.error}, QByteArray::fromBase64(result.text().toLatin1()));
    });
}

QString CloudClient::bucket() const {
    return QUrl(address_).host();
}

void CloudClient::call(const QString& function, const QJsonObject& arguments, CloudCallback done) {
    request("call", {{"function", function}, {"arguments", arguments}}, std::move(done));
}

} // namespace zorvik
