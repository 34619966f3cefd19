#pragma once

#include "session/records/OfferRecords.h"

#include <QObject>
#include <array>

namespace zorvik {

/// One value for each of the twelve stake tiers.
using TierTable = std::array<double, 12>;

inline constexpr TierTable defaultBoots{0.01, 0.05, 0.1, 0.25, 0.5, 1, 2, 3, 4, 5, 10, 20};

constexpr TierTable defaultBootsTimes(double factor) {
    TierTable limits = defaultBoots;
    for (double& limit : limits)
        limit *= factor;
    return limits;
}

/// Everything that belongs to the signed-in user, and so ends with the logout.
struct UserValues {
    // Identity
    QString UserId; ///< The mobile number without its country prefix.
    QString mobileVerificationId;
    QString phoneNumber; ///< As typed.
    QString phoneNumberWithoutPrefix;
    bool isEmailVerify = false;
    bool isMobileVerify = false;

    // Profile
    QString UserNameValue;
    QString Email;
    QString displayName;
    QString displayNameinUC;
    QString ReferralCode; ///< Another user's, typed at sign-in.
    QString MyReferralCode;
    bool HaveReferralCode = false;
    QString customPicUrl;
    QString avatarPicUrl; ///< An address, or a JPEG as Base64 text.
    /// The last picture fetched of the own avatar, and from where: shown while it can't be fetched again.
    QString fetchedAvatarAddress;
    QImage fetchedAvatar;
    QString GenderValue;
    QString FirstNameValue;
    QString LastNameValue;
    QString MobileValue; ///< The profile's contact number.
    QString DOBValue;
    QString StreetValue_1;
    QString StreetValue_2;
    QString CityValue;
    QString StateValue;
    QString PinCodeValue;

    // Identity documents
    QString PanDocNo;
    QString AddressNo;
    QString AddressType;
    QString SaveAddressDocumentPic;
    QString SavePancardDocumentPic;
    int PanCardStatus = 0;
    int AddressStatus = 0;

    // Payout details; _NR is the pending change request.
    QString BankAccountNo;
    QString BankIFSCCode;
    QString BankUPIId;
    QString BankAccountNo_NR;
    QString BankIFSCCode_NR;
    QString BankUPIId_NR;
    bool isBankDetailsSubmitted = false;
    QString isBankStatusForNewRequest;
    bool isBankUPIDetailsSubmitted = false;
    QString isBankUPIStatusForNewRequest;

    // Wallet, in rupees
    QString DepositEarningCount = "0";
    QString PromoEarningCount = "0";
    QString WithdrawEarningCount = "0";
    double TotalEarningAmount = 0;
    double Wallet_Deposit_Cash = 0;
    double LastDeposit = 0;
    int StaticTrans_Continue = 0;

    // What the backend said at sign-in
    int version = 0;
    QString VersionUrl;
    int ismaintenance = 0;
    int BotHand = 5;

    // Left by one screen for another
    bool BlockCreatingDoubleProcess = false;
    bool FirstTimeDepositPrompt = false; ///< The lobby is to open the withdraw page.
    bool FirstTimeDepositPromptClose = false;
    bool FirstTimeDepositPromptOpen = false;
    bool OutOfLimitPopUp = false; ///< The lobby is to open the add-cash page.
};

/// The session state that all screens share; never stored. The fields are plain: whoever writes ones that a
/// screen shows emits the matching signal afterwards, e.g. `emit values.profileChanged()`.
class StaticValues : public QObject, public UserValues {
    Q_OBJECT
public:
    static constexpr int CurrentVersion = 21;

    QString token;          ///< This installation's push token.
    int MinimumAmount = 50; ///< The smallest withdrawal.
    int CurrentAddCashIndex = 0;
    QString CurrentBonusCode;
    bool isbotStatus = false;
    QString RAF_SMS;
    QString RAF_Whatsapp;
    QString Btitle;
    QString Bdescription;
    TierTable BootAmount = defaultBoots;
    TierTable ChaalLimit = defaultBootsTimes(128);
    TierTable PotLimit = defaultBootsTimes(1024);
    QList<GetBannerImageDetail> getBannerImageDetails;

    /// Forgets the `UserValues`, so that the device's next user finds nothing of this one.
    void resetForLogout();

signals:
    /// The user logged out, or another user signed in.
    void sessionEnded();
    void walletChanged();
    /// Names, avatar, identity documents or payout details.
    void profileChanged();
    /// The offer list, `LastDeposit`, an offer's picture or the refer banner.
    void offersChanged();
};

} // namespace zorvik
