#include "standins/cloud/CloudPeer.h"

#include "platform/cloud/CloudResult.h"
#include "standins/cloud/CloudService.h"
#include "standins/common/Database.h"
#include "standins/common/PasswordHashing.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QPointer>

namespace zorvik::standin {

namespace {

constexpr qint64 maxInlineFileBytes = 4 << 20;
constexpr size_t maxListeners = 1000;
constexpr size_t maxUploads = 8;
constexpr size_t maxQueued = 64;

CloudRef refOf(const QJsonObject& request) {
    const std::optional<CloudRef> ref = CloudRef::fromWire(request);
    if (!ref)
        throw CloudRefusal{cloudError::malformed};
    return *ref;
}

CloudChange changeOf(const QJsonObject& wire) {
    if (!wire.contains("value"))
        throw CloudRefusal{cloudError::malformed};
    return {refOf(wire), wire["value"]};
}

QJsonObject with(const QJsonValue& value) {
    return {{"value", value}};
}

} // namespace

CloudPeer::CloudPeer(CloudService& service, std::unique_ptr<Link> link)
    : service_(service), link_(std::move(link)), caller_(link_->peerAddress()) {
    // A link that knows no address is a caller of its own.
    if (caller_.isEmpty())
        caller_ = "link " + newCloudToken();
    QObject::connect(link_.get(), &Link::received, link_.get(),
                     [this](const QByteArray& text) { receive(text); });
}

void CloudPeer::send(const QJsonObject& message) {
    link_->send(QJsonDocument(message).toJson(QJsonDocument::Compact));
}

void CloudPeer::hangUp() {
    try {
        becomeUser({});
    } catch (const DatabaseError& error) {
        qWarning("A device token stays listed: %s", error.what());
    }
}

void CloudPeer::receive(const QByteArray& text) {
    if (!waiting_)
        return handle(text);
    if (queued_.size() < maxQueued)
        return queued_.push_back(text);
    reply(QJsonDocument::fromJson(text).object(),
          []() -> std::optional<QJsonObject> { throw CloudRefusal{cloudError::busy}; });
}

void CloudPeer::handle(const QByteArray& text) {
    const QJsonObject request = QJsonDocument::fromJson(text).object();
    reply(request, [&] {
        if (text.size() > CloudService::largestMessage)
            throw CloudRefusal{cloudError::tooLarge};
        return answer(request);
    });
}

void CloudPeer::reply(const QJsonObject& request,
                      const std::function<std::optional<QJsonObject>()>& answering) {
    QJsonObject message;
    try {
        const std::optional<QJsonObject> answer = answering();
        if (!answer)
            return;
        message = *answer;
    } catch (const CloudRefusal& refusal) {
        message = {{"error", refusal.error}};
    } catch (const DatabaseError& error) {
        qWarning("The cloud's database failed: %s", error.what());
        message = {{"error", "The service failed"}};
    }
    if (request.contains("listener")) {
        if (!message.contains("error"))
            return;
        message["event"] = "change";
        message["listener"] = request["listener"];
    }
    message["id"] = request["id"];
    send(message);
}

std::optional<QJsonObject> CloudPeer::answer(const QJsonObject& request) {
    const auto text = [&](const char* name) { return requiredText(request, name); };
    CloudAccounts& accounts = service_.accounts;
    const QString operation = text("op");
    if (operation == "hello")
        return with(greet(request));
    if (pushToken_.isEmpty())
        throw CloudRefusal{cloudError::malformed};
    if (operation == "token")
        return with(pushToken_);
    if (operation == "signIn")
        return with(signIn(accounts.verifyPlayer(text("user"), text("verification"))));
    if (operation == "signInWithEmail")
        return signInAfter(request, accounts.verifyEmail(text("email"), text("password")));
    if (operation == "createUser")
        return signInAfter(request, accounts.create(text("email"), text("password")));
    if (operation == "signOut") {
        accounts.closeSession(text("session"));
        accounts.closeSession(std::exchange(session_, {}));
        becomeUser({});
        return QJsonObject();
    }

    if (user_.isEmpty())
        throw CloudRefusal{cloudError::denied};
    if (operation == "verifyEmail") {
        accounts.confirmEmail(user_);
        return QJsonObject();
    }
    if (operation == "call")
        return with(service_.functions.call(user_, text("function"), request["arguments"].toObject()));
    if (operation == "putFile")
        return with(putFile(request));
    if (operation == "getFile" || operation == "fileUrl")
        return with(getFile(request, operation == "fileUrl"));
    return useTree(operation, request);
}

std::optional<QJsonObject> CloudPeer::signInAfter(const QJsonObject& request, PasswordStep step) {
    step.task.requester.caller = caller_;
    if (!service_.hashing.admits(step.task))
        throw CloudRefusal{cloudError::busy};
    waiting_ = true;
    service_.hashing.run(step.task, [this, alive = QPointer<Link>(link_.get()), request,
                                     then = std::move(step.then)](const QByteArray& result) {
        if (!alive)
            return;
        reply(request, [&] { return with(signIn(then(result))); });
        resume();
    });
    return std::nullopt;
}

void CloudPeer::resume() {
    waiting_ = false;
    while (!waiting_ && !queued_.empty()) {
        const QByteArray next = std::move(queued_.front());
        queued_.pop_front();
        handle(next);
    }
}

QJsonValue CloudPeer::greet(const QJsonObject& request) {
    if (!pushToken_.isEmpty())
        throw CloudRefusal{cloudError::malformed};
    const QString token = request["token"].toString();
    pushToken_ = CloudRef::isKey(token) ? token : newCloudToken();
    session_ = request["session"].toString();
    const qint64 now = service_.tree.now();
    becomeUser(service_.accounts.resume(session_, now));
    return QJsonObject{{"time", now}, {"token", pushToken_}, {"resumed", !user_.isEmpty()}};
}

QJsonValue CloudPeer::signIn(const QString& user) {
    service_.accounts.closeSession(session_);
    session_ = service_.accounts.openSession(user, service_.tree.now());
    becomeUser(user);
    QJsonObject description = service_.accounts.describe(user);
    description["session"] = session_;
    return description;
}

void CloudPeer::becomeUser(const QString& user) {
    if (user == user_)
        return;
    while (!listeners_.empty())
        unlisten(listeners_.begin()->first);
    uploads_.clear();
    if (const QString old = std::exchange(user_, user); !old.isEmpty())
        service_.tree.write({{CloudRef{"DeviceTokens", old, pushToken_}, {}}});
    if (!user.isEmpty())
        service_.tree.write({{CloudRef{"DeviceTokens", user, pushToken_}, 0}});
}

QJsonObject CloudPeer::useTree(const QString& operation, const QJsonObject& request) {
    LiveTree& tree = service_.tree;
    if (operation == "get") {
        const CloudRef ref = refOf(request);
        return {{"key", ref.key()}, {"value", tree.readAs(user_, ref)}};
    }
    if (operation == "push") {
        const auto [list, value] = changeOf(request);
        const QString key = tree.newKey();
        tree.writeAs(user_, {{list.child(key), value}});
        return {{"key", key}};
    }
    if (operation == "update" && request["changes"].isArray()) {
        CloudChanges changes;
        for (const auto& change : request["changes"].toArray())
            changes << changeOf(change.toObject());
        tree.writeAs(user_, changes);
    } else if (operation == "swap") {
        const CloudChange change = changeOf(request);
        if (tree.readAs(user_, change.ref) != request["expect"])
            throw CloudRefusal{cloudError::conflict};
        tree.writeAs(user_, {change});
    } else if (operation == "listenValue" || operation == "listenChildren") {
        listen(request, operation == "listenChildren");
    } else if (operation == "unlisten") {
        unlisten(request["listener"].toInt());
    } else {
        throw CloudRefusal{cloudError::malformed};
    }
    return {};
}

void CloudPeer::listen(const QJsonObject& request, bool children) {
    const int number = request["listener"].toInt();
    if (number <= 0 || listeners_.contains(number) || listeners_.size() >= maxListeners)
        throw CloudRefusal{cloudError::malformed};
    const int listener =
        service_.tree.listen(user_, refOf(request), children, [this, number](QJsonObject event) {
            if (event.contains("error"))
                listeners_.erase(number);
            event["event"] = "change";
            event["listener"] = number;
            send(event);
        });
    listeners_[number] = listener;
}

void CloudPeer::unlisten(int listener) {
    if (const auto entry = listeners_.extract(listener))
        service_.tree.unlisten(entry.mapped());
}

QJsonValue CloudPeer::putFile(const QJsonObject& request) {
    const QString path = requiredText(request, "path");
    const qint64 size = request["size"].toInteger(-1), offset = request["offset"].toInteger(-1);
    // Taken out first, so that a refusal ends the upload.
    auto begun = uploads_.extract(path);
    QByteArray bytes = begun && offset != 0 ? std::move(begun.mapped()) : QByteArray();
    service_.files.checkUpload(user_, path, size);
    const auto piece = QByteArray::fromBase64Encoding(requiredText(request, "data").toLatin1(),
                                                      QByteArray::AbortOnBase64DecodingErrors);
    if (!piece || offset != bytes.size() || offset + piece.decoded.size() > size ||
        uploads_.size() >= maxUploads)
        throw CloudRefusal{cloudError::malformed};
    bytes += piece.decoded;
    if (bytes.size() == size)
        return service_.files.put(user_, path, bytes);
    uploads_[path] = std::move(bytes);
    return {};
}

QJsonValue CloudPeer::getFile(const QJsonObject& request, bool addressOnly) {
    const auto file = service_.files.find(requiredText(request, "path"));
    if (file && addressOnly)
        return service_.files.url(*file);
    if (file && file->size > std::min(request["maxBytes"].toInteger(), maxInlineFileBytes))
        throw CloudRefusal{cloudError::tooLarge};
    const auto bytes = file ? service_.files.read(file->token) : std::nullopt;
    if (!bytes)
        throw CloudRefusal{cloudError::notFound};
    return QString::fromLatin1(bytes->toBase64());
}

} // namespace zorvik::standin
