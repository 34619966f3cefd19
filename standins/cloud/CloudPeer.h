#pragma once

#include "platform/net/Link.h"

#include <QJsonObject>

#include <deque>
#include <map>
#include <optional>

namespace zorvik::standin {

class CloudService;
struct PasswordStep;

// One connected client: who is signed in there, what it listens to, and its unfinished uploads. It answers
// its requests in order, so those that follow a password's check wait for it.
class CloudPeer {
public:
    CloudPeer(CloudService& service, std::unique_ptr<Link> link);

    const QString& user() const { return user_; }
    void send(const QJsonObject& message);
    // Lets go of everything that lasts only as long as the link.
    void hangUp();

private:
    void receive(const QByteArray& text);
    void handle(const QByteArray& text);
    // Sends what `answering` gives or refuses; nothing when the answer comes later.
    void reply(const QJsonObject& request, const std::function<std::optional<QJsonObject>()>& answering);
    std::optional<QJsonObject> answer(const QJsonObject& request);
    std::optional<QJsonObject> signInAfter(const QJsonObject& request, PasswordStep step);
    void resume();
    QJsonValue greet(const QJsonObject& request);
    QJsonValue signIn(const QString& user);
    void becomeUser(const QString& user);
    QJsonObject useTree(const QString& operation, const QJsonObject& request);
    void listen(const QJsonObject& request, bool children);
    void unlisten(int listener);
    QJsonValue putFile(const QJsonObject& request);
    QJsonValue getFile(const QJsonObject& request, bool addressOnly);

    CloudService& service_;
    std::unique_ptr<Link> link_;
    QString caller_;
    bool waiting_ = false;
    std::deque<QByteArray> queued_;
    QString user_;
    QString session_;
    QString pushToken_;
    std::map<int, int> listeners_; // the client's number, then the tree's
    std::map<QString, QByteArray> uploads_;
};

} // namespace zorvik::standin
