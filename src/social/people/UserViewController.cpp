#include "social/people/UserViewController.h"

#include "shell/ProfileController.h"

namespace zorvik {

QString describe(std::optional<Relation> relation) {
    return relation == Relation::Friend            ? "Friend"
           : relation == Relation::RequestReceived ? "Sent you a request"
           : relation == Relation::RequestSent     ? "Request sent"
                                                   : "";
}

UserViewController::UserViewController(SocialServices& services) : PersonRow(services) {
    AddToFriendBtn.onClick([this] { apply(&FriendStore::AddToFriends, Relation::RequestSent); });
    AcceptFriendBtn.onClick([this] { apply(&FriendStore::AcceptFriend, Relation::Friend); });
    RemoveFriendBtn.onClick([this] { apply(&FriendStore::RemoveFromFriend, Relation::Stranger); });
    DeclineFriendBtn.onClick([this] {
        const bool mine = relation_ == Relation::RequestSent;
        apply(mine ? &FriendStore::CancelPendingFromFriend : &FriendStore::declineRequest,
              Relation::Stranger);
    });
}

void UserViewController::DisplayInfo(const User& user) {
    showPerson(user.UserID, user.FullName);
    DisplayButtons();
}

void UserViewController::DisplayButtons() {
    if (services_.profile.IsMine(userId()))
        RelationLabel.text = "You";
    else
        services_.friends.relationTo(userId(),
                                     forThisRecord([this](const auto& relation) { show(relation); }));
}

void UserViewController::clear() {
    PersonRow::clear();
    show(std::nullopt);
}

void UserViewController::apply(Change change, Relation outcome) {
    (services_.friends.*change)(userId(), forThisRecord([this, outcome] { show(outcome); }));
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
