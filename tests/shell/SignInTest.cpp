#include "platform/media/Pictures.h"
#include "tests/shell/ShellFixture.h"

#include <QJsonDocument>
#include <QJsonObject>

namespace zorvik::test {

struct SignIn : ShellTest {
    // Only POST requests count, since the same path is also asked by other verbs. The latest one
    // wins, and without one the object is empty.
    QJsonObject lastRegistration() const {
        QJsonObject found;
        for (const HttpRequest& each : phone.http.sentTo("api/registration"))
            if (each.verb == "POST")
                found = QJsonDocument::fromJson(each.body).object();
        return found;
    }
};

TEST_F(SignIn, ANewNumberIsRegisteredAndTheSmsOpensTheLobbyWithoutLeavingSecrets) {
    enterNumber("+919876543210");
    EXPECT_EQ(shown(), "EnterOTP");
    EXPECT_EQ(screens().OTPSendText.text(), "OTP sent to 9876543210");
    EXPECT_EQ(phone.device.smsNumber, number);
    EXPECT_EQ(phone.device.requestedPermissions, QStringList{"android.permission.RECEIVE_SMS"});
    // The expected picture is rebuilt from the avatar number in the session, so the check holds
    // whichever avatar was chosen.
    const QString drawn = jpegBase64(builtInAvatar(run->session.save.GetAvatar()), 100);
    EXPECT_EQ(lastRegistration().value("image_str").toString(), drawn)
        << "the avatar page knows which one it is";

    receiveSms();
    EXPECT_TRUE(inLobby());
    EXPECT_EQ(phone.preferences.GetInt("LOGGED"), 6);
    // Compare the test of a first answer that signs in, which expects no such request at all.
    EXPECT_EQ(phone.http.sentTo("AppVersion").size(), 1U);
    // Values are read after the sign-in, when the session holds them, and looked for both in the
    // log and in the saved player.
    for (const QString& secret :
         {world.backend.inbox().lastCode(number), values().mobileVerificationId, values().token}) {
        EXPECT_FALSE(phone.logged(secret));
        EXPECT_FALSE(phone.preferences.GetString("SavePlayer").contains(secret));
    }
}

TEST_F(SignIn, ABadEntrySendsNothing) {
    // The toast counts digits after the prefix is taken off: +9198765432101 has 13 digits, and
    // without 91 there remain 11. A ten-digit entry can still be refused, as 0987654321 is for its
    // leading zero.
    for (const auto& [entry, toast] :
         {std::pair{"   ", "Please enter your mobile number"},
          {"987654321", "Please enter your valid mobile number"},
          {"+91 98765", "Please enter your valid mobile number"},
          {"123459876543210", "That is 15 digits: a mobile number has 10, after +91 or 0"},
          {"+9198765432101", "That is 11 digits: a mobile number has 10, after +91 or 0"},
          {"98765432101", "That is 11 digits: a mobile number has 10, after +91 or 0"},
          {"+44 7911 123456", "Zorvik takes Indian mobile numbers: +91 and ten digits"},
          {"0987654321", "A mobile number can't start with 0"}}) {
        // Cleared for each entry, so the comparison below also proves that exactly one toast
        // appeared.
        phone.device.toasts.clear();
        enterNumber(entry);
        EXPECT_EQ(phone.device.toasts, QStringList{toast}) << entry;
    }
    EXPECT_EQ(shown(), "EnterMobile");
    EXPECT_TRUE(phone.http.sent.empty());
}

// Typed key by key, as a paste may arrive too.
TEST_F(SignIn, ACountryCodeOrATrunkZeroBeforeTheNumberIsTakenAsSuch) {
    for (const QString entry : {"+91 98765 43210", "098765 43210", "91 9876543210", "091 9876543210"}) {
        screens()._EnterMobile.edit("");
        // Each key is added to what the field kept of the keys before, not to the raw entry. The
        // field rewrites its text while it is being typed, and a prefix removed too early or too
        // late would spoil the following digits.
        for (qsizetype typed = 1; typed <= entry.size(); ++typed)
            screens()._EnterMobile.edit(screens()._EnterMobile.text() + entry[typed - 1]);
        press(screens().ContinueButton);
        EXPECT_EQ(values().UserId, number) << entry.toStdString();
        EXPECT_EQ(shown(), "EnterOTP");
        // Returns to the number screen, where the next entry has to begin.
        press(screens().BackToLoginButton);
    }
}

TEST_F(SignIn, TheNumberFieldKeepsDigitsOnlyAndARefusalKeepsThem) {
    // A prefix goes only once a whole number follows it: "+91 98765 43210" becomes the ten digits,
    // while the unfinished "+91 98765" loses just its space and keeps the plus sign and 91.
    for (const auto& [typed, kept] :
         std::initializer_list<std::pair<QString, QString>>{{"98a76", "9876"},
                                                            {"+91 98765 43210", number},
                                                            {"+91 98765", "+9198765"},
                                                            {"098765 43210", number},
                                                            {"98765-43210", number},
                                                            {"x", ""}}) {
        screens()._EnterMobile.edit(typed);
        EXPECT_EQ(screens()._EnterMobile.text(), kept) << typed.toStdString();
    }
    // The refusal must leave the number in the field, so that the user need not type it again.
    phone.http.answer(loginRequest, R"({"status":"420","message":"No"})");
    enterNumber();
    EXPECT_EQ(shown(), "EnterMobile");
    EXPECT_EQ(screens()._EnterMobile.text(), number);
}

TEST_F(SignIn, TheBoxesFollowTheInputAndAWrongCodeEmptiesThem) {
    // A message that comes before the code screen is shown must not fill the boxes, or its code
    // would still be there when the screen opens.
    emit phone.device.smsReceived("Zorvik 999999");
    EXPECT_EQ(screens().text1.text(), "") << "the canvas is hidden";
    enterNumber();
    EXPECT_EQ(screens().VerifyCode.text(), "") << "no unseen code is in the way of the keys";
    press(screens().ConfirmOtpButton);
    EXPECT_EQ(phone.device.lastToast(), "Enter Otp before proceed!!!");

    // Shortening the input has to empty the box that lost its character: after "abcd" and then
    // "abc" the third box holds c and the fourth nothing, hence "c|".
    screens().VerifyCode.edit("abcd");
    screens().VerifyCode.edit("abc");
    EXPECT_EQ(screens().text3.text() + "|" + screens().text4.text(), "c|");
    press(screens().ConfirmOtpButton);
    EXPECT_EQ(phone.device.lastToast(), "Please enter valid Otp!!!");

    // The sixth character already sends the code, and submit() follows before the answer is in.
    // Counting from here shows that the two together make one request.
    const size_t before = phone.http.sent.size();
    screens().VerifyCode.edit("abcdef");
    screens().VerifyCode.submit();
    EXPECT_EQ(shown(), "EnterOTP LoadingScreen");
    world.settle();
    EXPECT_EQ(phone.http.sent.size(), before + 1) << "Enter behind the loading screen costs no second try";
    EXPECT_EQ(phone.device.lastToast(), "Invalid OTP entered !!!");
    EXPECT_EQ(shown(), "EnterOTP");
    EXPECT_EQ(screens().text1.text(), "");

    // The wrong try does not use up the real code, so the message still signs in.
    receiveSms();
    EXPECT_TRUE(inLobby());
}

TEST_F(SignIn, ResendAppearsAfterAMinuteAndRestartsTheCountdown) {
    screens()._EnterMobile.edit(number);
    // A bare click leaves the clock where it is, so the countdown can be read at its full 60
    // seconds.
    screens().ContinueButton.click();
    EXPECT_EQ(screens().timer.text(), "Resend OTP in <color=White>60 sec</color>");
    // After 55.2 seconds 4.8 remain, shown as 05: rounded up and padded to two digits. The next
    // step reaches 59.7, just before the button may appear, and the last one 60.7, just after.
    world.advance(55.2);
    EXPECT_EQ(screens().timer.text(), "Resend OTP in <color=White>05 sec</color>");
    world.advance(4.5);
    EXPECT_FALSE(screens().Resend.active);
    world.advance(1);
    EXPECT_FALSE(screens().timer.active);

    // Kept for comparison, because the inbox hands out only the latest code.
    const QString first = world.backend.inbox().lastCode(number);
    press(screens().Resend);
    EXPECT_NE(world.backend.inbox().lastCode(number), first);
    EXPECT_TRUE(screens().timer.active && !screens().Resend.active);
}

TEST_F(SignIn, TheCountdownLastsAsLongAsTheBackendSendsNoNewCode) {
    // Each case has a number of its own, so the second does not begin with a number that has
    // already met a limit.
    const struct {
        const char* number;
        const char* after;
        std::function<void()> act;
    } cases[] = {
        {"9876500001", "the hour's five codes",
         [&] {
             // Together with the code requested by entering the number, five resends make six
             // requests, one more than the five codes named above. The 61 seconds let the resend
             // button appear each time.
             for (int resend = 0; resend < 5; ++resend) {
                 world.advance(61);
                 press(screens().Resend);
             }
         }},
        {"9876500002", "ten wrong codes",
         [&] {
             for (int guess = 0; guess < 10; ++guess) {
                 // This gives 000000 to 000009. Each has six characters, so the edit alone sends
                 // the guess.
                 screens().VerifyCode.edit(QString("00000%1").arg(guess));
                 world.settle();
             }
         }},
    };
    // Either way the next code can come an hour after the first.
    for (const auto& each : cases) {
        const double start = world.scheduler.now();
        enterNumber(each.number);
        each.act();
        // Takes the seconds out of the markup: in "Resend OTP in <color=White>60 sec</color>" the
        // part after the first > is "60 sec</color>", and its first word is 60.
        const int shown = screens().timer.text().section('>', 1).section(' ', 0, 0).toInt();
        // The hour runs from the first code, not from the last attempt. Five resends take 5 x 61 =
        // 305 seconds, which leaves about 3295; the tolerance of 2 absorbs rounding and settling.
        EXPECT_NEAR(shown, start + 3600 - world.scheduler.now(), 2) << each.after;
        EXPECT_FALSE(screens().Resend.active) << each.after;
        press(screens().BackToLoginButton);
    }
}

TEST_F(SignIn, ANewUserWithAReferralCodeMeetsItsScreenBeforeAndAfterRegistering) {
    // The player behind the code must exist before the code is entered; "nobody" below is the code
    // without such a player.
    world.backend.createPlayer("9000000002", "bobby");
    screens().HaveReferralCode.click();
    enterNumber();
    for (const auto& [code, toast] :
         {std::pair{"", "Please enter referral code!!!"}, {"bob", "Please enter atleast 4 characters!!!"}}) {
        screens()._EnterReferralCode.edit(code);
        press(screens().SubmitReferralButton);
        EXPECT_EQ(phone.device.lastToast(), toast);
    }
    // Both short codes were refused on the phone, without asking the backend.
    EXPECT_TRUE(phone.http.sent.empty());
    screens()._EnterReferralCode.edit("nobody");
    press(screens().SubmitReferralButton);
    // Two toasts come from the short codes above and the third from "nobody", which is refused
    // before a registration is sent.
    EXPECT_EQ(phone.device.toasts.size(), 3);
    EXPECT_EQ(shown(), "EnterReferralCode");
    EXPECT_TRUE(phone.http.sentTo("registration").empty());

    screens()._EnterReferralCode.edit("bobby");
    press(screens().SubmitReferralButton);
    // The same screen stays after the registration, so the shown name alone does not tell success;
    // the body of the last request does.
    EXPECT_EQ(shown(), "EnterReferralCode");
    EXPECT_TRUE(phone.http.sent.back().body.contains(R"("referral_codeby":"bobby")"));
    press(screens().SkipReferralButton);
    // Leaving the screen also resets the choice, or the next number would be asked for a code
    // again.
    EXPECT_FALSE(screens().HaveReferralCode.isOn);
    receiveSms();
    EXPECT_TRUE(inLobby());
}

TEST_F(SignIn, EachAnswerTakesItsRoad) {
    // One answer is tried on two roads: typed by the user, and automatically at a start that finds
    // a stored sign-in. Both are expected on the same screen unless screenWhenAutomatic is set.
    struct Case {
        const char *answer, *screen, *toastWhenTyped, *toastWhenAutomatic;
        // Where the automatic sign-in stays, when that differs.
        const char* screenWhenAutomatic = nullptr;
    };
    // Some rows differ in one detail only. "User is blocked!" returns to the number, but with a
    // small u it goes on to the code screen. Version 22 shows the version screen even during
    // maintenance, whereas 21 lets the maintenance screen through. A missing data_3 counts like a
    // version that does not fit.
    for (const Case& each : std::initializer_list<Case>{
             {R"({"status":"201"})", "EnterOTP", "", ""},
             {R"({"status":"420","message":"No"})", "EnterMobile", "No", "No"},
             {R"({"status":"404","message":"User is blocked!"})", "EnterMobile", "User is blocked!",
              "User is blocked!"},
             {R"({"status":"404","message":"user is blocked!"})", "EnterOTP", "", ""},
             {R"({"status":"503","message":"Odd"})", "EnterMobile", "Odd", ""},
             {"<html>", "EnterMobile", "", ""},
             // An answer of nothing is ignored: the road waits where it was.
             {"", "EnterOTP", "", "", "LoadingScreen"},
             {"null", "EnterOTP", "", "", "LoadingScreen"},
             {R"({"status":"200","data":{"mobile":"9876543210"}})", "VersionObject", "", ""},
             {R"({"status":"200","data":{"ismaintenance":1},"data_3":{"version":22}})", "VersionObject", "",
              ""},
             {R"({"status":"200","data":{"ismaintenance":1},"data_3":{"version":21}})", "MaintenanceObject",
              "", ""}}) {
        phone.http.answer(loginRequest, each.answer);
        for (const bool automatic : {false, true}) {
            SCOPED_TRACE(std::string(each.answer) + (automatic ? " automatic" : " typed"));
            phone.device.toasts.clear();
            // The flag and the stored number are both set anew before every start, so no row
            // depends on what the one before left behind.
            phone.preferences.SetInt("LOGGED", automatic ? 6 : 0);
            phone.credentials.write("UserLogin", number);
            restart();
            if (!automatic)
                enterNumber();
            EXPECT_EQ(shown(),
                      automatic && each.screenWhenAutomatic ? each.screenWhenAutomatic : each.screen);
            EXPECT_EQ(phone.device.toasts.join('|'),
                      automatic ? each.toastWhenAutomatic : each.toastWhenTyped);
            EXPECT_FALSE(inLobby());
            // The flag survives only an automatic start that was not sent back to the number
            // screen. A typed entry never sets it here, because none of these answers completes a
            // sign-in.
            EXPECT_EQ(phone.preferences.GetInt("LOGGED") == 6, automatic && shown() != "EnterMobile");
        }
    }
}

TEST_F(SignIn, AFirstAnswerThatSignsInSkipsTheUpdateCheck) {
    // This answer carries both the player's data and a fitting version, so the lobby opens with no
    // code asked.
    phone.http.answer(loginRequest,
                      R"({"status":"200","data":{"mobile":"9876543210"},"data_3":{"version":21}})");
    enterNumber();
    EXPECT_TRUE(inLobby());
    EXPECT_TRUE(phone.http.sentTo("AppVersion").empty());
}

TEST_F(SignIn, AFailedRegistrationOrADeadBackendReturnsToTheNumber) {
    QByteArray registration;
    // The interceptor captures the registration answer by reference, so assigning the variable
    // later changes the reply without installing it again. Other verbs get 404, which makes the
    // number unknown and leads on to the registration.
    phone.http.intercept = [&](const HttpRequest& request) {
        return HttpResponse{.status = 200,
                            .body = request.verb == "POST" ? registration : R"({"status":"404"})"};
    };
    registration = R"({"status":"404","message":"Closed"})";
    screens().HaveReferralCode.click();
    enterNumber();
    // Text left in the field must be gone after the failure, or it would turn up in the next
    // attempt.
    screens()._EnterReferralCode.edit("left behind");
    press(screens().SkipReferralButton);
    EXPECT_EQ(shown(), "EnterMobile");
    EXPECT_EQ(phone.device.lastToast(), "Closed");
    EXPECT_EQ(screens()._EnterReferralCode.text(), "");

    // The same status as above, but this message means that the number can go on to its code, so
    // it is not treated as a refusal.
    registration = R"({"status":"404","message":"Already there"})";
    enterNumber();
    EXPECT_EQ(shown(), "EnterOTP");

    // The interceptor is removed first, so that the next entry meets the failing connection and
    // not the prepared answers.
    phone.http.intercept = {};
    phone.http.fail("api");
    press(screens().BackToLoginButton);
    enterNumber();
    EXPECT_EQ(shown(), "EnterMobile");
    EXPECT_EQ(phone.device.lastToast(), "Network Error!!!");
}

TEST_F(SignIn, GoingBackDropsTheAnswerUnderWayAndTheReferralChoice) {
    screens()._EnterMobile.edit(number);
    // The request is still under way when the user goes back. Its late answer must not start a
    // registration, because going back has emptied the session; one request in all proves that.
    screens().ContinueButton.click();
    press(screens().BackToLoginButton);
    EXPECT_EQ(shown(), "EnterMobile");
    EXPECT_EQ(phone.http.sent.size(), 1U) << "no registration of an emptied session";

    screens().HaveReferralCode.click();
    enterNumber();
    press(screens().BackToLoginButton);
    EXPECT_FALSE(screens().HaveReferralCode.isOn);
}

TEST_F(SignIn, GoingBackDuringTheUpdateCheckDoesNotOpenTheLobby) {
    enterNumber();
    screens().VerifyCode.edit(world.backend.inbox().lastCode(number));
    // Stops at the moment the loading screen goes, before the sign-in has finished. Settling here
    // instead would carry it on to the lobby and leave nothing to interrupt.
    ASSERT_TRUE(world.runUntil([&] { return !view().isLoading(); }));
    press(screens().BackToLoginButton);
    EXPECT_FALSE(inLobby());
}

TEST_F(SignIn, TheHintIsOfferedOnlyToSomebodySignedOut) {
    // The hint waits a moment after the start, so nothing is expected before the clock moves.
    EXPECT_TRUE(phone.device.hintStarts.isEmpty());
    world.advance(1);
    EXPECT_EQ(phone.device.hintStarts, QStringList{R"({"stage":"PROD"})"});
    emit phone.device.phoneNumberPicked("+919876543210");
    EXPECT_EQ(screens()._EnterMobile.text(), number);

    signIn();
    restart();
    world.advance(5);
    // Five seconds after a signed-in start the count is still 1; the logout brings the second
    // hint.
    EXPECT_EQ(phone.device.hintStarts.size(), 1);
    press(view().LogoutYes);
    world.advance(2);
    EXPECT_EQ(phone.device.hintStarts.size(), 2);
}

} // namespace zorvik::test
