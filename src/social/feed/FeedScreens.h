#pragma once

#include "social/feed/FeedsDataLoader.h"
#include "social/frame/SocialScreen.h"

namespace zorvik {

/// A tab that is one list of posts.
class FeedScreen : public SocialScreen {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    ZORVIK_MEMBER(zorvik::FeedsDataLoader, loader)
    ZORVIK_CONTROL(Button, RefreshFeed, "Refresh")

public:
    FeedScreen(SocialServices& services, FeedDataType type, QObject* parent);

protected:
    void onEnable(const Route&) override { loader.LoadUserContent(); }
    void onDisable() override { loader.close(); }
};

/// The menu of a post.
class FeedPopupViewController : public SocialScreen {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")

public:
    FeedPopupViewController(SocialServices& services, QObject* parent);

    Q_INVOKABLE void OnDeletePost();
    Q_INVOKABLE void HideWindows();

protected:
    void onEnable(const Route& route) override { CurrentAction = route.action; }
    void onDisable() override { CurrentAction = nullptr; }

private:
    SocialNavigator& navigator_;
    std::function<void(FeedPopupAction)> CurrentAction;
};

/// Shows a picture or a video's frame before it is posted, and takes its text. Leaving it any other way than
/// by `StartPost` cancels the post.
class FeedPreviewController : public SocialScreen {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    ZORVIK_CONTROL(Picture, PreviewImage)
    ZORVIK_CONTROL(Input, CaptionInput)

public:
    FeedPreviewController(SocialServices& services, QObject* parent);

    Q_INVOKABLE void StartPost();
    Q_INVOKABLE void CancelPost();

protected:
    void onEnable(const Route& route) override { DisplayPreview(route.preview); }
    void onDisable() override;

private:
    void DisplayPreview(std::shared_ptr<FeedPreviewRequest> request);

    SocialNavigator& navigator_;
    std::shared_ptr<FeedPreviewRequest> CurrentRequest;
};

} // namespace zorvik
