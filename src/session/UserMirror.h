#pragma once

#include "session/records/UserRecords.h"

namespace zorvik {

class Credentials;
class LocalSave;
class StaticValues;

/// The names under which the automatic sign-in finds the user id and the verification id.
inline constexpr const char* userIdCredential = "UserLogin";
inline constexpr const char* verificationIdCredential = "UserPassword";

/// Copies what the backend says of the user into the session state, the local save and the credentials.
class UserMirror {
public:
    /// A sign-in keeps the names and the e-mail address that the record leaves empty; an update replaces
    /// them.
    enum class Source { SignIn, ProfileUpdate };

    UserMirror(StaticValues& values, LocalSave& save, Credentials& credentials, QString baseAddress);

    void applyUser(const UserInfo& user, Source source);
    /// `picture` is an address, or a JPEG as Base64 text; `builtIn` the avatar it was drawn from, if any.
    void applyAvatar(const QString& picture, int builtIn = -1);
    /// Takes over each finite part that is there. Returns the new balance, which is also saved as the
    /// player's money; without a finite deposit the balance stays and nothing is returned.
    std::optional<double> applyWallet(std::optional<double> deposit, std::optional<double> winnings,
                                      std::optional<double> bonus);

private:
    void applyNames(const UserInfo& user, Source source);
    void applyDetails(const UserInfo& user);
    void persist();

    StaticValues& values_;
    LocalSave& save_;
    Credentials& credentials_;
    QString baseAddress_;
};

} // namespace zorvik
