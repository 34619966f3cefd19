#pragma once

#include "social/list/PersonRow.h"
#include "social/store/FriendStore.h"

namespace zorvik {

/// A person in a list, with the buttons that fit how they stand to the signed-in user. Drawn by UserTile.qml.
class UserViewController : public PersonRow {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    ZORVIK_CONTROL(Button, AddToFriendBtn, "Add", Shown::No)
    ZORVIK_CONTROL(Button, AcceptFriendBtn, "Accept", Shown::No)
    /// Turns down a request received, or withdraws one sent.
    ZORVIK_CONTROL(Button, DeclineFriendBtn, Shown::No)
    ZORVIK_CONTROL(Button, RemoveFriendBtn, "Remove friend", Shown::No)
    ZORVIK_CONTROL(Label, RelationLabel)

public:
    explicit UserViewController(SocialServices& services);

    void DisplayInfo(const User& user);
    /// Reads the relation anew.
    void DisplayButtons();

protected:
    void clear() override;

private:
    /// Shows the outcome of a change once it is made, if this row still shows the same person.
    OnResult<> showing(Relation outcome);
    void show(std::optional<Relation> relation);

    std::optional<Relation> relation_;
};

/// A relation in words; empty for a stranger.
QString describe(std::optional<Relation> relation);

} // namespace zorvik
