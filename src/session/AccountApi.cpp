#include "session/AccountApi.h"

#include "platform/net/Address.h"
#include "session/LocalSave.h"
#include "session/Messages.h"
#include "session/RestClient.h"
#include "session/StaticValues.h"
#include "session/UserMirror.h"

namespace zorvik {
namespace {

constexpr FailureReply reason = FailureReply::reason();
constexpr FailureReply parsingError{"Parsing Error!!!"};
constexpr FailureReply formatError{"Format Error!!!"};

constexpr Endpoint<ServerUserDetailsResponse> UpdateProfileAPI{"POST", "/api/updateuser", reason,
                                                               parsingError, reason};
constexpr Endpoint<ServerBankDetailsResponse> UpdateBankAccountAPI{"POST", "/api/update_backaccount", reason,
                                                                   parsingError, reason};
constexpr Endpoint<ServerKYCDetailsResponse> UpdateKYCAPI{"POST", "/api/updatekyc", reason, parsingError,
                                                          reason};
constexpr Endpoint<UserNameResult> ClaimUserNameAPI{"POST", "/api/checkusername", reason, formatError,
                                                    reason};
constexpr Endpoint<UserNameResult> CheckUserNameAPI{"GET", "/api/checkusername", reason, formatError, reason};
constexpr Endpoint<ReferralCodeResult> CheckReferralCodeAPI{
    "GET", "/api/referralverification?referralcode=", FailureReply::reason("Error : "), formatError, reason};
constexpr Endpoint<ServerReferCodeResponse> UpdateRefferCodeAPI{"POST", "/api/updatereferral"};
constexpr Endpoint<UpdateDistributorResponse> UpdateDistributorApi{
    "POST", "/api/updatedistributorId", FailureReply::silent(), FailureReply::silent()};

constexpr qsizetype shortestPicture = 200;

} // namespace

AccountApi::AccountApi(RestClient& rest, const StaticValues& values, UserMirror& user, LocalSave& save,
                       Messages& messages)
    : rest_(rest), values_(values), user_(user), save_(save), messages_(messages) {}

void AccountApi::UpdateProfileAPICall(const QString& userId, const QString& firstName,
                                      const QString& lastName, const QString& gender, const QString& mobile2,
                                      const QString& email, const QString& dob, const QString& street1,
                                      const QString& street2, const QString& city, const QString& state,
                                      const QString& pinCode, OnReply<ServerUserDetailsResponse> callback) {
    UserInfo user;
    user.mobile = userId;
    user.FirstName = firstName;
    user.LastName = lastName;
    user.gender = gender;
    user.mobile2 = mobile2;
    user.email = email;
    user.dob = dob;
    user.street1 = street1;
    user.street2 = street2;
    user.city = city;
    user.state = state;
    user.zip = pinCode;
    UpdateProfileUser(user, std::move(callback));
}

void AccountApi::UpdateAvatarAPICall(const QString& userId, const QString& picture,
                                     OnReply<ServerUserDetailsResponse> callback) {
    if (picture.size() < shortestPicture) {
        emit avatarRefused();
        return;
    }
    UserInfo user;
    user.mobile = userId;
    user.image_str = picture;
    UpdateProfileUser(user, std::move(callback));
}

void AccountApi::UpdateProfileUser(const UserInfo& user, OnReply<ServerUserDetailsResponse> callback) {
    rest_.send(UpdateProfileAPI, user, [this, callback, asker = values_.UserId](const auto& outcome) {
        // After a logout the answer would store the credentials again.
        if (outcome.succeeded && outcome.reply.data && asker == values_.UserId)
            user_.applyUser(*outcome.reply.data, UserMirror::Source::ProfileUpdate);
        if (callback)
            callback(outcome.reply);
    });
}

void AccountApi::UpdateBankInfoCall(const QString& userId, const QString& number, const QString& ifsc,
                                    const QString& bankName, const QString& option,
                                    OnReply<ServerBankDetailsResponse> callback) {
    ServerBankDetailsRequest request;
    request.mobile = userId;
    request.option = option;
    if (option == "1") {
        request.Account_no = number;
        request.back_ifsc_code = ifsc;
        request.back_name = bankName;
    } else if (option == "2") {
        request.NewAccount_no = number;
        request.Newback_ifsc_code = ifsc;
        request.back_name = bankName;
    } else if (option == "11") {
        request.BankUPIId = number;
    } else if (option == "12") {
        request.BankUPIId_NR = number;
    }
    rest_.send(UpdateBankAccountAPI, request, RestClient::deliverTo(std::move(callback)));
}

void AccountApi::UpdateKYCInfoCall(const QString& userId, const QString& panNumber, const QString& proofType,
                                   const QString& proofNumber, const QString& panPicture,
                                   const QString& proofPicture, OnReply<ServerKYCDetailsResponse> callback) {
    rest_.send(UpdateKYCAPI,
               ServerKYCDetailsRequest{.mobile = userId,
                                       .PancardNo = panNumber,
                                       .add_proof_type = proofType,
                                       .address_Proof_doc = proofPicture,
                                       .addressProofno = proofNumber,
                                       .pan_doc = panPicture},
               RestClient::deliverTo(std::move(callback)));
}

void AccountApi::CallUserNamePost(const QString& userName, OnReply<UserNameResult> callback) {
    rest_.send(ClaimUserNameAPI, UserNameEnter{userName, values_.UserId},
               RestClient::deliverTo(std::move(callback)));
}

void AccountApi::CallUserName(const QString& userName, OnReply<UserNameResult> callback) {
    rest_.get(CheckUserNameAPI, percentEncoded(userName), RestClient::deliverTo(std::move(callback)));
}

void AccountApi::CheckReferralCode(const QString& code, OnReply<ReferralCodeResult> callback) {
    rest_.get(CheckReferralCodeAPI, percentEncoded(code), RestClient::deliverTo(std::move(callback)));
}

void AccountApi::UpdateRefferralCodeAPICall(const QString& code, OnReply<ServerReferCodeResponse> callback) {
    rest_.send(UpdateRefferCodeAPI, UpdateRefferCode{code, values_.UserId, "Update"},
               [this, callback](const auto& outcome) {
                   if (outcome.fault == RequestFault::None)
                       serverUpdateRefferCodeResponse = outcome.reply;
                   else if (outcome.fault == RequestFault::NoRecord)
                       serverUpdateRefferCodeResponse.reset();
                   if (callback)
                       callback(outcome.reply);
               });
}

void AccountApi::OnUpdateDisId(const QString& distributorId, OnReply<UpdateDistributorResponse> callback) {
    rest_.send(UpdateDistributorApi, DistributorResponse{values_.UserId, distributorId},
               [this, callback](const auto& outcome) {
                   if (outcome.succeeded && outcome.reply.data)
                       save_.SaveDistributionId(outcome.reply.data->distributor_Id);
                   else if (outcome.reply.status.contains("404"))
                       messages_.CustomDebugLog("Invalid Distributor Id! ");
                   if (callback)
                       callback(outcome.reply);
               });
}

} // namespace zorvik
