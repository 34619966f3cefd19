#pragma once

#include "social/list/PersonRow.h"

namespace zorvik {

/// A friend who can be picked for a group, or a member of one.
class SelectUserViewController : public PersonRow {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    ZORVIK_CONTROL(Toggle, SelectToggle)

public:
    /// `selection` holds the picked ids in the order of picking; all rows of a window share it.
    SelectUserViewController(SocialServices& services, Observable<QStringList>& selection);

    void DisplayInfo(const User& user, bool selectable);

private:
    void OnToggleValueChange(bool on);

    Observable<QStringList>& selection_;
};

} // namespace zorvik
