/*
 * Keeps the open screens as a stack of visits and brings the screen objects in line with it. Each
 * change edits the stack, unloads the visits that go and ends in `settle`, which enables the top
 * screen if needed and announces what is in sight. Each screen id has one screen object, shared by
 * all visits to it, so at most one of them is loaded at a time.
 */
#include "social/frame/SocialNavigator.h"

#include "social/chat/ChatStore.h"

#include <algorithm>
#include <utility>

namespace zorvik {

bool SocialNavigator::isNavigationPanel() const {
    for (auto visit = stack_.rbegin(); visit != stack_.rend(); ++visit) {
        const ScreenId id = visit->route.screen;
        // A popup does not decide by itself: the screen beneath it does. Over a conversation the
        // panel stays hidden, over a list of posts it stays shown. An empty stack gives false.
        if (id != ScreenId::FeedPopup)
            return id != ScreenId::Conversation && id != ScreenId::GroupWindow && id != ScreenId::FeedPreview;
    }
    return false;
}

void SocialNavigator::ShowMessagingWith(const QString& id) {
    const MessageGroupInfo chat = chats_.privateChat(id);
    // The chat is registered before its screen opens.
    chats_.CheckAndAddNewChatInfo(chat);
    ShowMessagingWith(chat);
}

void SocialNavigator::ShowPostComments(const QString& id) {
    MessageGroupInfo comments;
    // The given id serves directly as the id of the comments chat.
    comments.ChatID = id;
    comments.Type = MessageType::Comments;
    ShowMessagingWith(comments);
}

void SocialNavigator::ShowAddNewChatMembers(const MessageGroupInfo& group) {
    push({.screen = ScreenId::GroupWindow, .group = group, .mode = AddNewChatType::ADD_NEW_MEMBERS});
}

void SocialNavigator::ShowChatMembers(const MessageGroupInfo& group) {
    push({.screen = ScreenId::GroupWindow, .group = group, .mode = AddNewChatType::SHOW_CHAT_MEMBERS});
}

void SocialNavigator::ShowFeedPreview(std::shared_ptr<FeedPreviewRequest> request) {
    push({.screen = ScreenId::FeedPreview, .preview = std::move(request)});
}

void SocialNavigator::ShowFeedPopup(std::function<void(FeedPopupAction)> action) {
    push({.screen = ScreenId::FeedPopup, .action = std::move(action)});
}

void SocialNavigator::hide(ScreenId id) {
    // Searches from the top, so if a screen was visited twice, the latest visit is the one
    // removed.
    for (qsizetype i = stack_.size() - 1; i >= 0; --i) {
        if (stack_[i].route.screen != id)
            continue;
        // Taken off the stack before unloading, so code run by `onDisable` no longer finds this
        // visit there.
        Visit visit = stack_.takeAt(i);
        unload(visit);
        settle();
        return;
    }
}

void SocialNavigator::hideAll() {
    // The stack is emptied first, then the visits are unloaded from the top down.
    QList<Visit> visits = std::exchange(stack_, {});
    std::for_each(visits.rbegin(), visits.rend(), [this](Visit& visit) { unload(visit); });
    settle();
}

bool SocialNavigator::back() {
    // The last remaining screen is not closed this way; false tells the caller that nothing was
    // done.
    if (stack_.size() < 2)
        return false;
    hide(stack_.last().route.screen);
    return true;
}

void SocialNavigator::showTab(ScreenId id) {
    // The new tab is in place before the others go, so the network as a whole stays open throughout.
    QList<Visit> visits = std::exchange(stack_, {Visit{{id}}});
    std::for_each(visits.rbegin(), visits.rend(), [this](Visit& visit) { unload(visit); });
    settle();
}

void SocialNavigator::push(Route route) {
    if (!isOpen())
        return; // a late answer, after the user has gone home
    // A screen that is already open further down is lent to the new visit, and reloaded on the way back.
    for (Visit& visit : stack_) {
        if (visit.route.screen == route.screen)
            unload(visit);
    }
    stack_.append({std::move(route)});
    settle();
}

void SocialNavigator::unload(Visit& visit) {
    SocialScreen* screen = screens_.value(visit.route.screen);
    // Clearing the flag first makes a second unload of the same visit do nothing, so `onDisable`
    // answers each `onEnable` only once.
    if (!std::exchange(visit.loaded, false) || !screen)
        return;
    screen->active_ = screen->inSight_ = false;
    screen->visit_.next();
    screen->stopAll();
    screen->onDisable();
    emit screen->stateChanged();
}

void SocialNavigator::settle() {
    QList<ScreenId> inSight;
    if (isOpen()) {
        // A copy, because `onEnable` receives it and may itself change the stack.
        const Route top = stack_.last().route;
        inSight << top.screen;
        // The screen under a popup still counts as in sight.
        if (top.screen == ScreenId::FeedPopup && stack_.size() > 1)
            inSight << stack_[stack_.size() - 2].route.screen;
        // The flag is set before `onEnable`, so a nested `settle` does not enable the screen
        // twice. If no screen is registered for the id, the flag stays false and a later call
        // tries again.
        if (SocialScreen* screen = screens_.value(top.screen);
            screen && !std::exchange(stack_.last().loaded, true)) {
            screen->active_ = true;
            screen->onEnable(top);
        }
    }
    // Screens further down only go out of sight here; they stay loaded, and returning to them does
    // not enable them again.
    for (auto [id, screen] : screens_.asKeyValueRange()) {
        if (const bool now = inSight.contains(id); std::exchange(screen->inSight_, now) != now)
            emit screen->stateChanged();
    }
    emit changed();
}

} // namespace zorvik
