#pragma once

#include "social/images/AvatarViewController.h"
#include "social/list/ScrollViewItem.h"

#include <QSizeF>

namespace zorvik {

/// One message or comment in its bubble; drawn by MessageBubble.qml.
class MessageViewController : public ScrollViewItem {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    ZORVIK_CONTROL(Label, UserNameText)
    ZORVIK_CONTROL(Label, DateText)
    ZORVIK_CONTROL(Label, BodyText)
    ZORVIK_CONTROL(Picture, ContentImage, Shown::No)
    /// The picture's area, known before the picture is, so that the list does not jump when it arrives.
    ZORVIK_VALUE(QSizeF, ContentRect)
    ZORVIK_VALUE(bool, isMine)
    ZORVIK_MEMBER(zorvik::AvatarViewController, AvatarView)

public:
    static constexpr qreal MaxContentWidth = 240;

    explicit MessageViewController(SocialServices& services);

    void LoadMedia(const Message& msg);
    const Message& message() const { return CurrentMessage; }

protected:
    void clear() override;

private:
    void LoadContent();

    SocialServices& services_;
    Message CurrentMessage;
};

} // namespace zorvik
