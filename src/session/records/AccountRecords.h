#pragma once

#include "platform/engine/Record.h"

#include <optional>

namespace zorvik {

/// `option` is "1" for a first bank account, "2" to change it, "11" for a first UPI id, "12" to change it.
struct ServerBankDetailsRequest {
    ZORVIK_FIELDS((QString, mobile), (QString, Account_no), (QString, back_ifsc_code), (QString, back_name),
                  (QString, option), (QString, NewAccount_no), (QString, Newback_ifsc_code),
                  (QString, BankUPIId), (QString, BankUPIId_NR))
};

/// The payout details on file, with the pending change requests.
struct bank_details {
    ZORVIK_FIELDS((QString, NewAccount_no), (QString, Newback_ifsc_code), (bool, isBankDetailsSubmitted),
                  (QString, isBankStatusForNewRequest), (QString, Account_no), (QString, back_ifsc_code),
                  (bool, isUPIBankDetailsSubmitted), (QString, BankUPIId_status), (QString, BankUPIId),
                  (QString, BankUPIId_NR))
};

struct ServerBankDetailsResponse {
    ZORVIK_FIELDS((QString, status), (QString, message), (std::optional<bank_details>, data))
};

/// The two `_doc` fields are JPEG pictures as Base64 text.
struct ServerKYCDetailsRequest {
    ZORVIK_FIELDS((QString, mobile), (QString, PancardNo), (QString, add_proof_type),
                  (QString, address_Proof_doc), (QString, addressProofno), (QString, pan_doc))
};

/// Review states: 0 not verified, 1 pending, 2 verified.
struct ServerKYCDetailsData {
    ZORVIK_FIELDS((int, pancardstatus), (int, addressp_status))
};

struct ServerKYCDetailsResponse {
    ZORVIK_FIELDS((QString, status), (QString, message), (std::optional<ServerKYCDetailsData>, data))
};

struct UserNameEnter {
    ZORVIK_FIELDS((QString, _userName), (QString, mobile))
};

struct UserNameResponse {
    ZORVIK_FIELDS((QString, username), (bool, exist))
};

struct welcomebonustitle {
    ZORVIK_FIELDS((QString, title), (QString, description))
};

struct UserNameResult {
    ZORVIK_FIELDS((QString, status), (QString, message), (std::optional<UserNameResponse>, data),
                  (std::optional<welcomebonustitle>, data2))
};

struct ReferralCodeResponse {
    ZORVIK_FIELDS((bool, isreferral))
};

struct ReferralCodeResult {
    ZORVIK_FIELDS((QString, status), (QString, message), (std::optional<ReferralCodeResponse>, data))
};

struct UpdateRefferCode {
    ZORVIK_FIELDS((QString, referral_codeby), (QString, mobile), (QString, second))
};

/// The reply's `data` has no fixed type and is not read.
struct ServerReferCodeResponse {
    ZORVIK_FIELDS((QString, status), (QString, message))
};

struct DistributorResponse {
    ZORVIK_FIELDS((QString, mobile), (QString, distributor_Id))
};

struct UpdateDistributorResponse {
    ZORVIK_FIELDS((QString, status), (std::optional<DistributorResponse>, data))
};

} // namespace zorvik
