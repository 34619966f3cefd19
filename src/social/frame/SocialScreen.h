#pragma once

#include "platform/engine/Component.h"
#include "social/model/Epoch.h"
#include "social/model/Requests.h"

#include <QtQml/qqmlregistration.h>

#include <memory>

namespace zorvik {

enum class ScreenId {
    // The tabs
    MyProfile,
    WorldNews,
    FriendsNews,
    People,
    Inbox,
    Settings,
    // Opened over them
    AnotherProfile,
    UserFriends,
    Conversation,
    GroupWindow,
    FeedPreview,
    FeedPopup,
};

/// A screen and what it is to show.
struct Route {
    ScreenId screen;
    QString userId = {};                                ///< AnotherProfile, UserFriends
    MessageGroupInfo group = {};                        ///< Conversation, GroupWindow
    AddNewChatType mode = AddNewChatType::ADD_NEW_CHAT; ///< GroupWindow
    std::shared_ptr<FeedPreviewRequest> preview = {};   ///< FeedPreview
    std::function<void(FeedPopupAction)> action = {};   ///< FeedPopup
};

/// One screen of the social network, drawn by a SocialPage in SocialView.qml. It stays open, scroll position
/// and all, while others cover it.
class SocialScreen : public Component {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Screens belong to Social")
    Q_PROPERTY(bool active READ active NOTIFY stateChanged)
    Q_PROPERTY(bool inSight READ inSight NOTIFY stateChanged)

public:
    using Component::Component;

    bool active() const { return active_; }
    /// Open and not covered by another screen.
    bool inSight() const { return inSight_; }

signals:
    void stateChanged();

protected:
    /// Calls to the two alternate. Closing also stops the screen's timed work.
    virtual void onEnable(const Route& route) = 0;
    virtual void onDisable() {}

    /// Like `guard`, and also drops the answer once the screen has been closed or opened anew.
    template <class Callback>
    auto forThisVisit(Callback callback) {
        return visit_.wrap(std::move(callback));
    }

private:
    friend class SocialNavigator;
    Epoch visit_;
    bool active_ = false;
    bool inSight_ = false;
};

} // namespace zorvik
