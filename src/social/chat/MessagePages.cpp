/*
 * Shows a window onto a conversation or a comment list, using a limited pool of rows. Opening
 * reads the newest page, and only then does a listener start for what follows it. Scrolling loads
 * pages next to the rows shown, anchored by message key. LastMessageKey is the newest key known
 * and WasReachEnd tells whether the bottom row has it, which decides if a live message may be
 * appended.
 */
#include "social/chat/MessagePages.h"

#include "social/chat/ChatStore.h"
#include "social/chat/MessageViewController.h"

namespace zorvik {

namespace {

// Both members must address the same list, because the listener continues where the page ended.
struct Source {
    CloudRef (ChatStore::*list)(const QString&) const;
    void (ChatStore::*readPage)(const MessagesQuery&);
};

Source sourceOf(MessageType type) {
    if (type == MessageType::Messanging)
        return {&ChatStore::GetMessageReferece, &ChatStore::GetMessagesAt};
    if (type == MessageType::Comments)
        return {&ChatStore::GetPostCommentsReferece, &ChatStore::GetCommentsAt};
    return {&ChatStore::GetGroupChatReferece, &ChatStore::GetGroupMessagesAt};
}

} // namespace

MessagePages::MessagePages(SocialServices& services, QObject* parent)
    : QObject(parent), ScrollView(this), services_(services) {
    ScrollView.Direction = ScrollViewController::ContentDirection::BottomToTop;
    ScrollView.makePool<MessageViewController>(PoolSize, services);
    connect(&ScrollView, &ScrollViewController::pageWanted, this, &MessagePages::AutoLoadContent);
}

void MessagePages::open(MessageType type, const QString& id) {
    close();
    MessangingType = type;
    loadedID = id;
    LoadContent(0, PoolSize, true);
}

// Dropping the listener also marks the next answer as a first page, since OnMessagesLoaded tells
// it by the inactive listener. An empty view counts as being at the end.
void MessagePages::close() {
    visit_.next();
    newMessages_ = {};
    LastMessageKey.clear();
    WasReachEnd = true;
    ScrollView.HideAllScrollItems();
    ScrollView.ResetSroll();
    ScrollView.UnblockScroll();
}

// When newer messages lie below the rows, the list is opened afresh instead of paging all the way
// down.
void MessagePages::showNewest() {
    if (WasReachEnd)
        return ScrollView.ScrollToBottom();
    open(MessangingType, loadedID);
    emit caughtUp();
}

void MessagePages::AutoLoadContent(bool forward) {
    if (!forward)
        LoadContent(0, AutoLoadCount, false);
    else if (!WasReachEnd)
        LoadContent(PoolSize, PoolSize + AutoLoadCount, true);
}

QList<Message> MessagePages::messages() const {
    QList<Message> shown;
    for (const MessageViewController* row : ScrollView.shownRows<MessageViewController>())
        shown << row->message();
    return shown;
}

// An index outside the rows, such as -1 for a first page, gives an empty key and so no anchor.
QString MessagePages::keyAt(int index) const {
    const MessageViewController* row = ScrollView.shownRows<MessageViewController>().value(index);
    return row ? row->message().Key : QString();
}

void MessagePages::LoadContent(int startIndex, int endIndex, bool forward) {
    // A forward page continues after the row before startIndex, a backward page before the row at
    // startIndex, the top one.
    const int anchorRow = forward ? startIndex - 1 : startIndex;
    const QString anchor = keyAt(anchorRow);
    const auto answered = visit_.wrap([this, anchorRow, anchor](const MessagesCallback& page) {
        // A live message may have pushed the anchor out meanwhile; the page would then leave a gap.
        OnMessagesLoaded(keyAt(anchorRow) == anchor ? page : MessagesCallback());
    });
    // Scrolling stays blocked until the answer. Even a page dropped for a moved anchor goes
    // through OnMessagesLoaded as an empty one, which releases it.
    ScrollView.BlockScroll();
    (services_.chats.*
     sourceOf(MessangingType).readPage)({{startIndex, endIndex, forward, anchor}, answered, loadedID});
}

void MessagePages::OnMessagesLoaded(const MessagesCallback& page) {
    const bool isFirstPage = !newMessages_.active();
    show(page.messages, page.forward);
    ScrollView.UnblockScroll();
    if (isFirstPage) {
        ScrollView.ForceScrollToBottom();
        // Must follow show(), which sets the LastMessageKey that the listener starts from.
        listen();
    } else if (page.forward && WasReachEnd) {
        emit caughtUp();
    }
}

void MessagePages::show(const QList<Message>& messages, bool forward) {
    const QList<ScrollViewItem*> rows = ScrollView.PushItem(int(messages.size()), forward);
    for (int i = 0; i < rows.size(); ++i)
        static_cast<MessageViewController*>(rows[i])->LoadMedia(messages[i]);
    if (!forward)
        ScrollView.UpdateScrollViewPosition(rows);
    // Older rows can push the newest out of the pool. If the newest known key is k9 and the bottom
    // row is now k5, k9 is kept and WasReachEnd turns false until forward pages reach it.
    LastMessageKey = std::max(LastMessageKey, bottomKey());
    WasReachEnd = LastMessageKey == bottomKey();
}

void MessagePages::listen() {
    // Starting at the newest message shown leaves no gap after the page. Without one the page was empty or
    // failed, and the listener's first batch stands in for it.
    const CloudRef list = (services_.chats.*sourceOf(MessangingType).list)(loadedID);
    newMessages_ = services_.cloud.onChildAdded(
        LastMessageKey.isEmpty() ? list.limitToLast(PoolSize) : list.startAt(LastMessageKey),
        [this](const CloudResult& event) { HandleMessageAdded(event); });
}

void MessagePages::HandleMessageAdded(const CloudResult& event) {
    const std::optional<Message> message = ChatStore::readMessage(event.key, event.value);
    // The listener's range includes the message it starts from, so that one comes again and is
    // dropped here.
    if (!message || message->Key <= LastMessageKey)
        return;
    // The key is noted even when the message is not shown. Appending it below a gap would hide the
    // messages between, so forward pages bring it in later.
    LastMessageKey = message->Key;
    if (!WasReachEnd)
        return;
    show({*message}, true);
    ScrollView.ScrollToBottom();
    emit appended(*message);
}

} // namespace zorvik
