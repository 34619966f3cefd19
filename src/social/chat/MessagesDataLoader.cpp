/*
 * Runs the conversation screen from opening to leaving. LoadMessageGroup stores the chat in info_
 * and picks one of three setups, each of which opens the pages and sets the title; the private and
 * group ones also start a cloud listener. While the screen is open, signals from the pages mark
 * the chat read, and typed text or picked pictures go out through sender_. onDisable drops the
 * listeners and the chat, so the same object can serve the next conversation.
 */
#include "social/chat/MessagesDataLoader.h"

#include "platform/device/Device.h"
#include "shell/ProfileController.h"
#include "social/calls/CallController.h"
#include "social/chat/ChatStore.h"
#include "social/frame/SocialNavigator.h"
#include "social/model/Layout.h"
#include "social/store/UserStore.h"

namespace zorvik {

namespace {
// Each further typing event restarts this wait: events at 0 and 2 seconds keep the animation up
// until 5.
constexpr double TypingSeconds = 3;
}

MessagesDataLoader::MessagesDataLoader(SocialServices& services, CallController& calls, QObject* parent)
    : SocialScreen(services.scheduler, parent), AvatarView(services, this), pages(services, this),
      services_(services), calls_(calls), sender_(services),
      OnlineController(services.scheduler, services.presence, services.settings) {
    OnlineController.SetUpdateAction(
        [this] { ActivityLabel.text = OnlineController.GetStringLastActivity(); });
    GroupMenuBtn.onClick([this] { ShowGroupMenu(); });
    SendBtn.interactable = false;
    SendBtn.onClick([this] { sendTypedText(); });
    connect(&MessageInput, &Input::submitted, &SendBtn, &Button::click);
    connect(&MessageInput, &Input::edited, this, [this] { OnInputChanged(MessageInput.text); });
    connect(&MessageInput, &Input::textChanged, this,
            [this] { SendBtn.interactable = !MessageInput.text().trimmed().isEmpty(); });
    connect(&pages, &MessagePages::caughtUp, this, &MessagesDataLoader::markRead);
    connect(&pages, &MessagePages::appended, this, [this](const Message& message) {
        markRead();
        if (message.UserID == partner_)
            showTyping(false);
    });
}

void MessagesDataLoader::LoadMessageGroup(const MessageGroupInfo& chatInfo) {
    info_ = chatInfo;
    isComments = info_.Type == MessageType::Comments;
    isPrivate = info_.Type == MessageType::Messanging;
    if (isComments)
        LoadPostComments(info_.ChatID);
    else if (isPrivate)
        LoadUserMessages(services_.chats.GetTargetUserId(info_));
    else
        LoadGroupChat(info_.ChatID);
    markRead();
    // Every message carries the sender's name; with it at hand, sending waits for nothing.
    services_.profile.GetUserFullName([](const QString&) {});
}

void MessagesDataLoader::LoadUserMessages(const QString& userId) {
    partner_ = userId;
    pages.open(MessageType::Messanging, userId);
    AvatarView.LoadAvatar(userId);
    OnlineController.SetUser(userId);
    OnlineController.StartCheck();
    services_.users.GetUserFullName(userId,
                                    forThisVisit([this](const QString& name) { UsernameLabel.text = name; }));
    typing_ = services_.cloud.onValue(services_.chats.GetTypingMessageReferece(userId),
                                      [this](const CloudResult& event) { HandleMessageTyping(event); });
    // A private chat's menu holds only the call window, so the button goes when calls are turned
    // off.
    GroupMenuBtn.SetActive(services_.settings.EnableVideoAudioCalls);
}

void MessagesDataLoader::LoadGroupChat(const QString& groupId) {
    pages.open(MessageType::Group, groupId);
    AvatarView.DisplayGroupChatAvatar();
    UsernameLabel.text = info_.ChatName;
    OnNewMembersAdded(info_);
    // Whoever another member brings in must get this user's next message in their inbox too.
    groupRecord_ = services_.cloud.onValue(paths::chatInfo(groupId), [this](const CloudResult& event) {
        if (const auto info = ChatStore::readChatInfo(event))
            OnNewMembersAdded(*info);
    });
    GroupMenuBtn.SetActive(true);
}

void MessagesDataLoader::LoadPostComments(const QString& postId) {
    pages.open(MessageType::Comments, postId);
    UsernameLabel.text = "Comments";
    GroupMenuBtn.SetActive(false);
}

// markRead must run before info_ is emptied, as it takes the chat id from there. Emptying the two
// listeners keeps their events out of the next conversation. SkipFirstTyping goes back to false
// because the next private chat again starts with an old event.
void MessagesDataLoader::onDisable() {
    MessageInput.text = QString();
    markRead();
    pages.close();
    typing_ = {};
    groupRecord_ = {};
    OnlineController.stop();
    AvatarView.ClearData();
    UsernameLabel.text = ActivityLabel.text = QString();
    SkipFirstTyping = false;
    showTyping(false);
    HideGroupMenu();
    info_ = {};
    partner_.clear();
}

// Skips comments, and does nothing once no user is signed in, since onDisable calls it too.
void MessagesDataLoader::markRead() {
    if (!isComments && services_.cloud.currentUser())
        services_.chats.ClearUnreadMessagesWithUser(GetTargetID());
}

// Takes over only the member list, and only for the open chat; an update for another group is
// dropped. The new list decides who is notified of the next message, and alreadyShows checks
// senders against it.
void MessagesDataLoader::OnNewMembersAdded(const MessageGroupInfo& info) {
    if (info.ChatID != info_.ChatID)
        return;
    info_.Users = info.Users;
    ActivityLabel.text = QString("%1 Members").arg(info_.Users.size());
}

// While the list is paged back, a new message is not put on the screen, so its push still counts
// as news. A group push is matched by title, because MessageSender::notify titles it with the
// chat's name.
bool MessagesDataLoader::alreadyShows(const CloudMessage& notice) const {
    // A private chat's push is titled with the name that the sender gives itself, which may not be the one
    // that the title shows.
    if (!inSight() || !pages.WasReachEnd || !info_.Users.contains(notice.From))
        return false;
    return isPrivate ? notice.From == partner_ : notice.Title == UsernameLabel.text();
}

void MessagesDataLoader::OnInputChanged(const QString& text) {
    if (isPrivate)
        services_.chats.UpdateTypingMessage(partner_, text);
}

// The flag records that a first event was seen: exchange returns false for that one and true for
// later ones. A failed event stops at ok() and leaves the flag alone.
void MessagesDataLoader::HandleMessageTyping(const CloudResult& event) {
    // The first event is only what was typed before this screen opened.
    if (event.ok() && std::exchange(SkipFirstTyping, true))
        showTyping(true);
}

void MessagesDataLoader::showTyping(bool typing) {
    TypingAnimation.SetActive(typing);
    ActivityLabel.SetActive(!typing);
    typingRoutine_.cancel();
    if (typing)
        typingRoutine_ = after(TypingSeconds, [this] { showTyping(false); });
}

void MessagesDataLoader::sendTypedText() {
    const QString text = MessageInput.text().trimmed();
    MessageInput.edit({});
    pages.showNewest();
    // Text typed while the send was under way is kept: the unsent text returns only to an empty
    // input.
    const auto giveBack = forThisVisit([this, text] {
        if (MessageInput.text().isEmpty())
            MessageInput.text = text;
    });
    // The toast does not depend on the visit, while giveBack does and so is made before sending.
    sender_.sendText(text, info_, [this, giveBack](bool stored) {
        if (stored)
            return;
        services_.device.showToast("Your message was not sent");
        giveBack();
    });
}

void MessagesDataLoader::AddImageFromGallery() {
    pickImage(MediaSource::GalleryPicture);
}

void MessagesDataLoader::AddImageFromCamera() {
    pickImage(MediaSource::CameraPicture);
}

// info_ is read when the picker answers, so forThisVisit has to keep a late answer out of the next
// conversation. An empty path leaves the list where it is.
void MessagesDataLoader::pickImage(MediaSource source) {
    services_.device.pickMedia(source, {}, forThisVisit([this](const QString& path) {
                                   if (!path.isEmpty())
                                       pages.showNewest();
                                   sender_.OnImagePicked(path, info_);
                               }));
}

// The chat id doubles as the call id. partner_ is filled by then, because ShowGroupMenu opens the
// call window for a private chat only.
void MessagesDataLoader::call(CallType type) {
    HideGroupMenu();
    CallObject offer;
    offer.CallID = GetTargetID();
    offer.UserID = services_.cloud.userId();
    offer.TargetID = partner_;
    offer.CallType = type;
    calls_.place(offer);
}

void MessagesDataLoader::ShowGroupMenu() {
    CallWindow.SetActive(isPrivate);
    GroupMenuWindow.SetActive(info_.Type == MessageType::Group);
}

void MessagesDataLoader::HideGroupMenu() {
    CallWindow.SetActive(false);
    GroupMenuWindow.SetActive(false);
}

void MessagesDataLoader::OnShowMembers() {
    HideGroupMenu();
    services_.navigator.ShowChatMembers(info_);
}

void MessagesDataLoader::OnAddMembers() {
    HideGroupMenu();
    services_.navigator.ShowAddNewChatMembers(info_);
}

void MessagesDataLoader::OnLeaveGroup() {
    HideGroupMenu();
    if (!info_.Users.contains(services_.cloud.userId()))
        return;
    // Built before the request so that it is tied to this visit: a late answer still removes the
    // group from the message list, but does not close another conversation.
    const auto leaveScreen = forThisVisit([this] { services_.navigator.HideUserMessanging(); });
    services_.chats.leaveGroup(GetTargetID(), guard([this, leaveScreen](const ChatInfoMessage& result) {
                                   if (!result.IsSuccess)
                                       return services_.device.showToast("Could not leave the group");
                                   services_.chats.RemoveFromMessageList(result.Info);
                                   leaveScreen();
                               }));
}

} // namespace zorvik
