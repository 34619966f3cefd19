#pragma once

#include "platform/cloud/CloudClient.h"

namespace zorvik {

/// Holds the user that the social network treats as its own.
class ProfileController {
public:
    using OnName = std::function<void(const QString&)>;

    std::optional<CloudUser> CLOUD_USER;
    bool PROFILE_IMAGE_LOADED = false;
    /// Asks the social store for a user's full name; the social network sets it.
    std::function<void(const QString& userId, OnName)> lookUpFullName;

    /// Empty while nobody is signed in.
    QString userId() const { return CLOUD_USER ? CLOUD_USER->UserId : QString(); }
    bool IsLogined() const { return CLOUD_USER.has_value(); }
    bool IsMine(const QString& id) const { return CLOUD_USER && CLOUD_USER->UserId == id; }
    /// Answers at once when the name has been read before.
    void GetUserFullName(OnName callback);
    /// After the user's record got another name.
    void forgetFullName() { UserFullName.clear(); }
    void ClearUser();

private:
    QString UserFullName;
};

} // namespace zorvik
