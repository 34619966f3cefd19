#pragma once

#include "social/frame/SocialServices.h"
#include "social/list/PagedLoader.h"
#include "social/model/Requests.h"

namespace zorvik {

/// The member picker: the user's friends to choose from, or the members of a group.
class SelectFromFriendsLoader : public PagedLoader {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    ZORVIK_CONTROL(Label, WindowTitle)
    ZORVIK_CONTROL(Panel, InputObject)
    ZORVIK_CONTROL(Button, ApplyBtn)
    ZORVIK_VALUE(QStringList, SelectedUsersIDs)

public:
    static constexpr int PoolSize = 20;

    explicit SelectFromFriendsLoader(SocialServices& services, QObject* parent = nullptr);

    /// `group` is empty for a new one.
    void LoadWindow(AddNewChatType type, const MessageGroupInfo& group);
    void LoadGroupUsers(const QString& groupId) { list(groupId); }
    void LoadUserFriends(const QString& userId) { list(userId); }
    /// Starts over from the top.
    void OnSearch();

    AddNewChatType GetWindowType() const { return CurrerntType; }
    const MessageGroupInfo& GetCurrrentMessageGroup() const { return CurrentMessageGroup; }

protected:
    void requestPage(const PageQuery& page) override;

private:
    void CheckUI();
    void list(const QString& ownerId);
    void OnFriendsLoaded(const PageQuery& page, const UsersCallback& result);

    SocialServices& services_;
    QString UserId;
    AddNewChatType CurrerntType = AddNewChatType::ADD_NEW_CHAT;
    MessageGroupInfo CurrentMessageGroup;
};

} // namespace zorvik
