/*
 * Copies the backend's user record and wallet figures into the shared session state, and keeps
 * part of them on the device. A user record passes through names, details and avatar before it is
 * saved, and listeners are told last, so they find a complete state. Wallet figures take a
 * separate path, with a signal of their own.
 */
#include "session/UserMirror.h"

#include "platform/engine/Format.h"
#include "platform/storage/Credentials.h"
#include "session/LocalSave.h"
#include "session/StaticValues.h"

#include <cmath>

namespace zorvik {
namespace {

// Anything longer in `avatar_url` is the picture itself.
constexpr qsizetype longestAvatarPath = 200;

// Keeps the present value when the new one is empty, so a partial record does not erase it.
void takeIfGiven(QString& field, const QString& value) {
    if (!value.isEmpty())
        field = value;
}

} // namespace

UserMirror::UserMirror(StaticValues& values, LocalSave& save, Credentials& credentials, QString baseAddress)
    : values_(values), save_(save), credentials_(credentials), baseAddress_(std::move(baseAddress)) {}

// The session ends only if a different user was signed in: a first sign-in or a refresh of the
// same user raises nothing. The signal must come before `UserId` changes, while the state still
// holds the earlier user.
void UserMirror::applyUser(const UserInfo& user, Source source) {
    if (!values_.UserId.isEmpty() && values_.UserId != user.mobile)
        emit values_.sessionEnded();
    values_.UserId = user.mobile;
    takeIfGiven(values_.mobileVerificationId, user.otp_ref_Id);
    applyNames(user, source);
    applyDetails(user);
    // A text of 200 characters still counts as a path and gets the base address in front; one of
    // 201 is taken as the picture itself. An empty one leaves the current avatar.
    if (!user.avatar_url.isEmpty())
        applyAvatar(user.avatar_url.size() > longestAvatarPath ? user.avatar_url
                                                               : baseAddress_ + user.avatar_url);
    persist();
    emit values_.profileChanged();
}

// A negative `builtIn` leaves the saved choice of built-in avatar as it is.
void UserMirror::applyAvatar(const QString& picture, int builtIn) {
    if (builtIn >= 0)
        save_.SaveAvatarScreen(builtIn);
    values_.avatarPicUrl = picture;
    save_.SavePic(picture);
}

// A profile update may blank a field, so its empty values count; from another source they are
// skipped. User name and referral code are never blanked, whatever the source.
void UserMirror::applyNames(const UserInfo& user, Source source) {
    const bool replace = source == Source::ProfileUpdate;
    const auto take = [replace](QString& field, const QString& value) {
        if (replace || !value.isEmpty())
            field = value;
    };
    takeIfGiven(values_.UserNameValue, user.username);
    takeIfGiven(values_.MyReferralCode, user.referral_code);
    take(values_.FirstNameValue, user.FirstName);
    take(values_.LastNameValue, user.LastName);
    take(values_.Email, user.email);
    take(values_.phoneNumberWithoutPrefix, user.mobile2);
    // Needs the first and last name taken above, and the upper-case form below needs this result.
    if (replace || !values_.FirstNameValue.isEmpty() || !values_.LastNameValue.isEmpty())
        values_.displayName = values_.FirstNameValue + " " + values_.LastNameValue;
    takeIfGiven(values_.displayNameinUC, values_.displayName.toUpper());
}

// Overwrites without looking for empty values, unlike the names, so the record must be complete: a
// field left out of it ends up blank here.
void UserMirror::applyDetails(const UserInfo& user) {
    values_.GenderValue = user.gender;
    values_.MobileValue = user.mobile2;
    values_.DOBValue = user.dob;
    values_.StreetValue_1 = user.street1;
    values_.StreetValue_2 = user.street2;
    values_.CityValue = user.city;
    values_.StateValue = user.state;
    values_.PinCodeValue = user.zip;
    values_.isEmailVerify = user.isemailverify;
    values_.isMobileVerify = user.ismobile_verify;

    values_.AddressNo = user.addressProofno;
    values_.PanDocNo = user.PancardNo;
    values_.PanCardStatus = user.pancardstatus;
    values_.AddressStatus = user.addressp_status;

    values_.BankAccountNo = user.Account_no;
    values_.BankIFSCCode = user.back_ifsc_code;
    values_.BankAccountNo_NR = user.NewAccount_no;
    values_.BankIFSCCode_NR = user.Newback_ifsc_code;
    values_.isBankDetailsSubmitted = user.isBankDetailsSubmitted;
    values_.isBankStatusForNewRequest = user.isBankStatusForNewRequest;
    values_.BankUPIId = user.BankUPIId;
    values_.BankUPIId_NR = user.BankUPIId_NR;
    values_.isBankUPIDetailsSubmitted = user.isUPIBankDetailsSubmitted;
    values_.isBankUPIStatusForNewRequest = user.BankUPIId_status;

    values_.isbotStatus = user.isbotstatus;
    values_.BotHand = user.botthreshold;
    values_.ismaintenance = user.ismaintenance;
}

// Saves from the session state rather than the record, so values kept from before are written too.
// It must run after the fields are applied.
void UserMirror::persist() {
    save_.SaveUserName(values_.UserNameValue);
    save_.SaveNewName(values_.displayName);
    save_.SaveMobileId(values_.phoneNumberWithoutPrefix);
    save_.SaveEmail(values_.Email);
    save_.SaveUserId(values_.UserId);
    save_.SaveDistributionId(values_.MyReferralCode);
    save_.SaveGender(values_.GenderValue);
    save_.SavePassword(values_.UserId);
    credentials_.write(userIdCredential, values_.UserId);
    credentials_.write(verificationIdCredential, values_.mobileVerificationId);
}

// Each part may be missing, and a missing one keeps its old text. The result is the new total, or
// nothing without a deposit.
std::optional<double> UserMirror::applyWallet(std::optional<double> deposit, std::optional<double> winnings,
                                              std::optional<double> bonus) {
    // An infinite or NaN amount is treated as missing, so it reaches neither the texts nor the
    // total.
    for (std::optional<double>* part : {&deposit, &winnings, &bonus})
        if (*part && !std::isfinite(**part))
            part->reset();
    if (deposit)
        values_.DepositEarningCount = f2(*deposit);
    if (winnings)
        values_.WithdrawEarningCount = f2(*winnings);
    if (bonus)
        values_.PromoEarningCount = f2(*bonus);

    std::optional<double> total;
    if (deposit) {
        // With deposit 100, winnings 50 and bonus 10 the total is 160; without the bonus it is
        // 150, and without winnings it is the deposit, 100.
        total = !winnings ? *deposit : !bonus ? *deposit + *winnings : *bonus + *deposit + *winnings;
        values_.TotalEarningAmount = *total;
        save_.SaveNewMoney(*total);
    }
    emit values_.walletChanged();
    return total;
}

} // namespace zorvik
