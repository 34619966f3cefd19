/*
 * Shows one person with a toggle and writes each change of it into the selection shared with the
 * other rows.
 */
#include "social/chat/SelectUserViewController.h"

namespace zorvik {

SelectUserViewController::SelectUserViewController(SocialServices& services,
                                                   Observable<QStringList>& selection)
    : PersonRow(services), selection_(selection) {
    connect(&SelectToggle, &Toggle::toggled, this, &SelectUserViewController::OnToggleValueChange);
}

void SelectUserViewController::DisplayInfo(const User& user, bool selectable) {
    showPerson(user.UserID, user.FullName);
    SelectToggle.SetActive(selectable);
    SelectToggle.isOn = selection_().contains(user.UserID);
}

void SelectUserViewController::OnToggleValueChange(bool on) {
    // Works on a copy and assigns once. Removing the id first keeps it from appearing twice.
    QStringList picked = selection_;
    picked.removeAll(userId());
    if (on)
        picked << userId();
    selection_ = picked;
}

} // namespace zorvik
