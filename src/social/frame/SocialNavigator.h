#pragma once

#include "social/frame/SocialScreen.h"

#include <QMap>

namespace zorvik {

class ChatStore;

/// Opens and closes the social screens: a tab at the bottom of a stack, and what was opened from it on top.
class SocialNavigator : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The navigator belongs to Social")
    Q_PROPERTY(bool open READ isOpen NOTIFY changed)
    Q_PROPERTY(bool navigationPanel READ isNavigationPanel NOTIFY changed)

public:
    SocialNavigator(ChatStore& chats, QObject* parent) : QObject(parent), chats_(chats) {}

    void attach(ScreenId id, SocialScreen& screen) { screens_[id] = &screen; }

    bool isOpen() const { return !stack_.isEmpty(); }
    /// Whether the tab bar shows. Screens that need the bottom edge, such as a conversation, cover it.
    bool isNavigationPanel() const;

    void ShowUserProfile() { showTab(ScreenId::MyProfile); }
    void ShowWorldNews() { showTab(ScreenId::WorldNews); }
    void ShowFriendsNews() { showTab(ScreenId::FriendsNews); }
    void ShowFriendsList() { showTab(ScreenId::People); }
    void ShowMessageList() { showTab(ScreenId::Inbox); }
    void ShowSettings() { showTab(ScreenId::Settings); }

    void ShowAnotherUserProfile(const QString& id) { push({ScreenId::AnotherProfile, id}); }
    void ShowUserFriend(const QString& id) { push({ScreenId::UserFriends, id}); }
    void ShowMessagingWith(const MessageGroupInfo& group) { push({ScreenId::Conversation, {}, group}); }
    /// The private chat with that user.
    void ShowMessagingWith(const QString& id);
    void ShowPostComments(const QString& id);
    Q_INVOKABLE void ShowAddNewChat() { push({ScreenId::GroupWindow}); }
    void ShowAddNewChatMembers(const MessageGroupInfo& group);
    void ShowChatMembers(const MessageGroupInfo& group);
    void ShowFeedPreview(std::shared_ptr<FeedPreviewRequest> request);
    void ShowFeedPopup(std::function<void(FeedPopupAction)> action);

    void HideUserMessanging() { hide(ScreenId::Conversation); }
    void HideAddNEwChat() { hide(ScreenId::GroupWindow); }
    void HideFeedPreview() { hide(ScreenId::FeedPreview); }
    void HideFeedPopup() { hide(ScreenId::FeedPopup); }
    void hide(ScreenId id);
    void hideAll();

    /// Closes the top screen; false on a tab, which has nothing under it.
    Q_INVOKABLE bool back();

signals:
    void changed();

private:
    struct Visit {
        Route route;
        bool loaded = false; // the screen holds this visit's content
    };

    void showTab(ScreenId id);
    void push(Route route);
    void unload(Visit& visit);
    void settle();

    ChatStore& chats_;
    QMap<ScreenId, SocialScreen*> screens_;
    QList<Visit> stack_;
};

} // namespace zorvik
