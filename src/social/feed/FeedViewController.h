#pragma once

#include "social/feed/PostVideo.h"
#include "social/frame/Badge.h"
#include "social/images/AvatarViewController.h"
#include "social/list/ScrollViewItem.h"

namespace zorvik {

/// One pooled row of a feed: a post with its author, media, likes and comments. Drawn by PostCard.qml.
class FeedViewController : public ScrollViewItem {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    ZORVIK_CONTROL(Label, ProfileUseeNameLabel)
    ZORVIK_CONTROL(Label, DateBody)
    ZORVIK_CONTROL(Label, TextBody)
    ZORVIK_CONTROL(Picture, ImageBody, Shown::No)
    ZORVIK_CONTROL(Label, LikesCountBody)
    ZORVIK_CONTROL(Label, CommentsCountBody)
    /// The height of the picture or video per unit of width.
    ZORVIK_VALUE(double, mediaRatio)
    ZORVIK_VALUE(bool, IsPostLiked)
    ZORVIK_MEMBER(zorvik::AvatarViewController, AvatarView)
    ZORVIK_MEMBER(zorvik::PostVideo, video)

public:
    explicit FeedViewController(SocialServices& services);

    void LoadMedia(const Feed& feed);
    bool IsMine() const;
    const QString& GetFeedKey() const { return LoadedFeed.Key; }

    Q_INVOKABLE void ClickLike();
    Q_INVOKABLE void ClickComments();
    Q_INVOKABLE void ShowUserProfile();
    Q_INVOKABLE void ShowAdditionalMenu();

signals:
    void postRemoved();

protected:
    void clear() override;

private:
    void LoadUserData();
    void LoadGraphic(Picture& body);
    void readLikeState();
    void removePost();

    SocialServices& services_;
    Feed LoadedFeed;
    bool CanLikePost = false;
    Badge likes_{LikesCountBody};
    Badge comments_{CommentsCountBody};
};

} // namespace zorvik
