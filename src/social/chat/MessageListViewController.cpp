/*
 * Fills one inbox row from a chat record, with separate paths for groups and private chats. Name,
 * last message and unread count arrive on their own, and clearing the row stops the count and
 * forgets the chat.
 */
#include "social/chat/MessageListViewController.h"

#include "shell/ViewController.h"
#include "social/chat/ChatStore.h"
#include "social/frame/SocialNavigator.h"
#include "social/store/UserStore.h"

namespace zorvik {

void MessageListViewController::DisplayGroupMessage(const MessageGroupInfo& info) {
    MessageInfo = info;
    ChatStore& chats = services_.chats;
    const auto showLast =
        forThisRecord([this](const QString& text) { LastMessageLabel.text = text.left(120).simplified(); });
    if (info.Type == MessageType::Group) {
        FullNameLabel.text = info.ChatName;
        AvatarView.DisplayGroupChatAvatar();
        chats.GetLastMessageAtGroup(info.ChatID, showLast);
    } else {
        const QString partner = chats.GetTargetUserId(info);
        showPerson(partner, {});
        services_.users.GetUserFullName(
            partner, forThisRecord([this](const QString& name) { FullNameLabel.text = name; }));
        chats.GetLastMessageWithUser(partner, showLast);
    }
    unread_.follow(services_.cloud, chats.GetUnreadCountWithUserReferece(info.ChatID));
}

void MessageListViewController::NavigateToMessaning() {
    // A cleared row has no chat to open.
    if (!MessageInfo)
        return;
    services_.view.HideNavigationGroup();
    services_.navigator.ShowMessagingWith(*MessageInfo);
}

void MessageListViewController::clear() {
    PersonRow::clear();
    unread_.stop();
    LastMessageLabel.text = QString();
    MessageInfo.reset();
}

} // namespace zorvik
