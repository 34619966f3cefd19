/*
 * Records and reads when users were last active, as times set by the server. GetServerTimestamp
 * depends on UpdateUserActivity: it writes the signed-in user's mark and reads it back, so asking
 * for the time also marks that user active. The other reads leave the marks alone.
 */
#include "social/store/PresenceStore.h"

#include "platform/engine/Log.h"
#include "social/model/Layout.h"

namespace zorvik {

namespace {

CallbackGetServerTimestamp timeIn(const CloudResult& result) {
    return {result.ok(), result.error, result.text()};
}

} // namespace

void PresenceStore::UpdateUserActivity(OnResult<CallbackSetUserActivity> callback) {
    cloud_.set(paths::lastActivity(me()), serverTimestamp(), [callback](const CloudResult& result) {
        if (callback)
            callback({result.ok(), result.error});
    });
}

void PresenceStore::GetServerTimestamp(OnResult<CallbackGetServerTimestamp> callback) {
    // The read has to wait for the write, or it could return the previous mark instead of the
    // present time.
    UpdateUserActivity(guard([this, callback](const CallbackSetUserActivity& written) {
        // A failed write still answers, with an empty result, so the caller is not left waiting.
        if (!written.IsSuccess)
            return callback({});
        cloud_.get(paths::lastActivity(me()), guard([this, callback](const CloudResult& result) {
                       if (result.ok())
                           host_.log.info("task.Result.Value " + result.text());
                       callback(timeIn(result));
                   }));
    }));
}

void PresenceStore::GetServerTime(OnResult<CallbackGetServerTimestamp> callback) {
    cloud_.call("GetServerTimeStamp", {}, guard([this, callback](const CloudResult& result) {
                    host_.log.info((result.ok() ? "time " : "not get time ") + result.text());
                    if (callback)
                        callback(timeIn(result));
                }));
}

void PresenceStore::GetUserLastActivity(const QString& userID, OnResult<CallbackGetUserActivity> callback) {
    cloud_.get(paths::lastActivity(userID), [callback](const CloudResult& result) {
        // A failure is passed on, but a successful read that finds no mark stays silent.
        if (result.exists() || !result.ok())
            callback(timeIn(result));
    });
}

void PresenceStore::GetActivity(const QString& userID, OnResult<QString> callback) {
    // Unlike GetUserLastActivity, this drops failures and empty text alike and hands over the bare
    // text.
    readText(paths::lastActivity(userID), [callback](const QString& time) {
        if (!time.isEmpty())
            callback(time);
    });
}

} // namespace zorvik
