/*
 * Holds the display side of the phone sign-in: spreading a code over its boxes, emptying the
 * inputs and closing the canvases.
 */
#include "shell/signin/SignInScreens.h"

namespace zorvik {

void SignInScreens::showCode(const QString& code) {
    receivedCode = code;
    qsizetype position = 0;
    // Past the end of the code mid() gives an empty string, so "12" fills two boxes and clears the
    // other four.
    for (Label* box : {&text1, &text2, &text3, &text4, &text5, &text6})
        box->text = code.mid(position++, 1);
}

void SignInScreens::ClearText() {
    for (Input* input : {&_EnterMobile, &_EnterOnlyMobile, &_EnterName, &_EnterReferralCode, &VerifyCode})
        input->text = QString();
    showCode({});
}

void SignInScreens::hideCanvases() {
    for (Panel* canvas : {&CanvasLogin_EnterName, &CanvasLogin_EnterMobile, &CanvasLogin_EnterReferralCode,
                          &CanvasLogin_EnterOTP})
        canvas->active = false;
}

} // namespace zorvik
