/*
 * Turns page requests of the list into queries to the post store and shows the answers in pooled
 * rows. `LoaderType` picks the query, and `open_` decides whether a reset is followed by a new
 * load, so opening, closing, refreshing and removing a post all go through `ResetLoader`.
 */
#include "social/feed/FeedsDataLoader.h"

#include "shell/ProfileController.h"
#include "social/feed/FeedViewController.h"
#include "social/store/FeedStore.h"

namespace zorvik {

FeedsDataLoader::FeedsDataLoader(SocialServices& services, FeedDataType type, QObject* parent)
    : PagedLoader(services.scheduler, parent), services_(services), LoaderType(type) {
    ScrollView.makePool<FeedViewController>(poolSize, services);
    // The rows are looked up among the view's children, so the pool has to be made first.
    for (const auto* row : ScrollView.findChildren<FeedViewController*>())
        connect(row, &FeedViewController::postRemoved, this, &FeedsDataLoader::ResetLoader);
}

void FeedsDataLoader::LoadUserContent(const QString& userId) {
    CurrentUserID = userId;
    open_ = true;
    ResetLoader();
}

void FeedsDataLoader::close() {
    // Cleared before the reset, which would otherwise start loading again.
    open_ = false;
    ResetLoader();
}

void FeedsDataLoader::ResetLoader() {
    PagedLoader::ResetLoader();
    if (open_)
        AutoLoadContent(true);
}

QString FeedsDataLoader::GetUserID() const {
    // Kinds other than `User` use the signed-in user's id, whatever was passed to
    // `LoadUserContent`.
    return LoaderType == FeedDataType::User ? CurrentUserID : services_.profile.userId();
}

// A page is shown in the order of its dates, which authors in other time zones make differ from that of its
// keys.
QString FeedsDataLoader::anchorOf(const PageQuery& page) const {
    if (page.indexKey.isEmpty())
        return {};
    // Forward takes the smallest key of the last 12 loaded: with 30 loaded, those at 18 to 29;
    // with 5, all five. Backward takes the largest key of the page that starts at `startIndex`.
    return page.forward
               ? std::ranges::min(keys().mid(std::max(loaded() - poolSize, 0), std::min(loaded(), poolSize)))
               : std::ranges::max(keys().mid(page.startIndex, page.limit()));
}

void FeedsDataLoader::requestPage(const PageQuery& page) {
    FeedQuery query{page, forThisList([this](const FeedCallback& answer) { OnFeedsLoaded(answer); }),
                    GetUserID()};
    query.indexKey = anchorOf(page);
    if (LoaderType == FeedDataType::World)
        services_.feed.GetWorldFeedsAt(query);
    else if (LoaderType == FeedDataType::Friend)
        services_.feed.GetFriendsFeedsAt(query);
    else
        services_.feed.GetFeedsAt(query);
}

void FeedsDataLoader::OnFeedsLoaded(const FeedCallback& answer) {
    showPage<FeedViewController>(answer.feeds, &Feed::Key, &FeedViewController::LoadMedia);
}

} // namespace zorvik
