#pragma once

#include "social/frame/SocialServices.h"
#include "social/list/PagedLoader.h"
#include "social/model/Requests.h"

namespace zorvik {

enum class FeedDataType { Friend = 0, Profile = 1, World = 2, User = 3 };

/// Pages one list of posts, newest first: the friends' posts, everybody's, or a wall.
class FeedsDataLoader : public PagedLoader {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")

public:
    static constexpr int poolSize = 12;

    FeedsDataLoader(SocialServices& services, FeedDataType type, QObject* parent);

    /// Starts showing the list; only the kind `User` needs the owner of the wall.
    void LoadUserContent(const QString& userId = {});
    void close();
    /// Loads again from the top, unless the list is closed.
    void ResetLoader() override;
    QString GetUserID() const;

protected:
    void requestPage(const PageQuery& page) override;

private:
    void OnFeedsLoaded(const FeedCallback& answer);
    QString anchorOf(const PageQuery& page) const;

    SocialServices& services_;
    const FeedDataType LoaderType;
    QString CurrentUserID;
    bool open_ = false;
};

} // namespace zorvik
