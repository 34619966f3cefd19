/*
 * Carries the game's avatar over to the social cloud, one address at a time. A call to follow, or
 * a later profile change, compares the game's address with the one stored in the user's record; if
 * they differ, the picture is downloaded, uploaded in two sizes, and its address stored last.
 * copy_ ties the steps together: moving it on cuts off the answers of an earlier run.
 */
#include "social/store/GameAvatar.h"

#include "platform/engine/Log.h"
#include "platform/media/Pictures.h"
#include "session/StaticValues.h"
#include "social/model/Layout.h"
#include "social/store/UserStore.h"

namespace zorvik {
namespace {

// Made from one another, largest first, as the profile screen's own upload makes them.
const QList<ImageSize> copiedSizes{ImageSize::Size_512, ImageSize::Size_256};

CloudRef copiedAddress(const QString& userId) {
    return paths::user(userId).child("ImageUrl");
}

} // namespace

GameAvatar::GameAvatar(const SocialHost& host, const StaticValues& values, UserStore& users)
    : SocialStore(host), values_(values), users_(users) {
    connect(&values, &StaticValues::profileChanged, this, [this] {
        if (following_)
            follow();
    });
}

void GameAvatar::follow() {
    following_ = true;
    // The game's avatar is an address once the backend has it; a picture as text is still on its way there.
    const QString address = values_.avatarPicUrl;
    // Skips an address that is already copied or on its way, so repeated signals do not start the
    // same copy twice.
    if (!address.startsWith("http") || address == copied_ || address == copying_)
        return;
    copying_ = address;
    copy_.next();
    cloud_.get(copiedAddress(me()), copy_.wrap([this, address](const CloudResult& stored) {
        // The record may know the address from an earlier run. If it cannot be read, the picture
        // is copied again.
        if (stored.ok() && stored.text() == address) {
            copied_ = address;
            return copying_.clear();
        }
        copy(address);
    }));
}

void GameAvatar::stop() {
    following_ = false;
    copy_.next();
    copied_.clear();
    copying_.clear();
}

void GameAvatar::copy(const QString& address) {
    const auto failed = [this](const QString& why) {
        host_.log.warning("The game's avatar did not reach the social network: " + why);
        // With copying_ empty and copied_ unchanged, the next follow tries this address again.
        copying_.clear();
    };
    downloadPicture(
        host_.http, address, copy_.wrap([this, address, failed](const QImage& picture, const QString& error) {
            if (picture.isNull())
                return failed(error);
            users_.UploadAvatarSizes(picture, copiedSizes, copy_.wrap([this, address, failed](bool stored) {
                if (!stored)
                    return failed("the upload failed");
                // Written after the upload succeeded; stored sooner, it would make a failed copy
                // look finished.
                cloud_.set(copiedAddress(me()), address);
                copied_ = address;
                copying_.clear();
                emit copied();
            }));
        }));
}

} // namespace zorvik
