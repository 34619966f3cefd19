#pragma once

#include "social/store/SocialStore.h"

namespace zorvik {

/// User records, avatars and push messages.
class UserStore : public SocialStore {
public:
    using SocialStore::SocialStore;

    /// Calls back only when the user has a name.
    void GetUserFullName(const QString& userID, OnResult<QString> callback);
    /// An empty record when there is none to be read.
    void GetUserData(const QString& userID, OnResult<User> callback);
    void SetUserData(const User& user, OnResult<SetUserDataMessage> callback);
    /// The readable records of `ids`, in that order.
    void GetUsers(const QStringList& ids, OnResult<QList<User>> callback);
    /// Everybody else whose first name, last name or full name begins with `search`, or whose number it is.
    void SearchUsers(const UsersQuery& query, const QString& search);

    void UploadAvatar(const UploadImageRequest& request, OnResult<UploadImageCallBack> callback);
    /// Stores `picture` as the signed-in user's avatar in each of `sizes`, one after the other, each made
    /// from the one before; true when all of them were stored.
    void UploadAvatarSizes(QImage picture, QList<ImageSize> sizes, OnResult<bool> done);
    void GetProfileImage(const GetProfileImageRequest& request, OnResult<GetProfileImageCallback> callback);
    void GetProfileImageUrl(const GetProfileImageRequest& request,
                            OnResult<GetProfileImageCallback> callback);

    void SendPushNotification(const NotificationMessage& message);
    void GetUserDeviceTokes(const QString& userId, OnResult<QStringList> callback);
};

} // namespace zorvik
