/*
 * Declares the tab bar, whose buttons all lead to one private `choose`, and which tells the rest
 * of the shell through signals whether the home screen, the settings or another tab was opened.
 */
#pragma once

#include "social/frame/Badge.h"
#include "social/frame/SocialServices.h"

namespace zorvik {

/// The tab bar and its three live badges.
class NavigationController : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    /// The position of the chosen tab on the bar.
    ZORVIK_VALUE(int, highlight)
    ZORVIK_CONTROL(Label, UnreadCountLabel)
    ZORVIK_CONTROL(Label, FriendFeedCountLabel)
    ZORVIK_CONTROL(Label, FriendCountLabel)

public:
    // The values index the table of tabs in the source file, so their order must match it.
    enum class NavigationTab { Profile, WorldNews, FriendsNews, Friends, Messanging, Setting, Home };

    explicit NavigationController(SocialServices& services, QObject* parent = nullptr);

    // Set by every choice, `Home` included.
    NavigationTab CurrentTab = NavigationTab::Profile;

    Q_INVOKABLE void ShowUserProfile() { choose(NavigationTab::Profile); }
    Q_INVOKABLE void ShowAllNews() { choose(NavigationTab::WorldNews); }
    Q_INVOKABLE void ShowFriendsNews() { choose(NavigationTab::FriendsNews); }
    Q_INVOKABLE void ShowHomePage() { choose(NavigationTab::Home); }
    Q_INVOKABLE void ShowFriends() { choose(NavigationTab::Friends); }
    Q_INVOKABLE void ShowMessanging() { choose(NavigationTab::Messanging); }
    Q_INVOKABLE void ShowSetting() { choose(NavigationTab::Setting); }
    // Repeats the whole choice, with its navigation and signal. Before any choice it opens the
    // profile.
    void ShowLastTab() { choose(CurrentTab); }

    void AddListeners();
    void RemoveListeners();

signals:
    void OnDeActivateHomeScreen();
    void OnActivateHomeScreen();
    void OnActivateSettingsScreen();

private:
    void choose(NavigationTab tab);

    SocialServices& services_;
    // A badge writes to its label as soon as it is constructed, so the labels have to stay
    // declared above the badges.
    Badge unread_{UnreadCountLabel};
    Badge friendFeeds_{FriendFeedCountLabel};
    Badge friendRequests_{FriendCountLabel};
    // True while the badges follow their counters, which keeps `AddListeners` from doing so twice.
    bool enableListener = false;
};

} // namespace zorvik
