#pragma once

#include "platform/cloud/CloudClient.h"

namespace zorvik {

class AppManager;
class Log;
class StaticValues;

struct LoginMessage {
    bool IsSuccess = false;
    QString ErrorMessage{};
    QString UserID{};
    std::optional<CloudUser> FUser{};
};

struct RegistrationMessage {
    bool IsComplete = false;
    QString ErrorMessage{};
    QString UserID{};
};

/// Accounts by e-mail address on the hosted backend. The phone sign-in does not use them.
class EmailAccount : public Component {
public:
    struct Options {
        QString ApiKey;
        QString AppId;
        QString ProjectId;
    };

    EmailAccount(AppManager& hub, CloudClient& cloud, StaticValues& values, Log& log);

    Options otherAuthOptions;
    std::unique_ptr<CloudClient> otherAuth;

    /// An unconfirmed address is logged out with a popup instead of an answer, except in `silentMode`.
    void LogIn(const QString& login, const QString& password,
               std::function<void(const LoginMessage&)> callback, bool silentMode = false);
    void AddNewUser(const QString& email, const QString& password,
                    std::function<void(const RegistrationMessage&)> callback);
    void SendVerifcationEmail();
    /// Opens the secondary instance, when all of `otherAuthOptions` are set.
    void OtherOptions();

private:
    void refuseUnconfirmed();
    void IdTokenChanged();

    AppManager& hub_;
    CloudClient& cloud_;
    StaticValues& values_;
    Log& log_;
};

} // namespace zorvik
