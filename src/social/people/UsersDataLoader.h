#pragma once

#include "social/people/FriendsListLoader.h"

namespace zorvik {

/// The people list: the signed-in user's friends, requests received, requests sent, or the hits of a search.
class UsersDataLoader : public FriendsListLoader {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    ZORVIK_CONTROL(Input, SearchInput)

public:
    UsersDataLoader(SocialServices& services, QObject* parent);

    void showTab(FriendsTabState tab);
    void OnSearch();
    /// Somebody has joined or left one of the user's three lists.
    void listChanged(FriendsTabState list);
    void ResetLoader() override;

protected:
    void requestPage(const PageQuery& page) override;

private:
    void search(const PageQuery& page, QStringList spellings);

    QList<User> hits_;
    Task typingPause_;
};

} // namespace zorvik
