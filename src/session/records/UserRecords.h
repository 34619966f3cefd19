#pragma once

#include "platform/engine/Record.h"

#include <optional>

namespace zorvik {

/// The backend's user record. `mobile` is the user id and `otp_ref_Id` the verification id. For a computer
/// player, `totalcount` is its built-in avatar and `totalamount` its balance.
struct UserInfo {
    ZORVIK_FIELDS((bool, debuger), (QString, username), (QString, mobile), (QString, email),
                  (QString, FirstName), (QString, LastName), (QString, gender), (QString, custom),
                  (QString, UserID), (QString, password), (QString, referral_code),
                  (QString, referral_codeby), (int, UserActive), (QString, image_str),
                  (QString, distributor_Id), (bool, isdistibutor), (int, pancardstatus),
                  (int, addressp_status), (int, totalcount), (QString, playtime), (QString, mobile2),
                  (QString, avatar_url), (QString, PancardNo), (QString, pan_doc), (QString, add_proof_type),
                  (QString, addressProofno), (QString, address_Proof_doc), (bool, iskycfverify),
                  (QString, Account_no), (QString, back_ifsc_code), (QString, back_name),
                  (QString, facebookid), (QString, userid), (QString, custom2), (QString, custom3),
                  (QString, custom4), (QString, custom5), (double, amount), (double, totalamount),
                  (QString, CountryCode), (QString, usertype), (QString, state), (QString, street1),
                  (QString, street2), (QString, zip), (QString, dob), (QString, city), (double, percent),
                  (QString, companyId), (QString, status), (bool, isbotstatus), (bool, isemailverify),
                  (bool, ismobile_verify), (QString, NewAccount_no), (QString, Newback_ifsc_code),
                  (bool, isBankDetailsSubmitted), (QString, isBankStatusForNewRequest),
                  (QString, BankUPIId_NR), (QString, BankUPIId), (QString, BankUPIId_status),
                  (bool, isUPIBankDetailsSubmitted), (int, ismaintenance), (int, botthreshold),
                  (QString, otp), (QString, otp_ref_Id), (bool, isotpVerify), (bool, HaveReferralCode))
};

/// The limits of one stake tier.
struct boot_challimited {
    ZORVIK_FIELDS((double, bootamount), (double, PotLimit), (double, chaallimited))
};

/// The version that the backend requires, and where to get it.
struct Addversion {
    ZORVIK_FIELDS((QString, url), (int, version))
};

/// Answers a registration, a profile update or an avatar update.
struct ServerUserDetailsResponse {
    ZORVIK_FIELDS((QString, status), (QString, message), (std::optional<UserInfo>, data))
};

/// Answers a sign-in: "200" signed in, "201" OTP sent, "404" unknown or blocked, "420" refused.
/// `resend_seconds`: how long until the backend sends the number a new code, in the answers about codes.
struct ServerUserDetailsResponseAddPot {
    ZORVIK_FIELDS((QString, status), (QString, message), (std::optional<UserInfo>, data),
                  (QList<boot_challimited>, data_2), (std::optional<Addversion>, data_3),
                  (int, resend_seconds))
};

struct VerifyOTPDetails {
    ZORVIK_FIELDS((QString, mobile), (QString, otp))
};

/// `otp`, when not empty, is the code that proves a password's number.
struct PasswordDetails {
    ZORVIK_FIELDS((QString, mobile), (QString, password), (QString, otp))
};

struct TokenDetails {
    ZORVIK_FIELDS((QString, mobile), (QString, token))
};

struct RootOfApplicationUpdateResponse {
    ZORVIK_FIELDS((QString, status), (QString, apk_version), (bool, isUpdate), (bool, isForce),
                  (QString, download_url))
};

} // namespace zorvik
