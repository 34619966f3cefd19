#pragma once

#include "platform/cloud/CloudClient.h"
#include "social/frame/SocialServices.h"
#include "social/list/ScrollViewController.h"
#include "social/model/Requests.h"

namespace zorvik {

/// The stretch of a conversation that the list holds. At the end it grows with every new message; paged back,
/// it stays put and only remembers where the end is now.
class MessagePages : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    ZORVIK_MEMBER(zorvik::ScrollViewController, ScrollView)
    ZORVIK_VALUE(bool, WasReachEnd, true)

public:
    static constexpr int PoolSize = 30;
    static constexpr int AutoLoadCount = 3;

    explicit MessagePages(SocialServices& services, QObject* parent = nullptr);

    /// `id` is the partner of a private chat, the chat id of a group or the key of a post.
    void open(MessageType type, const QString& id);
    void close();
    /// Returns to the newest message, however far back the list is.
    Q_INVOKABLE void showNewest();

    void AutoLoadContent(bool forward);
    /// The messages shown, oldest first.
    QList<Message> messages() const;

signals:
    /// A live message was put on the screen.
    void appended(const zorvik::Message& message);
    /// The user has paged forward to the newest message.
    void caughtUp();

private:
    void LoadContent(int startIndex, int endIndex, bool forward);
    void OnMessagesLoaded(const MessagesCallback& page);
    void HandleMessageAdded(const CloudResult& event);
    void show(const QList<Message>& messages, bool forward);
    void listen();
    QString keyAt(int index) const;
    QString bottomKey() const { return keyAt(ScrollView.shownCount() - 1); }

    SocialServices& services_;
    MessageType MessangingType = MessageType::Messanging;
    QString loadedID;
    QString LastMessageKey; // the newest message known
    CloudListener newMessages_;
    Epoch visit_;
};

} // namespace zorvik
