#include "shell/signin/PhoneSignIn.h"

#include "platform/device/Device.h"
#include "session/PlayerSave.h"
#include "shell/ViewController.h"
#include "shell/signin/SignInTexts.h"

namespace zorvik {

PhoneSignIn::PhoneSignIn(Device& device, PlayerSave& session, ViewController& view, SignInRouting& routing)
    : Component(routing.scheduler()), device_(device), session_(session), view_(view), screens_(view.signIn),
      routing_(routing) {
    const auto bind = [this](Button& button, Input* input, void (PhoneSignIn::*action)()) {
        // One request at a time: a second check of the same code would cost the user a try.
        const auto run = [this, action] {
            if (!view_.isLoading())
                (this->*action)();
        };
        connect(&button, &Button::clicked, this, run);
        if (input)
            connect(input, &Input::submitted, this, run);
    };
    bind(screens_.ContinueButton, &screens_._EnterMobile, &PhoneSignIn::VerifyPhone);
    bind(screens_.SubmitReferralButton, &screens_._EnterReferralCode, &PhoneSignIn::OnReceivedReferralCode);
    bind(screens_.SkipReferralButton, nullptr, &PhoneSignIn::OnSkipReceivedReferralCode);
    bind(screens_.ConfirmOtpButton, &screens_.VerifyCode, &PhoneSignIn::VerifyReceivedPhoneCode);
    bind(screens_.Resend, nullptr, &PhoneSignIn::ResendPhone);
    connect(&screens_.BackToLoginButton, &Button::clicked, &routing, &SignInRouting::backToLogin);
    connect(&screens_._EnterMobile, &Input::edited, this,
            [this] { screens_._EnterMobile.text = mobileDigits(screens_._EnterMobile.text); });
    connect(&screens_.VerifyCode, &Input::textChanged, this, &PhoneSignIn::OnValueChangeInCode);
    connect(&screens_.HaveReferralCode, &Toggle::isOnChanged, this,
            [this] { session_.values.HaveReferralCode = screens_.HaveReferralCode.isOn; });

    connect(&routing, &SignInRouting::otpSent, this, &PhoneSignIn::ShowEnterOTP);
    connect(&routing, &SignInRouting::referralCodeNeeded, this, &PhoneSignIn::ShowEnterReferralCode);
    connect(&session.signIn, &SignInApi::signedIn, this, &PhoneSignIn::stopAll);
    connect(&session.signIn, &SignInApi::otpRefused, this, [this](int resendSeconds) {
        screens_.ClearText();
        view_.HideLoading();
        // The backend takes no code for a while after many wrong ones; the countdown says until when.
        if (resendSeconds > 0 && scheduler().now() + resendSeconds > resendAt_)
            restartCount(resendSeconds);
    });
}

void PhoneSignIn::reset() {
    stopAll();
    // The logout has cleared the session's copy; a toggle left on would promise a step that never comes.
    screens_.HaveReferralCode.isOn = false;
}

void PhoneSignIn::SetOnlyPhoneNumber() {
    screens_._EnterOnlyMobile.text = session_.values.phoneNumberWithoutPrefix;
}

void PhoneSignIn::SetName() {
    screens_._EnterName.text = session_.values.displayName;
}

void PhoneSignIn::VerifyPhone() {
    session_.values.BlockCreatingDoubleProcess = true;
    const QString kept = mobileDigits(screens_._EnterMobile.text);
    if (kept.isEmpty())
        return device_.showToast("Please enter your mobile number");
    if (kept.startsWith('+') && !kept.startsWith("+91"))
        return device_.showToast("Zorvik takes Indian mobile numbers: +91 and ten digits");
    const QString number = nationalNumber(kept);
    // A trunk "0" is no part of a mobile number; dropping it unasked would send nine digits.
    if (number.startsWith('0'))
        return device_.showToast("A mobile number can't start with 0");
    if (number.size() > mobileNumberLength)
        return device_.showToast(
            QString("That is %1 digits: a mobile number has 10, after +91 or 0").arg(number.size()));
    if (number.size() != mobileNumberLength)
        return device_.showToast("Please enter your valid mobile number");
    session_.values.phoneNumber = number;
    session_.values.phoneNumberWithoutPrefix = number;
    VerifyPhonenumber(number);
}

void PhoneSignIn::VerifyPhonenumber(const QString& number) {
    routing_.takeDeviceFor(number);
    session_.values.UserId = number;
    device_.listenForSms(number);
    if (session_.values.HaveReferralCode)
        return ShowEnterReferralCode();
    ShowEnterOTP();
    requestOtp(number);
}

void PhoneSignIn::ResendPhone() {
    session_.values.HaveReferralCode = false;
    // After an automatic sign-in that was answered with an OTP, no number has been typed.
    const QString typed = session_.values.phoneNumberWithoutPrefix;
    requestOtp(typed.isEmpty() ? session_.newID() : typed);
}

void PhoneSignIn::requestOtp(const QString& userId) {
    session_.values.mobileVerificationId.clear();
    routing_.requestUser(userId, {}, SignInRouting::unverified);
}

void PhoneSignIn::ShowEnterReferralCode() {
    view_.HideAllScreen();
    screens_.CanvasLogin_EnterReferralCode.active = true;
}

void PhoneSignIn::OnReceivedReferralCode() {
    constexpr qsizetype shortestCode = 4;
    session_.values.BlockCreatingDoubleProcess = true;
    const QString code = screens_._EnterReferralCode.text;
    if (code.isEmpty())
        return device_.showToast("Please enter referral code!!!");
    if (code.size() < shortestCode)
        return device_.showToast("Please enter atleast 4 characters!!!");
    session_.values.ReferralCode = code;
    view_.ShowLoading();
    routing_.checkReferral(code,
                           [this](const ReferralCodeResult& result) { OnCheckReferralCodeResponse(result); });
}

void PhoneSignIn::OnCheckReferralCodeResponse(const ReferralCodeResult& result) {
    if (result.status == "200" && result.data && result.data->isreferral) {
        ShowEnterOTP();
        requestOtp(session_.newID());
        return;
    }
    view_.HideLoading();
    device_.showToast(result.message);
}

void PhoneSignIn::OnSkipReceivedReferralCode() {
    session_.values.HaveReferralCode = false;
    screens_.HaveReferralCode.isOn = false;
    ShowEnterOTP();
    requestOtp(session_.newID());
}

void PhoneSignIn::ShowEnterOTP(int resendSeconds) {
    constexpr char receiveSms[] = "android.permission.RECEIVE_SMS";
    // The answer usually finds the canvas open already; closing it for a moment would take the keyboard away.
    if (screens_.CanvasLogin_EnterOTP.active)
        view_.HideLoading();
    else
        view_.HideAllScreen();
    OTPSend(resendSeconds);
    // A code that came while the canvas was hidden is not in the boxes, and would leave no room for typing.
    screens_.VerifyCode.text = screens_.receivedCode;
    screens_.CanvasLogin_EnterOTP.active = true;
    if (!device_.hasPermission(receiveSms))
        device_.requestPermission(receiveSms);
}

void PhoneSignIn::OTPSend(int resendSeconds) {
    constexpr int shortestWait = 60;
    const QString typed = session_.values.phoneNumberWithoutPrefix;
    const QString number = typed.isEmpty() ? session_.newID() : typed;
    screens_.OTPSendText.text = "OTP sent to " + number;
    device_.listenForSms(number);
    // A resend before the backend would send a new code brings none.
    restartCount(std::max(shortestWait, resendSeconds));
}

void PhoneSignIn::restartCount(int resendSeconds) {
    resendAt_ = scheduler().now() + resendSeconds;
    stopAll();
    start(startCount(resendSeconds));
}

Routine PhoneSignIn::startCount(int resendSeconds) {
    screens_.timer.active = true;
    screens_.Resend.active = false;
    for (int timeLeft = resendSeconds; timeLeft >= 0; --timeLeft) {
        screens_.timer.text =
            QString("Resend OTP in <color=White>%1 sec</color>").arg(timeLeft, 2, 10, QChar('0'));
        // The line shows the time left to the nearest second, so its first and last values last half of one.
        co_await seconds(timeLeft == resendSeconds || timeLeft == 0 ? 0.5 : 1);
    }
    screens_.timer.active = false;
    screens_.Resend.active = true;
}

void PhoneSignIn::SmsOtpReceiver_fetchOtpNumber(const QString& otp) {
    if (otp.isEmpty())
        return;
    screens_.VerifyCode.text = otp;
    OnValueChangeInCode();
}

void PhoneSignIn::OnValueChangeInCode() {
    const QString code = screens_.VerifyCode.text;
    if (!screens_.CanvasLogin_EnterOTP.active || code == screens_.receivedCode)
        return;
    screens_.showCode(code);
    if (code.size() >= otpLength)
        VerifyReceivedPhoneCode();
}

void PhoneSignIn::VerifyReceivedPhoneCode() {
    if (screens_.receivedCode.trimmed().isEmpty())
        return device_.showToast("Enter Otp before proceed!!!");
    if (screens_.receivedCode.size() < otpLength)
        return device_.showToast("Please enter valid Otp!!!");
    view_.ShowLoading();
    routing_.verifyOtp(screens_.receivedCode);
}

} // namespace zorvik
