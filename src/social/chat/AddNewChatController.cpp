/*
 * Turns the name field and the friends chosen in the picker into a new group, or into extra
 * members of an existing one. The window type that the picker took from the route decides which of
 * the two a press on the apply button means. Each write turns the loading state on and ends in a
 * callback that turns it off, and on success the chat is pushed to its members' inboxes.
 */
#include "social/chat/AddNewChatController.h"

#include "platform/cloud/CloudClient.h"
#include "platform/engine/Log.h"
#include "platform/engine/Random.h"
#include "shell/ViewController.h"
#include "social/chat/ChatStore.h"
#include "social/frame/SocialNavigator.h"

namespace zorvik {

namespace {
constexpr char Incomplete[] = "Not all fields are filled";
}

AddNewChatController::AddNewChatController(SocialServices& services, QObject* parent)
    : SocialScreen(services.scheduler, parent), picker(services, this), services_(services) {
    picker.ApplyBtn.onClick([this] { ApplyChanges(); });
    // Submitting the name goes through the button, so both ways in share ApplyChanges and its
    // loading check.
    connect(&ChatNameInput, &Input::submitted, &picker.ApplyBtn, &Button::click);
}

void AddNewChatController::onEnable(const Route& route) {
    ClearWindows();
    picker.LoadWindow(route.mode, route.group);
}

void AddNewChatController::ClearWindows() {
    picker.SelectedUsersIDs = QStringList();
    ChatNameInput.text = QString();
}

void AddNewChatController::ApplyChanges() {
    if (services_.view.isLoading())
        return; // the last press is still being written
    if (picker.GetWindowType() == AddNewChatType::ADD_NEW_CHAT)
        AddNewGroupChat();
    else if (picker.GetWindowType() == AddNewChatType::ADD_NEW_MEMBERS)
        AddNewMembers();
}

void AddNewChatController::CloseAddWindow() {
    services_.log.info("CloseWindow");
    services_.navigator.HideAddNEwChat();
}

// The group gets a fresh guid as its id, and the signed-in user is added to the chosen friends as
// a member. A name made of spaces alone counts as empty.
void AddNewChatController::AddNewGroupChat() {
    if (ChatNameInput.text().trimmed().isEmpty() || picker.SelectedUsersIDs().isEmpty())
        return showError(Incomplete);
    services_.view.ShowLoading();
    const MessageGroupInfo group{services_.random.guid(), ChatNameInput.text,
                                 picker.SelectedUsersIDs() + QStringList{services_.cloud.userId()},
                                 MessageType::Group};
    services_.chats.AddOrUpdateChatInfo(
        group, guard([this](const ChatInfoMessage& result) { OnNewChatAdded(result); }));
}

void AddNewChatController::OnNewChatAdded(const ChatInfoMessage& result) {
    services_.view.HideLoading();
    // On failure the window stays open with its input, so the user can press again.
    if (!result.IsSuccess)
        return showError("Failed to add new chat");
    // The inbox entries follow the stored record, because the inbox list leaves out a chat whose
    // record it cannot read.
    services_.chats.UpdateMessagesList(result.Info);
    services_.navigator.ShowMessagingWith(result.Info);
    services_.navigator.HideAddNEwChat();
}

void AddNewChatController::AddNewMembers() {
    if (picker.SelectedUsersIDs().isEmpty())
        return showError(Incomplete);
    services_.view.ShowLoading();
    services_.chats.addMembers(picker.GetCurrrentMessageGroup().ChatID, picker.SelectedUsersIDs,
                               guard([this](const ChatInfoMessage& result) { NewMembersAdded(result); }));
}

void AddNewChatController::NewMembersAdded(const ChatInfoMessage& result) {
    if (result.IsSuccess) {
        // The record holds old and new members alike, so the chat moves up for all of them.
        services_.chats.UpdateMessagesList(result.Info);
        emit OnNewMembersAdded(result.Info);
    }
    services_.view.HideLoading();
    services_.navigator.HideAddNEwChat();
}

void AddNewChatController::showError(const QString& text) {
    services_.view.ShowPopupMessage({"Error", text});
}

} // namespace zorvik
