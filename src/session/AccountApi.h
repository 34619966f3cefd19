#pragma once

#include "session/Endpoint.h"
#include "session/records/AccountRecords.h"
#include "session/records/UserRecords.h"

#include <QObject>

namespace zorvik {

class LocalSave;
class Messages;
class RestClient;
class StaticValues;
class UserMirror;

/// Profile, avatar, payout details, identity documents, user name and referral codes.
class AccountApi : public QObject {
    Q_OBJECT
public:
    AccountApi(RestClient& rest, const StaticValues& values, UserMirror& user, LocalSave& save,
               Messages& messages);

    std::optional<ServerReferCodeResponse> serverUpdateRefferCodeResponse;

    // On success these two have updated the session by the time they call back.

    void UpdateProfileAPICall(const QString& userId, const QString& firstName, const QString& lastName,
                              const QString& gender, const QString& mobile2, const QString& email,
                              const QString& dob, const QString& street1, const QString& street2,
                              const QString& city, const QString& state, const QString& pinCode,
                              OnReply<ServerUserDetailsResponse> callback);
    /// A text too short to be a picture raises `avatarRefused` and never calls back.
    void UpdateAvatarAPICall(const QString& userId, const QString& picture,
                             OnReply<ServerUserDetailsResponse> callback);

    /// `number` is an account number for the options "1" and "2", a UPI id for "11" and "12".
    void UpdateBankInfoCall(const QString& userId, const QString& number, const QString& ifsc,
                            const QString& bankName, const QString& option,
                            OnReply<ServerBankDetailsResponse> callback);
    void UpdateKYCInfoCall(const QString& userId, const QString& panNumber, const QString& proofType,
                           const QString& proofNumber, const QString& panPicture, const QString& proofPicture,
                           OnReply<ServerKYCDetailsResponse> callback);
    void CallUserNamePost(const QString& userName, OnReply<UserNameResult> callback);
    void CallUserName(const QString& userName, OnReply<UserNameResult> callback);
    void CheckReferralCode(const QString& code, OnReply<ReferralCodeResult> callback);
    void UpdateRefferralCodeAPICall(const QString& code, OnReply<ServerReferCodeResponse> callback);
    void OnUpdateDisId(const QString& distributorId, OnReply<UpdateDistributorResponse> callback);

    void SetUserNameExist(bool exists) { UserNameExist = exists; }
    bool IsUserNameExist() const { return UserNameExist; }

signals:
    /// The loading screen is to be hidden.
    void avatarRefused();

private:
    void UpdateProfileUser(const UserInfo& user, OnReply<ServerUserDetailsResponse> callback);

    RestClient& rest_;
    const StaticValues& values_;
    UserMirror& user_;
    LocalSave& save_;
    Messages& messages_;
    bool UserNameExist = false;
};

} // namespace zorvik
