/*
 * Fills the people list either from one of the user's friend lists, which the base class pages
 * through, or from a search. A search asks the store for several spellings one after another,
 * gathers the hits in hits_ and then serves every page from there. ResetLoader must empty hits_
 * before a new search, since requestPage takes a filled hits_ as the answer to the current one.
 */
#include "social/people/UsersDataLoader.h"

#include "shell/ProfileController.h"
#include "social/people/UserViewController.h"
#include "social/store/UserStore.h"

namespace zorvik {

namespace {

constexpr double typingPause = 0.3;

QString capitalised(const QString& name) {
    QStringList words = name.toLower().split(' ');
    for (QString& word : words)
        word = word.left(1).toUpper() + word.mid(1);
    return words.join(' ');
}

} // namespace

UsersDataLoader::UsersDataLoader(SocialServices& services, QObject* parent)
    : FriendsListLoader(services, parent) {
    connect(&SearchInput, &Input::submitted, this, &UsersDataLoader::OnSearch);
    connect(&SearchInput, &Input::edited, this, [this] {
        // Each edit drops the pause before it, so the search starts 0.3 seconds after the last
        // keystroke.
        typingPause_.cancel();
        typingPause_ = after(typingPause, [this] { OnSearch(); });
    });
}

void UsersDataLoader::showTab(FriendsTabState tab) {
    SearchInput.text = QString();
    LoadUserFriends(services_.profile.userId(), tab);
}

void UsersDataLoader::OnSearch() {
    LoadUserFriends(UserId, FriendsTabState::Search);
}

void UsersDataLoader::listChanged(FriendsTabState list) {
    // The list on screen is loaded again; a change to another one can alter just the buttons of
    // the rows shown.
    if (list == list_)
        return showTab(list);
    for (UserViewController* row : ScrollView.shownRows<UserViewController>())
        row->DisplayButtons();
}

void UsersDataLoader::ResetLoader() {
    typingPause_.cancel();
    hits_ = {};
    FriendsListLoader::ResetLoader();
}

void UsersDataLoader::requestPage(const PageQuery& page) {
    const QString text = SearchInput.text().simplified();
    if (list_ != FriendsTabState::Search)
        FriendsListLoader::requestPage(page);
    else if (hits_.isEmpty() && !text.isEmpty())
        search(page, {text, capitalised(text), text.toLower()}); // the store minds the case; people do not
    else
        OnFriendsLoaded(slice(hits_, page));
}

void UsersDataLoader::search(const PageQuery& page, QStringList spellings) {
    if (spellings.isEmpty())
        return OnFriendsLoaded(slice(hits_, page));
    const QString text = spellings.takeFirst();
    // Skips repeated spellings: "anna" gives anna, Anna, anna, and the last is removed here.
    spellings.removeAll(text);
    const auto found = forThisList([this, page, spellings](const UsersCallback& answer) {
        // Copied before this answer is added, so users are compared with the hits of earlier
        // spellings.
        const QList<User> earlier = hits_;
        for (const User& user : answer.users) {
            if (std::ranges::count(earlier, user.UserID, &User::UserID) == 0)
                hits_ << user;
        }
        search(page, spellings);
    });
    services_.users.SearchUsers({page, found}, text);
}

} // namespace zorvik
