/*
 * Turns requests for user records, avatars and push messages into cloud calls and passes the
 * answers to the caller's callback. Records that are read go through readUser(), which evens out
 * their format, and avatar files are addressed through avatarPath(). Answers that need the store
 * itself are wrapped in guard(), while the others capture only the callback and plain values.
 * Where a record's id matters to the caller, it is taken from the cloud key and not from the
 * record's content.
 */
#include "social/store/UserStore.h"

#include "platform/engine/Log.h"
#include "platform/media/Pictures.h"
#include "shell/AppSettings.h"
#include "social/feed/PostGeometry.h"
#include "social/model/Layout.h"

#include <QSet>

namespace zorvik {

namespace {

// 4 << 20 is 4,194,304 bytes, the limit given to the cloud for one avatar download.
constexpr qint64 maxAvatarBytes = 4 << 20;
// The cloud hands out one page of people to a search.
constexpr int maxFound = 50;

json::Parsed<User> readUser(const QJsonValue& value) {
    // Anything but an object goes unchanged to fromValue(), which decides what to make of it; only
    // an object has the field to convert.
    if (!value.isObject())
        return json::fromValue<User>(value);
    // The record has the last activity as text, but the heartbeat writes a number.
    QJsonObject record = value.toObject();
    // CloudResult serves here only for its text() conversion, so text and number end up in the
    // same form.
    record[AppSettings::UserActivityKey] = CloudResult{.value = value[AppSettings::UserActivityKey]}.text();
    return json::fromValue<User>(record);
}

// An id that is no key might lead to another folder; no file has the empty path.
QString avatarPath(const QString& userId, ImageSize size) {
    return CloudRef::isKey(userId) ? paths::avatarFile(userId, size) : QString();
}

} // namespace

void UserStore::GetUserFullName(const QString& userID, OnResult<QString> callback) {
    readText(paths::fullName(userID), std::move(callback));
}

void UserStore::GetUserData(const QString& userID, OnResult<User> callback) {
    // A failed read and an unreadable record both reach the caller as a default User; only the log
    // tells them apart.
    cloud_.get(paths::user(userID), guard([this, callback](const CloudResult& result) {
                   const json::Parsed<User> user = readUser(result.value);
                   host_.log.info(user ? "callback task IsCompleted"
                                       : "catch callback task IsCompleted" + result.error + user.error);
                   if (callback)
                       callback(user.record.value_or(User{}));
               }));
}

void UserStore::SetUserData(const User& user, OnResult<SetUserDataMessage> callback) {
    // The id is copied into the callback because `user` is a reference and may be gone when the
    // answer comes. Cancelling is reported with a message of its own, apart from the other errors.
    cloud_.set(paths::user(user.UserID), json::toValue(user),
               [callback, id = user.UserID](const CloudResult& result) {
                   if (result.ok())
                       callback({.IsSuccess = true, .UserID = id});
                   else if (result.error == cloudError::cancelled)
                       callback({.ErrorMessage = "Set user data was canceled"});
                   else
                       callback({.ErrorMessage = "Set User Data encountered an error: " + result.error});
               });
}

void UserStore::GetUsers(const QStringList& ids, OnResult<QList<User>> callback) {
    QList<CloudRef> records;
    for (const QString& id : ids)
        records << paths::user(id);
    // Unreadable records are skipped, so the list can be shorter than `ids` and positions need not
    // match. Callers should pair users with ids by UserID, which is set from the record's key.
    cloud_.getAll(records, [callback](const QList<CloudResult>& results) {
        QList<User> users;
        for (const CloudResult& result : results) {
            if (const json::Parsed<User> user = readUser(result.value)) {
                users << *user;
                users.last().UserID = result.key;
            }
        }
        callback(users);
    });
}

void UserStore::SearchUsers(const UsersQuery& query, const QString& search) {
    QList<CloudRef> searches;
    // One prefix search for each name field: U+F8FF sorts after ordinary letters, so "An" up to
    // "An" plus that character takes in "Anna" but not "Bo". An empty search spans practically all
    // names, yet must be kept from the number search below, as all_of() holds for empty text.
    for (const char* child :
         {AppSettings::UserFirstNameKey, AppSettings::UserLastNameKey, AppSettings::UserFullNameKey})
        searches << paths::users()
                        .orderByChild(child)
                        .startAt(search)
                        .endAt(search + QChar(0xF8FF))
                        .limitToFirst(maxFound);
    // Nobody is found by a part of their number, which would hand out the numbers of others.
    if (!search.isEmpty() && std::ranges::all_of(search, [](QChar c) { return c.isDigit(); }))
        searches << paths::users().orderByChild(AppSettings::UserPhoneKey).equalTo(search);

    cloud_.getAll(searches, guard([this, query](const QList<CloudResult>& results) {
                      // The set starts with the two ids that must not appear and then takes each
                      // person found, so somebody who matches by both first name and full name is
                      // listed once, at the first hit.
                      QSet<QString> leftOut{query.indexKey, me()};
                      QList<User> users;
                      for (const CloudResult& result : results) {
                          for (const auto& [key, value] : result.children()) {
                              const json::Parsed<User> user = readUser(value);
                              // An unreadable record is passed over without marking its key.
                              if (!user || leftOut.contains(key))
                                  continue;
                              leftOut << key;
                              users << *user;
                              // Its owner writes the record, and could pass for somebody else by the id in
                              // it.
                              users.last().UserID = key;
                          }
                      }
                      if (!query.forward)
                          std::ranges::reverse(users);
                      query.callback({users, query.forward, true, query.RequestID});
                  }));
}

void UserStore::UploadAvatar(const UploadImageRequest& request, OnResult<UploadImageCallBack> callback) {
    cloud_.putFile(avatarPath(request.OwnerId, request.Size), request.ImageBytes,
                   [callback](const CloudResult& result) {
                       callback({true, result.ok()});
                   });
}

// Works through `sizes` by calling itself: each round takes the first size, uploads it and, once
// that is answered, goes on with the rest. Since each picture is made from the one before, sizes
// should run from large to small; detail lost in one round is gone in the next.
void UserStore::UploadAvatarSizes(QImage picture, QList<ImageSize> sizes, OnResult<bool> done) {
    // Both ends of the recursion: no sizes left means that all were stored, and a picture that is
    // null from the start reports false.
    if (sizes.isEmpty() || picture.isNull())
        return done(!picture.isNull());
    const ImageSize size = sizes.takeFirst();
    picture = ResizeTexture(picture, size);
    UploadAvatar({encodeJpeg(picture, host_.settings.UploadImageQuality), me(), size},
                 guard([this, picture, sizes, done](const UploadImageCallBack& upload) {
                     if (!upload.IsSuccess)
                         return done(false);
                     UploadAvatarSizes(picture, sizes, done);
                 }));
}

void UserStore::GetProfileImage(const GetProfileImageRequest& request,
                                OnResult<GetProfileImageCallback> callback) {
    cloud_.getFile(avatarPath(request.Id, request.Size), maxAvatarBytes,
                   [callback](const CloudResult& result, const QByteArray& bytes) {
                       callback({result.ok(), bytes});
                   });
}

void UserStore::GetProfileImageUrl(const GetProfileImageRequest& request,
                                   OnResult<GetProfileImageCallback> callback) {
    // Only the address is fetched, so the field for the bytes stays empty.
    cloud_.getFileUrl(avatarPath(request.Id, request.Size), [callback](const CloudResult& result) {
        callback({result.ok(), {}, result.text()});
    });
}

void UserStore::SendPushNotification(const NotificationMessage& message) {
    // No callback is passed, so the caller does not learn whether the message went out.
    cloud_.call("SendFCM", {{"_userId", message.UserId}, {"_title", message.Title}, {"_body", message.Body}});
}

void UserStore::GetUserDeviceTokes(const QString& userId, OnResult<QStringList> callback) {
    cloud_.get(paths::deviceTokens(userId), [callback](const CloudResult& result) {
        // The tokens are the keys of the folder and their values are ignored. Without any token
        // the callback is not called, so nothing may wait for it.
        if (result.exists())
            callback(result.value.toObject().keys());
    });
}

} // namespace zorvik
