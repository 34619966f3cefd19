#pragma once

#include "social/images/AvatarViewController.h"
#include "social/list/ScrollViewItem.h"
#include "social/store/OnlineStatusController.h"

namespace zorvik {

/// A row that shows somebody's name, picture and presence dot; drawn by PersonTile.qml.
class PersonRow : public ScrollViewItem {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    ZORVIK_CONTROL(Label, FullNameLabel)
    /// The presence dot.
    ZORVIK_CONTROL(Panel, OnlineImage, Shown::No)
    ZORVIK_VALUE(bool, online)
    ZORVIK_MEMBER(zorvik::AvatarViewController, AvatarView)

public:
    explicit PersonRow(SocialServices& services);

    const QString& userId() const { return AvatarView.userId(); }

    /// Does nothing on the signed-in user's own row.
    Q_INVOKABLE void ShowUserProfile();

protected:
    /// Loads the picture and starts the row's one presence poll.
    void showPerson(const QString& userId, const QString& fullName);
    void clear() override;

    SocialServices& services_;

private:
    OnlineStatusController OnlineController;
};

} // namespace zorvik
