/*
 * Ties the tabs, the counters and one shared loader together: the four tab handlers all go through
 * showTab, and follow makes the listener behind each count.
 */
#pragma once

#include "platform/cloud/CloudClient.h"
#include "social/people/UsersDataLoader.h"

#include <array>

namespace zorvik {

/// The people screen: four tabs over one list, and live counts on the first three.
class FriendsUIController : public SocialScreen {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    ZORVIK_CONTROL(Label, FriendsCountLabel)
    ZORVIK_CONTROL(Label, RequestCountLabel)
    ZORVIK_CONTROL(Label, PendingCountLabel)
    ZORVIK_CONTROL(Panel, SearchPanel, Shown::No)
    /// A `FriendsTabState`.
    ZORVIK_VALUE(int, CurrentTabState)
    ZORVIK_MEMBER(zorvik::UsersDataLoader, UserLoader)

public:
    FriendsUIController(SocialServices& services, QObject* parent);

    Q_INVOKABLE void OnFriends() { showTab(FriendsTabState::Friend); }
    Q_INVOKABLE void OnRequest() { showTab(FriendsTabState::Requested); }
    Q_INVOKABLE void OnPending() { showTab(FriendsTabState::Pending); }
    Q_INVOKABLE void OnSearch() { showTab(FriendsTabState::Search); }

protected:
    void onEnable(const Route&) override;
    void onDisable() override;

private:
    void showTab(FriendsTabState tab);
    // The listener keeps a reference to the label, so the label must outlive the returned handle.
    CloudListener follow(const CloudRef& counter, FriendsTabState list, Label& label);

    SocialServices& services_;
    // Filled on enable and emptied on disable. Declared last, so it is destroyed first, while the
    // labels and the loader its callbacks use still exist.
    std::array<CloudListener, 3> counters_;
};

} // namespace zorvik
