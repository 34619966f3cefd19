#pragma once

#include "social/store/SocialStore.h"

namespace zorvik {

/// When each user was last active, by the server's clock.
class PresenceStore : public SocialStore {
public:
    using SocialStore::SocialStore;

    void UpdateUserActivity(OnResult<CallbackSetUserActivity> callback = {});
    void SendActivity() { UpdateUserActivity(); }
    /// The server's time, got by marking the signed-in user active and reading the mark back.
    void GetServerTimestamp(OnResult<CallbackGetServerTimestamp> callback);
    /// The same from a cloud function.
    void GetServerTime(OnResult<CallbackGetServerTimestamp> callback);
    /// Neither calls back for a user who has never been active.
    void GetUserLastActivity(const QString& userID, OnResult<CallbackGetUserActivity> callback);
    void GetActivity(const QString& userID, OnResult<QString> callback);
};

} // namespace zorvik
