#pragma once

#include "platform/cloud/CloudClient.h"
#include "social/frame/SocialScreen.h"
#include "social/frame/SocialServices.h"
#include "social/list/PagedLoader.h"

namespace zorvik {

/// Pages through the user's chats, the most recently active first. Chats without a readable record are left
/// out. The anchors are the keys of the inbox entries.
class MessageListLoader : public PagedLoader {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")

public:
    static constexpr int PoolSize = 20;

    explicit MessageListLoader(SocialServices& services, QObject* parent = nullptr);

    void ResetLoader() override;
    /// Events and answers keep their order, so a first page yet to come holds whatever has been announced.
    bool awaitsFirstPage() const { return MessageWasLoaded; }

protected:
    void requestPage(const PageQuery& page) override;

private:
    struct Entry {
        QString key;
        MessageGroupInfo chat;
    };

    void OnListLoaded(const PageQuery& page, const MessageListCallback& result);
    void show(const PageQuery& page);

    SocialServices& services_;
    QList<Entry> entries_; // all that have been read; any change to the inbox reloads it from the top
    QString lastRead_;
    bool MessageWasLoaded = false;
};

/// The inbox screen. It reloads whenever a chat moves to the top.
class InboxScreen : public SocialScreen {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    ZORVIK_MEMBER(zorvik::MessageListLoader, loader)

public:
    explicit InboxScreen(SocialServices& services, QObject* parent = nullptr);

    void ResetListeners();
    /// Stops listening for a second, then starts over.
    void OnReload();

protected:
    void onEnable(const Route&) override {}

private:
    void AddListeners();
    void RemoveListeners() { newest_ = {}; }
    void HandleMessageAdded(const CloudResult& event);

    SocialServices& services_;
    CloudListener newest_;
};

} // namespace zorvik
