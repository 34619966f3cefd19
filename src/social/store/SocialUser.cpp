/*
 * Carries the player named in the static values through a cloud sign-in and keeps that player's
 * name record current. signIn() fixes the user id and starts attempt(), which leads through
 * createRecord() to begin(); a step that fails goes to retry(), which starts over from attempt()
 * or gives up. The answers of this chain are wrapped in signIn_, and end() moves that epoch on
 * whenever a session or an attempt is abandoned. Names are written once with the record and again
 * by updateNames() when they differ from writtenName_.
 */
#include "social/store/SocialUser.h"

#include "platform/engine/Log.h"
#include "session/StaticValues.h"
#include "shell/DeviceController.h"
#include "shell/ProfileController.h"
#include "social/model/Layout.h"
#include "social/store/PresenceStore.h"

namespace zorvik {

namespace {

constexpr double retryPause = 3;

// The name the tables show, so that the others find the player they met; the personal details' names are
// search keys of their own.
QString fullNameOf(const StaticValues& values) {
    // The first candidate that is not blank wins. With no first and last name, the second
    // candidate is a lone space and falls through, so the id "12345678" yields "Player 5678".
    for (const QString& name : {values.UserNameValue, values.FirstNameValue + ' ' + values.LastNameValue}) {
        if (!name.trimmed().isEmpty())
            return name.simplified();
    }
    return "Player " + values.UserId.right(4);
}

/// What the record's three names are made of: a change of any one is written.
QString namesOf(const StaticValues& values) {
    // simplified() leaves no line break inside a name, so the separator keeps first "A", last "B
    // C" apart from first "A B", last "C", though both give the same full name.
    return fullNameOf(values) + '\n' + values.FirstNameValue.simplified() + '\n' +
           values.LastNameValue.simplified();
}

} // namespace

SocialUser::SocialUser(const SocialHost& host, const StaticValues& values, PresenceStore& presence)
    : SocialStore(host), values_(values) {
    // Always answered, if only with an empty name: a message waits for it.
    host.profile.lookUpFullName = [this](const QString& userId, const ProfileController::OnName& callback) {
        cloud_.get(paths::fullName(userId),
                   guard([callback](const CloudResult& name) { callback(name.text()); }));
    };
    connect(&host.deviceController, &DeviceController::activityDue, this,
            [&presence] { presence.UpdateUserActivity(); });
    connect(&values, &StaticValues::profileChanged, this, &SocialUser::updateNames);
    // The cloud has forgotten the session, but the game's sign-in still stands.
    connect(&cloud_, &CloudClient::userChanged, this, [this] {
        // A deliberate signOut() clears started_ before it signs the cloud out, so it does not
        // lead to a new attempt here.
        if (started_ && !cloud_.currentUser()) {
            // end() calls stopAll(), so the new attempt is scheduled after it.
            end();
            after(retryPause, [this] { attempt(); });
        }
    });
}

SocialUser::~SocialUser() {
    // The hook captures this object and must not outlive it.
    host_.profile.lookUpFullName = nullptr;
}

void SocialUser::signIn() {
    // A repeated call for the same user leaves the running session or attempt alone.
    if (userId_ == values_.UserId)
        return;
    signOut();
    userId_ = values_.UserId;
    attempt();
}

void SocialUser::signOut() {
    // The id is emptied first, so a second call does nothing and a later signIn() with the same id
    // passes its check.
    if (std::exchange(userId_, {}).isEmpty())
        return;
    end();
    cloud_.signOut();
}

void SocialUser::attempt() {
    cloud_.signIn(userId_, values_.mobileVerificationId, signIn_.wrap([this](const CloudResult& result) {
        result.ok() ? createRecord() : retry(result);
    }));
}

void SocialUser::createRecord() {
    const CloudRef registered = paths::user(userId_).child("DataRegistration");
    // The registration date is read first so that an existing one is kept. A failed read is
    // retried, not taken for a missing date.
    cloud_.get(registered, signIn_.wrap([this, registered](const CloudResult& since) {
        if (!since.ok())
            return retry(since);
        CloudChanges record = names();
        record.append({paths::user(userId_).child("UserID"), userId_});
        record.append({paths::user(userId_).child(AppSettings::UserPhoneKey), userId_});
        if (!since.exists())
            record.append({registered, host_.deviceController.GetSystemDate()});
        // Noted before the answer arrives: names that change during the write differ from it, and
        // begin() then writes them.
        writtenName_ = namesOf(values_);
        cloud_.update(record, signIn_.wrap([this](const CloudResult& result) {
            result.ok() ? begin() : retry(result);
        }));
    }));
}

void SocialUser::retry(const CloudResult& failure) {
    host_.log.warning("The social sign-in failed: " + failure.error);
    // A refusal ends the attempts until signIn() is called again; other errors are retried.
    if (failure.error == cloudError::denied)
        signOut();
    else
        after(retryPause, [this] { attempt(); });
}

void SocialUser::begin() {
    // Must be set before updateNames(), which does nothing until then.
    started_ = true;
    host_.profile.CLOUD_USER = cloud_.currentUser();
    host_.deviceController.OnStartOnlineChecker();
    updateNames();
    emit started();
}

// Also runs for a sign-in that never got as far as begin(); ended() is emitted only if started()
// was due before it.
void SocialUser::end() {
    stopAll();
    signIn_.next();
    host_.deviceController.StopOnlineChecker();
    if (std::exchange(started_, false))
        emit ended();
    host_.profile.ClearUser();
}

void SocialUser::updateNames() {
    const QString name = namesOf(values_);
    // The values may already belong to another player, whose names must not go into this record.
    if (!started_ || values_.UserId != userId_ || name == writtenName_)
        return;
    // writtenName_ changes only on success, so a failed write is repeated at the next profile
    // change. It takes the captured text, as the values may have moved on meanwhile.
    cloud_.update(names(), signIn_.wrap([this, name](const CloudResult& result) {
        if (result.ok())
            writtenName_ = name;
        host_.profile.forgetFullName();
    }));
}

CloudChanges SocialUser::names() const {
    // Missing parts are cut from the full name: "Anna Maria Lee" gives "Anna" and "Maria Lee", and
    // a single word leaves the last name empty.
    const CloudRef record = paths::user(userId_);
    const QString name = fullNameOf(values_), first = values_.FirstNameValue.simplified(),
                  last = values_.LastNameValue.simplified();
    return {{record.child(AppSettings::UserFullNameKey), name},
            {record.child(AppSettings::UserFirstNameKey), first.isEmpty() ? name.section(' ', 0, 0) : first},
            {record.child(AppSettings::UserLastNameKey), last.isEmpty() ? name.section(' ', 1) : last}};
}

} // namespace zorvik
