/*
 * Follows sign-in, profile update, registration and the update check from the request to the state
 * they leave in the shared values, the saved player and the credentials. Success is judged by
 * these together with the notes in heard. Much of the code is about answers that come too late:
 * requests are made, then a logout or another user's sign-in happens before the world is settled,
 * and the late answer must change nothing. Where one call leads to a second request, an intercept
 * function picks the answer by verb or address.
 */
#include "platform/media/Pictures.h"
#include "tests/session/SessionTest.h"

namespace zorvik::test {
namespace {

struct SignIn : SessionTest {
    void login(const ServerUserDetailsResponseAddPot& reply, bool second = false) {
        phone.http.answer("?mobile=", json::write(reply));
        session.signIn.ZorvikGetUserDetails("9876543210", values.mobileVerificationId, note(), second);
        world.settle();
    }

    // Does not settle, so that a test can log out while the answer is still on its way. The 200
    // characters are the shortest picture that is sent.
    void updateProfile(const UserInfo& user) {
        phone.http.answer("updateuser", json::write(ServerUserDetailsResponse{"200 OK", "", user}));
        session.account.UpdateAvatarAPICall(values.UserId, QString(200, 'x'), note());
    }

    // The address of the avatar has exactly 200 characters, which together with the 201 used
    // further down marks a boundary in how it is stored.
    const UserInfo ann{.username = "ann",
                       .mobile = "9876543210",
                       .email = "ann@mail.in",
                       .FirstName = "Ann",
                       .LastName = "Rao",
                       .gender = "Female",
                       .referral_code = "annref",
                       .pancardstatus = 2,
                       .mobile2 = "9000000001",
                       .avatar_url = QString(200, 'a'),
                       .Account_no = "1234567890",
                       .zip = "411001",
                       .BankUPIId_status = "Pending",
                       .botthreshold = 9,
                       .otp_ref_Id = "vid1"};
};

TEST_F(SignIn, ASuccessFillsTheStateTheSaveAndTheCredentials) {
    QObject::connect(&session.signIn, &SignInApi::signedIn, [&] { heard << "as " + values.UserNameValue; });
    login({"200", "", ann});
    // The order shows that the signal comes before the callback, and the name in it shows that the
    // values are already filled by then.
    EXPECT_EQ(heard, QStringList({"as ann", "200"}));
    EXPECT_EQ(values.displayNameinUC, "ANN RAO");
    EXPECT_EQ(values.phoneNumberWithoutPrefix, "9000000001");
    // At 200 characters the avatar is treated as a path and gets the base address in front. The
    // test below uses 201 characters, and that text is stored unchanged.
    EXPECT_EQ(values.avatarPicUrl, session.rest.BaseAPI + ann.avatar_url);
    EXPECT_EQ(values.PinCodeValue, "411001");
    EXPECT_EQ(values.BankAccountNo, "1234567890");
    EXPECT_EQ(values.isBankUPIStatusForNewRequest, "Pending");
    EXPECT_EQ(values.PanCardStatus, 2);
    EXPECT_EQ(values.BotHand, 9);

    const auto stored = json::read<PlayerSaveData>(phone.preferences.GetString("SavePlayer").toUtf8());
    EXPECT_EQ(stored->namePlayer, "Ann Rao");
    EXPECT_EQ(stored->_distributionId, "annref");
    // The save's _password field holds the mobile number. The verification id is kept apart from
    // it, in the credentials under UserPassword.
    EXPECT_EQ(stored->_password, "9876543210");
    EXPECT_EQ(stored->uploadPic, values.avatarPicUrl);
    EXPECT_EQ(phone.credentials.read("UserLogin"), "9876543210");
    EXPECT_EQ(phone.credentials.read("UserPassword"), "vid1");
}

TEST_F(SignIn, KeepsTheNamesThatAProfileUpdateWouldEmpty) {
    // A record with no names, email or second number. A repeated login keeps the old values for
    // these, but empties the gender; a profile update empties the names, email and number as well.
    const UserInfo sparse{.mobile = ann.mobile, .avatar_url = QString(201, 'b')};
    login({"200", "", ann});
    login({"200", "", sparse});
    EXPECT_EQ(values.displayName, "Ann Rao");
    EXPECT_EQ(values.Email, "ann@mail.in");
    EXPECT_EQ(values.phoneNumberWithoutPrefix, "9000000001");
    EXPECT_EQ(values.GenderValue, "");
    EXPECT_EQ(values.avatarPicUrl, sparse.avatar_url);

    updateProfile(sparse);
    world.settle();
    // First and last name are joined with a space, so two empty names leave just the space.
    EXPECT_EQ(save.GetCurrentNamey(), " ");
    EXPECT_EQ(values.Email, "");
    EXPECT_EQ(values.phoneNumberWithoutPrefix, "");
    EXPECT_EQ(values.UserNameValue, "ann");
    EXPECT_EQ(phone.credentials.read("UserPassword"), "vid1");
}

TEST_F(SignIn, AProfileAnswerAfterTheLogoutSignsNobodyIn) {
    updateProfile(ann);
    // The update is still unanswered here. Its accepted answer carries a full user record, which
    // would sign the user in again if it were applied.
    values.resetForLogout();
    world.settle();
    EXPECT_EQ(values.UserId, "");
    EXPECT_EQ(phone.credentials.read("UserPassword"), "");
}

TEST_F(SignIn, AnAnswerToARequestFromBeforeTheLogoutChangesNothing) {
    QObject::connect(&session.signIn, &SignInApi::signedIn, [&] { heard << "signed in"; });
    // The reply also brings limits of 7, 700 and 70, so a leak would show in BootAmount even if
    // the user's own fields stayed empty.
    const QByteArray signedIn = json::write(ServerUserDetailsResponseAddPot{"200", "", ann, {{7, 700, 70}}});
    // The PUT that checks a code gets a verification id and other requests get the full login, so
    // all three ways of signing in would succeed without the logout.
    phone.http.intercept = [&](const HttpRequest& request) {
        return HttpResponse{200, request.verb == "PUT" ? R"({"status":"200","data":{"otp_ref_Id":"vid2"}})"
                                                       : signedIn};
    };
    const std::pair<const char*, std::function<void()>> requests[] = {
        {"by id", [&] { session.signIn.ZorvikGetUserDetails(ann.mobile, "vid1", note()); }},
        {"by code", [&] { session.signIn.GameVerifyOTPAPICall(ann.mobile, "123456", note()); }},
        {"by password", [&] { session.signIn.signInWithPassword(ann.mobile, "secret", note()); }},
    };
    for (const auto& [name, request] : requests) {
        request();
        // From the second turn on UserId is already empty before the request, so the logout does
        // not change it. Comparing user ids alone could then not tell that the answer is out of
        // date.
        values.resetForLogout();
        world.settle();
        EXPECT_EQ(heard, QStringList()) << name;
        EXPECT_EQ(values.UserId, "") << name;
        EXPECT_EQ(values.mobileVerificationId, "") << name;
        EXPECT_EQ(values.BootAmount[0], 0.01) << name;
        EXPECT_EQ(phone.credentials.read("UserLogin"), "") << name;
        EXPECT_FALSE(phone.preferences.HasKey("SavePlayer")) << name;
    }
    // The same request without a logout does sign in, which proves that the replies above were
    // dropped for their timing and not for their content.
    session.signIn.ZorvikGetUserDetails(ann.mobile, "vid1", note());
    world.settle();
    EXPECT_EQ(heard, QStringList({"signed in", "200"}));
}

TEST_F(SignIn, AnAnswerForTheUserBeforeAnotherSignedInIsDropped) {
    const UserInfo bob{.mobile = "9000000005", .FirstName = "Bob", .otp_ref_Id = "vid5"};
    phone.http.intercept = [&](const HttpRequest& request) {
        const bool forBob = request.address.contains(bob.mobile);
        return HttpResponse{200, json::write(ServerUserDetailsResponseAddPot{"200", "", forBob ? bob : ann})};
    };
    // Ann's answer is slow, so Bob's arrives first.
    phone.http.delay = [sent = 0]() mutable { return ++sent == 1 ? 1.0 : 0.02; };
    session.signIn.ZorvikGetUserDetails(ann.mobile, "vid1", note());
    session.signIn.ZorvikGetUserDetails(bob.mobile, "vid5", note());
    world.settle();
    EXPECT_EQ(heard, QStringList({"200"}));
    EXPECT_EQ(values.UserId, bob.mobile);
    EXPECT_EQ(values.displayName, "Bob ");
    EXPECT_EQ(phone.credentials.read("UserPassword"), "vid5");
}

TEST_F(SignIn, AnotherStatusBringsOnlyLimitsAndVersion) {
    // The status contains the digits 200 but is not a success, so a search for them within the
    // text would wrongly accept it.
    const ServerUserDetailsResponseAddPot reply{"12000", "", ann, {{7, 700, 70}}, Addversion{"url", 22}};
    // With the second flag set, not even the limits and the version are taken from such a reply;
    // without it they are, and the user's fields still stay out.
    login(reply, true);
    EXPECT_EQ(values.version, 0);
    EXPECT_EQ(values.BootAmount[0], 0.01);

    login(reply);
    EXPECT_EQ(values.version, 22);
    EXPECT_EQ(values.BootAmount[0], 7);
    EXPECT_EQ(values.ChaalLimit[0], 70);
    EXPECT_EQ(values.PotLimit[0], 700);
    EXPECT_EQ(values.UserNameValue, "");
    EXPECT_EQ(phone.credentials.read("UserLogin"), "");
}

TEST_F(SignIn, TheOtpLeadsOnToTheLoginOnlyWhenAccepted) {
    QObject::connect(&session.signIn, &SignInApi::otpRefused, [&] { heard << "refused"; });
    const QString fallback = phone.settings.text("backend/fallback_verification_id");
    // An accepted code needs a data member to go on: without one the caller hears 500, and with an
    // empty one the configured fallback id is used. Nothing in the loop clears the toast, so the
    // row that raises one has to come last.
    const struct {
        const char* reply;
        QString heard, verificationId, toast;
    } cases[] = {
        {R"({"status":"200"})", "500"},
        {R"({"status":"200","data":{"otp_ref_Id":"vid2"}})", "201 login", "vid2"},
        {R"({"status":"200","data":{}})", "201 login", fallback},
        {R"({"status":"420"})", "refused", "", "Invalid OTP entered !!!"},
    };
    for (const auto& expected : cases) {
        heard.clear();
        // The PUT gets the row's reply and the login after it a fixed 201, so "201 login" in heard
        // proves that the second request was made.
        phone.http.intercept = [&](const HttpRequest& request) {
            return HttpResponse{200, request.verb == "PUT" ? expected.reply
                                                           : R"({"status":"201","message":"login"})"};
        };
        session.signIn.GameVerifyOTPAPICall("9876543210", "123456", note());
        world.settle();
        EXPECT_EQ(heard.join('|'), expected.heard);
        // When no login follows, the last address is that of the PUT. It lacks the separator, so
        // section returns an empty string.
        EXPECT_EQ(phone.http.sent.back().address.section("&&mobileVerificationID=", 1),
                  expected.verificationId);
        EXPECT_EQ(phone.device.lastToast(), expected.toast);
    }
}

TEST_F(SignIn, RegistrationSendsTheWholeRecordWithAnAvatar) {
    phone.http.answer("", R"({"status":"200","data":{"username":"given"}})");
    // The double space must not produce an empty last name. The first word becomes the first name,
    // and the rest is joined without spaces to deRao.
    values.displayName = "Ann  de Rao";
    values.ReferralCode = "friend";
    session.signIn.ZorvikAddNewUserAPICall(note());
    world.settle();

    // Empty fields are sent too. A field added to the record changes this number.
    EXPECT_EQ(json::parse(phone.http.sent.back().body)->toObject().size(), 67);
    const auto sent = lastSent<UserInfo>();
    EXPECT_EQ(sent.FirstName, "Ann");
    EXPECT_EQ(sent.LastName, "deRao");
    EXPECT_EQ(sent.referral_codeby, "friend");
    EXPECT_EQ(sent.UserID, "9876543210");
    EXPECT_FALSE(pictureFromBase64(sent.image_str).isNull());
    // The avatar chosen for the registration is the one saved on the phone, so both sides show the
    // same picture.
    EXPECT_EQ(save.GetPic(), sent.image_str);
    EXPECT_EQ(values.UserNameValue, "given");
}

TEST_F(SignIn, OnlyTheLatestUpdateCheckCounts) {
    QObject::connect(&session.signIn, &SignInApi::upToDate, [&] { heard << "lobby"; });
    QObject::connect(&session.signIn, &SignInApi::updateOffered,
                     [&](const auto& update) { heard << update.download_url; });
    // Success is spelled "success" for this endpoint. The third reply offers an update under the
    // status "200", which does not count, so the user goes on to the lobby.
    for (const char* reply : {R"({"status":"success","isUpdate":true,"download_url":"apk"})",
                              R"({"status":"success"})", R"({"status":"200","isUpdate":true})"}) {
        phone.http.answer("", reply);
        session.signIn.CheckForApplicationUpdate();
        // A second check before the first is answered. The three replies yield three notes and not
        // six, so the earlier check of a pair stays silent.
        session.signIn.CheckForApplicationUpdate();
        world.settle();
    }
    EXPECT_EQ(heard, QStringList({"apk", "lobby", "lobby"}));
}

} // namespace
} // namespace zorvik::test
