#pragma once

#include "platform/net/Link.h"

#include <QJsonObject>

#include <map>

namespace zorvik::standin {

class CloudService;

// One connected client: who is signed in there, what it listens to, and its unfinished uploads.
class CloudPeer {
public:
    CloudPeer(CloudService& service, std::unique_ptr<Link> link);

    const QString& user() const { return user_; }
    void send(const QJsonObject& message);
    // Lets go of everything that lasts only as long as the link.
    void hangUp();

private:
    void receive(const QByteArray& text);
    QJsonObject answer(const QJsonObject& request);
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
    QString user_;
    QString session_;
    QString pushToken_;
    std::map<int, int> listeners_; // the client's number, then the tree's
    std::map<QString, QByteArray> uploads_;
};

} // namespace zorvik::standin
