/*
 * Shows one person and keeps the buttons matched to the relation. The store's reading, the outcome
 * of a button press and the reset of the row all go through show, which alone sets relation_.
 * Answers are wrapped for the present record, so a late one can't mark the next person in the row.
 */
#include "social/people/UserViewController.h"

#include "shell/ProfileController.h"

namespace zorvik {

// An empty optional, for a relation not known yet, matches no case and gives the same empty text
// as a stranger.
QString describe(std::optional<Relation> relation) {
    return relation == Relation::Friend            ? "Friend"
           : relation == Relation::RequestReceived ? "Sent you a request"
           : relation == Relation::RequestSent     ? "Request sent"
                                                   : "";
}

UserViewController::UserViewController(SocialServices& services) : PersonRow(services) {
    AddToFriendBtn.onClick(
        [this] { services_.friends.AddToFriends(userId(), showing(Relation::RequestSent)); });
    AcceptFriendBtn.onClick([this] { services_.friends.AcceptFriend(userId(), showing(Relation::Friend)); });
    RemoveFriendBtn.onClick(
        [this] { services_.friends.RemoveFromFriend(userId(), showing(Relation::Stranger)); });
    DeclineFriendBtn.onClick([this] {
        // Decided at the click from relation_, which is the reason show stores it.
        if (relation_ == Relation::RequestSent)
            services_.friends.CancelPendingFromFriend(userId(), showing(Relation::Stranger));
        else
            services_.friends.declineRequest(userId(), showing(Relation::Stranger));
    });
}

void UserViewController::DisplayInfo(const User& user) {
    showPerson(user.UserID, user.FullName);
    DisplayButtons();
}

void UserViewController::DisplayButtons() {
    // One's own row asks for no relation, so its buttons stay hidden as clear left them.
    if (services_.profile.IsMine(userId()))
        RelationLabel.text = "You";
    else
        services_.friends.relationTo(userId(),
                                     forThisRecord([this](const auto& relation) { show(relation); }));
}

void UserViewController::clear() {
    PersonRow::clear();
    // Hides all four buttons, so none can act on the next person before that relation is read.
    show(std::nullopt);
}

OnResult<> UserViewController::showing(Relation outcome) {
    // Wrapped at the moment of the click, which ties the outcome to the person shown then.
    return forThisRecord([this, outcome] { show(outcome); });
}

void UserViewController::show(std::optional<Relation> relation) {
    relation_ = relation;
    RelationLabel.text = describe(relation);
    AddToFriendBtn.SetActive(relation == Relation::Stranger);
    AcceptFriendBtn.SetActive(relation == Relation::RequestReceived);
    DeclineFriendBtn.SetActive(relation == Relation::RequestReceived || relation == Relation::RequestSent);
    DeclineFriendBtn.text = relation == Relation::RequestSent ? "Cancel" : "Decline";
    RemoveFriendBtn.SetActive(relation == Relation::Friend);
}

} // namespace zorvik
