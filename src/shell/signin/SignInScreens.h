#pragma once

#include "platform/ui/Controls.h"

namespace zorvik {

/// The canvases and controls of the phone sign-in. `PhoneSignIn` gives them their behaviour.
class SignInScreens : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    ZORVIK_CONTROL(Panel, CanvasLogin_EnterMobile, Shown::No)
    ZORVIK_CONTROL(Input, _EnterMobile)
    ZORVIK_CONTROL(Toggle, HaveReferralCode)
    ZORVIK_CONTROL(Button, ContinueButton)

    ZORVIK_CONTROL(Panel, CanvasLogin_EnterReferralCode, Shown::No)
    ZORVIK_CONTROL(Input, _EnterReferralCode)
    ZORVIK_CONTROL(Button, SubmitReferralButton)
    ZORVIK_CONTROL(Button, SkipReferralButton)

    ZORVIK_CONTROL(Panel, CanvasLogin_EnterOTP, Shown::No)
    ZORVIK_CONTROL(Label, OTPSendText)
    ZORVIK_CONTROL(Input, VerifyCode)
    ZORVIK_CONTROL(Label, text1)
    ZORVIK_CONTROL(Label, text2)
    ZORVIK_CONTROL(Label, text3)
    ZORVIK_CONTROL(Label, text4)
    ZORVIK_CONTROL(Label, text5)
    ZORVIK_CONTROL(Label, text6)
    ZORVIK_CONTROL(Label, timer, Shown::No)
    ZORVIK_CONTROL(Button, Resend, Shown::No)
    ZORVIK_CONTROL(Button, ConfirmOtpButton)

    // No step of the sign-in asks for a name or a second number, so nothing draws these.
    ZORVIK_CONTROL(Panel, CanvasLogin_EnterName, Shown::No)
    ZORVIK_CONTROL(Input, _EnterName)
    ZORVIK_CONTROL(Input, _EnterOnlyMobile)

    /// The back control of every canvas.
    ZORVIK_CONTROL(Button, BackToLoginButton)
public:
    using QObject::QObject;

    /// The code that the boxes show.
    QString receivedCode;

    void showCode(const QString& code);
    void ClearText();
    void hideCanvases();
};

} // namespace zorvik
