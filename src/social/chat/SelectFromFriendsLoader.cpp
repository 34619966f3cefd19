/*
 * Fills the member picker page by page. LoadWindow stores the window type and the group, sets up
 * the controls and starts a list for the user or the group. requestPage then reads group members
 * or friends, and OnFriendsLoaded trims the result and binds the rows. The rows share
 * SelectedUsersIDs, so a pick outlives the row that made it.
 */
#include "social/chat/SelectFromFriendsLoader.h"

#include "platform/cloud/CloudClient.h"
#include "social/chat/ChatStore.h"
#include "social/chat/SelectUserViewController.h"
#include "social/store/FriendStore.h"

namespace zorvik {

using enum AddNewChatType;

SelectFromFriendsLoader::SelectFromFriendsLoader(SocialServices& services, QObject* parent)
    : PagedLoader(services.scheduler, parent), services_(services) {
    ScrollView.makePool<SelectUserViewController>(PoolSize, services, SelectedUsersIDs);
}

void SelectFromFriendsLoader::LoadWindow(AddNewChatType type, const MessageGroupInfo& group) {
    CurrentMessageGroup = group;
    CurrerntType = type;
    CheckUI();
    if (type == SHOW_CHAT_MEMBERS)
        LoadGroupUsers(group.ChatID);
    else
        LoadUserFriends(services_.cloud.userId());
}

void SelectFromFriendsLoader::CheckUI() {
    // Indexed by the value of AddNewChatType, so the order must follow the enum.
    constexpr const char* titles[] = {"Add new chat", "Add new members", "Members"};
    WindowTitle.text = titles[int(CurrerntType)];
    InputObject.SetActive(CurrerntType == ADD_NEW_CHAT);
    ApplyBtn.SetActive(CurrerntType != SHOW_CHAT_MEMBERS);
}

void SelectFromFriendsLoader::list(const QString& ownerId) {
    UserId = ownerId;
    OnSearch();
}

void SelectFromFriendsLoader::OnSearch() {
    ResetLoader();
    AutoLoadContent(true);
}

void SelectFromFriendsLoader::requestPage(const PageQuery& page) {
    UsersQuery query{
        page, forThisList([this, page](const UsersCallback& result) { OnFriendsLoaded(page, result); }),
        UserId};
    if (CurrerntType == SHOW_CHAT_MEMBERS)
        return services_.chats.GetGroupUsersAt(query);
    // Members are left out of the page, so enough is read to fill it even if all of them are in it.
    query.endIndex += int(CurrentMessageGroup.Users.size());
    // Only the query's copy of endIndex has grown: with 5 people in the group it reads 5 further,
    // while page keeps the limit that OnFriendsLoaded trims to.
    services_.friends.GetFriendsAt(query);
}

void SelectFromFriendsLoader::OnFriendsLoaded(const PageQuery& page, const UsersCallback& result) {
    QList<User> users = result.users;
    if (CurrerntType == ADD_NEW_MEMBERS)
        users.removeIf([this](const User& user) { return CurrentMessageGroup.Users.contains(user.UserID); });
    // The surplus goes from the front: of 23 users with a limit of 20, the first 3 are dropped.
    // The min is needed because last() must not be asked for more than the list holds.
    if (!page.forward) // such a page ends with its anchor
        users = users.last(std::min<qsizetype>(users.size(), page.limit()));
    showPage<SelectUserViewController>(users, &User::UserID,
                                       [this](SelectUserViewController& row, const User& user) {
                                           row.DisplayInfo(user, CurrerntType != SHOW_CHAT_MEMBERS);
                                       });
}

} // namespace zorvik
