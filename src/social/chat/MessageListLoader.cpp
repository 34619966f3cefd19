/*
 * Builds the inbox in two reads, first a page of entry keys with chat ids, then the chat records
 * behind them. What has been read stays in memory and serves later pages, and further reads
 * continue after the last key. The screen listens to the newest entry and restarts the loader from
 * the top when another one arrives.
 */
#include "social/chat/MessageListLoader.h"

#include "social/chat/ChatStore.h"
#include "social/chat/MessageListViewController.h"
#include "social/model/Layout.h"

namespace zorvik {

MessageListLoader::MessageListLoader(SocialServices& services, QObject* parent)
    : PagedLoader(services.scheduler, parent), services_(services) {
    ScrollView.makePool<MessageListViewController>(PoolSize, services);
}

void MessageListLoader::ResetLoader() {
    PagedLoader::ResetLoader();
    entries_.clear();
    lastRead_.clear();
    MessageWasLoaded = false;
}

// Backward pages and those already covered come from memory. Otherwise only the missing tail is
// read: with 20 entries held and a page ending at 30, the query runs from 20 to 30 after
// lastRead_.
void MessageListLoader::requestPage(const PageQuery& page) {
    if (!page.forward || entries_.size() >= page.endIndex)
        return show(page);
    // True only while the very first page is awaited, since later reads have a last key.
    MessageWasLoaded = lastRead_.isEmpty();
    const PageQuery missing{int(entries_.size()), page.endIndex, true, lastRead_};
    const auto answered =
        forThisList([this, page](const MessageListCallback& result) { OnListLoaded(page, result); });
    services_.chats.GetMessageListAt({missing, answered, services_.cloud.userId()});
}

void MessageListLoader::OnListLoaded(const PageQuery& page, const MessageListCallback& result) {
    // The list has been read by now, so a chat announced from here on may be absent from it and
    // must cause a reload.
    MessageWasLoaded = false;
    // No further entries means the end of the inbox, which also ends the recursion below.
    if (result.usersIds.isEmpty())
        return show(page);
    QList<CloudRef> records;
    for (const QString& chatId : result.usersIds)
        records << paths::chatInfo(chatId);
    services_.cloud.getAll(records, forThisList([this, page, result](const QList<CloudResult>& reads) {
                               for (int i = 0; i < reads.size(); ++i) {
                                   const auto chat = ChatStore::readChatInfo(reads[i]);
                                   // A private chat needs a partner to show, so one without is
                                   // left out.
                                   if (chat && (chat->Type == MessageType::Group ||
                                                !services_.chats.GetTargetUserId(*chat).isEmpty()))
                                       entries_.append({result.entryKeys[i], *chat});
                               }
                               // Moves past left-out entries too, or the next read would fetch
                               // them again. If 3 of 20 records are unreadable, 17 are kept and
                               // the repeated request looks for the rest after this key.
                               lastRead_ = result.entryKeys.last();
                               requestPage(page);
                           }));
}

void MessageListLoader::show(const PageQuery& page) {
    showPage<MessageListViewController>(
        slice(entries_, page), &Entry::key,
        [](MessageListViewController& row, const Entry& entry) { row.DisplayGroupMessage(entry.chat); });
}

InboxScreen::InboxScreen(SocialServices& services, QObject* parent)
    : SocialScreen(services.scheduler, parent), loader(services, this), services_(services) {
    // Under an open conversation every message would reload it unseen, so it only lives while in sight.
    connect(this, &SocialScreen::stateChanged, this, &InboxScreen::ResetListeners);
}

// Removing the listener first keeps its events away from the emptied loader. Out of sight, the
// screen stays empty and silent.
void InboxScreen::ResetListeners() {
    RemoveListeners();
    loader.ResetLoader();
    if (inSight())
        AddListeners();
}

void InboxScreen::OnReload() {
    RemoveListeners();
    // Going through ResetListeners checks again whether the screen is still in sight after the
    // wait.
    after(1, [this] { ResetListeners(); });
}

void InboxScreen::AddListeners() {
    const CloudRef newest = services_.chats.GetMessageListReferece().limitToLast(1);
    // Listening starts before the first page is requested, so no chat can slip in between the two.
    newest_ =
        services_.cloud.onChildAdded(newest, [this](const CloudResult& event) { HandleMessageAdded(event); });
    loader.AutoLoadContent(true);
}

void InboxScreen::HandleMessageAdded(const CloudResult& event) {
    // The listener also reports the entry that is already newest. While the first page is awaited,
    // that page will hold it, so no reload is needed.
    if (!event.ok() || loader.awaitsFirstPage())
        return;
    loader.ResetLoader();
    loader.AutoLoadContent(true);
}

} // namespace zorvik
