#pragma once

#include "shell/signin/SignInRouting.h"

namespace zorvik {

class Device;
class SignInScreens;

/// What the controls of the phone-number, referral and OTP screens do.
class PhoneSignIn : public Component {
public:
    PhoneSignIn(Device& device, PlayerSave& session, ViewController& view, SignInRouting& routing);

    void SmsOtpReceiver_fetchOtpNumber(const QString& otp);
    void SetOnlyPhoneNumber();
    void SetName();
    /// After a logout.
    void reset();

private:
    void VerifyPhone();
    void VerifyPhonenumber(const QString& number);
    void ResendPhone();
    void requestOtp(const QString& userId);

    void ShowEnterReferralCode();
    void OnReceivedReferralCode();
    void OnCheckReferralCodeResponse(const ReferralCodeResult& result);
    void OnSkipReceivedReferralCode();

    /// `resendSeconds`: when the backend will send a new code, if it said.
    void ShowEnterOTP(int resendSeconds = 0);
    void OTPSend(int resendSeconds);
    void restartCount(int resendSeconds);
    Routine startCount(int resendSeconds);
    void OnValueChangeInCode();
    void VerifyReceivedPhoneCode();

    Device& device_;
    PlayerSave& session_;
    ViewController& view_;
    SignInScreens& screens_;
    SignInRouting& routing_;
    /// When the resend control comes on.
    double resendAt_ = 0;
};

} // namespace zorvik
