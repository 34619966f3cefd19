/*
 * Plays registration, sign-in and the SMS code on the launch screen against a simulated backend,
 * from typed fields to the scene that ends up active. Password sign-in leads to a code prompt, and
 * the right code opens the lobby and stores credentials on the phone's disk. A later run on that
 * disk signs in by itself. The fixture keeps one world for its runs, so accounts, sent codes and
 * counted guesses outlast a restart.
 */
#include "platform/rooms/RoomClient.h"
#include "shell/launch/InitLauchScreen.h"
#include "standins/backend/Guesses.h"
#include "tests/shell/ShellFixture.h"

namespace zorvik::test {

/// One run of the launch screen; a run on the same disk finds the credentials that the last one stored.
struct LaunchRun {
    // Without a disk argument the run gets a fresh one and thus finds no credentials. The phone is
    // declared first because the members after it are built from its platform, dialer and
    // settings.
    LaunchRun(World& world, std::shared_ptr<Disk> disk = std::make_shared<Disk>())
        : phone(world, std::move(disk)) {}

    Phone phone;
    SceneManager scenes{phone.platform.scheduler};
    PlayerSave session{phone.platform};
    RoomClient rooms{phone.platform.scheduler, phone.dialer, phone.settings.text("rooms/address")};
    InitLauchScreen screen{phone.platform, session, rooms, scenes};
};

class Launch : public testing::Test {
protected:
    static constexpr char number[] = "9876543210";

    // `Start` shows the loading panel while it looks for a stored sign-in. The 1.5 seconds take
    // each test past that, to a screen that accepts input.
    void SetUp() override {
        screen.Start();
        ASSERT_TRUE(screen.panelLoad.active);
        world.advance(1.5);
        ASSERT_FALSE(screen.panelLoad.active);
    }
    // The confirmation comes before the password in the parameters, so a test can make the two
    // differ by passing just three arguments. The email is invalid on purpose: a valid mobile
    // number is enough, and the request then carries an empty email.
    void signUp(const QString& name, const QString& mobile, const QString& confirmation,
                const QString& password = "open sesame") {
        screen.RegisterButton.click();
        form.RInputName.edit(name);
        form.RInputMobile.edit(mobile);
        form.RInputEmail.edit("not an address");
        form.RInputPassword.edit(password);
        form.RInputConfirmPassword.edit(confirmation);
        form.SignUpButton.click();
        world.settle();
    }
    void signIn(const QString& mobile, const QString& password) {
        screen.LInputMobile.edit(mobile);
        screen.LInputPassword.edit(password);
        screen.SignInButton.click();
        world.settle();
    }
    void enterCode(const QString& code) {
        screen.LInputCode.edit(code);
        screen.ConfirmCodeButton.click();
        world.settle();
    }
    QString codeSent() { return world.backend.inbox().lastCode(number); }
    // True while no sign-in has taken effect in any of three places: the active scene, the session
    // and the stored credentials.
    bool untouched() {
        return scenes.activeId() != SceneId::Lobby && session.values.UserId.isEmpty() &&
               phone.credentials.read("UserLogin").isEmpty();
    }

    void registerAndEnter() {
        signUp("Asha Rao", number, "open sesame");
        enterCode(codeSent());
        ASSERT_EQ(scenes.activeId(), SceneId::Lobby);
    }
    /// The launch screen started again on this phone, past its automatic sign-in.
    std::unique_ptr<LaunchRun> restart() {
        auto again = std::make_unique<LaunchRun>(world, phone.disk);
        again->screen.Start();
        world.advance(1.5);
        return again;
    }
    /// Wrong passwords from this phone until the backend makes it wait; the first try is 1.
    int triesUntilTheWait() {
        for (int tries = 1; tries <= standin::Guesses::freePerNumber + 1; ++tries) {
            signIn(number, "guess");
            if (screen.PasswordRefusal.text().startsWith("Too many"))
                return tries;
        }
        return 0;
    }

    // The world must come before `first`, which is built on it, and the references below must come
    // after `first`, because members are initialised in the order of declaration.
    World world;
    LaunchRun first{world};
    Phone& phone = first.phone;
    SceneManager& scenes = first.scenes;
    PlayerSave& session = first.session;
    RoomClient& rooms = first.rooms;
    InitLauchScreen& screen = first.screen;
    LaunchRegistration& form = screen.registration;
};

TEST_F(Launch, OnlyTheRegisteredPasswordOpensTheLobbyOnceTheCodeSentToTheNumberIsEntered) {
    form.FemaleToggle.click();
    signUp("Asha Rao", number, "open sesame");
    EXPECT_TRUE(screen.Panel_Login.active && screen.Panel_Code.active);
    EXPECT_THAT(screen.CodePrompt.text().toStdString(), testing::HasSubstr("code"));
    const QJsonObject sent = QJsonDocument::fromJson(phone.http.sent.back().body).object();
    EXPECT_EQ(sent["gender"].toString() + "|" + sent["email"].toString() + "|" + sent["custom"].toString(),
              "Female||test-device");

    enterCode("000000");
    EXPECT_TRUE(untouched());
    EXPECT_EQ(screen.PasswordRefusal.text(), "The code is wrong or has expired.");
    screen.ResendCodeButton.click();
    world.settle();
    // Goes back from the code prompt to the login form. The account exists but its number is still
    // unconfirmed, so the right password below leads to a code prompt again and not to the lobby.
    screen.LoginButton.click();
    signIn(number, "open sesamE");
    EXPECT_TRUE(untouched());
    EXPECT_EQ(screen.PasswordRefusal.text(), "Wrong mobile number or password.");

    signIn(number, "open sesame");
    EXPECT_TRUE(untouched() && screen.Panel_Code.active);
    enterCode(codeSent());
    EXPECT_EQ(scenes.activeId(), SceneId::Lobby);
    EXPECT_EQ(session.save.GetCurrentNamey(), "Asha Rao");
    EXPECT_EQ(session.save.GetCurrentChips(), LocalSave::startChips);
    EXPECT_EQ(rooms.state(), RoomState::Disconnected) << "free for the lobby to connect as the user";
    // "sesam" is the part that the right password and the mistyped "open sesamE" have in common,
    // so one search covers both.
    EXPECT_TRUE(phone.http.sentTo("sesam").empty());
    EXPECT_FALSE(phone.logged("sesam") || phone.preferences.GetString("SavePlayer").contains("sesam"));
}

TEST_F(Launch, EveryStartSignsInWithTheStoredIdsAndNeverCountsAsAWrongPassword) {
    registerAndEnter();
    // Two starts more than the free tries: if a start counted as a guess, the later ones would be
    // made to wait and miss the lobby.
    for (int start = 1; start <= standin::Guesses::freePerNumber + 2; ++start) {
        const auto run = restart();
        EXPECT_EQ(run->scenes.activeId(), SceneId::Lobby) << start;
        EXPECT_EQ(run->session.values.UserId, number) << start;
        EXPECT_EQ(run->session.save.GetCurrentNamey(), "Asha Rao") << start;
        EXPECT_TRUE(run->screen.LInputPassword.text().isEmpty()) << start;
    }
    EXPECT_EQ(triesUntilTheWait(), standin::Guesses::freePerNumber + 1)
        << "the starts were taken for guesses";
}

TEST_F(Launch, AStartWhoseStoredIdIsNoLongerTakenAsksForTheCodeSentToTheNumber) {
    registerAndEnter();
    // What is stored under this key is an id issued by the backend, not the password that was
    // typed. Overwriting it makes the automatic sign-in fail while the number is still known, so
    // the code can be sent without asking for the number.
    phone.credentials.write("UserPassword", "an id that the backend never issued");

    const auto run = restart();
    InitLauchScreen& again = run->screen;
    EXPECT_TRUE(again.Panel_Code.active && run->scenes.activeId() != SceneId::Lobby);
    EXPECT_THAT(again.CodePrompt.text().toStdString(), testing::HasSubstr("sign in again"));
    again.LInputCode.edit("000000");
    again.ConfirmCodeButton.click();
    world.settle();
    EXPECT_EQ(again.PasswordRefusal.text(), "The code is wrong or has expired.");
    EXPECT_TRUE(again.SignInButton.interactable && !again.panelLoad.active);
    again.ResendCodeButton.click();
    world.settle();
    again.LInputCode.edit(codeSent());
    again.ConfirmCodeButton.click();
    world.settle();
    EXPECT_EQ(run->scenes.activeId(), SceneId::Lobby);
    // A second restart reaches the lobby without a code, which it could not do if the rejected id
    // were still on the disk.
    EXPECT_EQ(restart()->scenes.activeId(), SceneId::Lobby) << "the new id is stored";
    EXPECT_EQ(triesUntilTheWait(), standin::Guesses::freePerNumber + 1);
}

TEST_F(Launch, AnAccountMadeByPhoneNeverOpensWithAPassword) {
    // Another phone in the same world registers the number without giving a password, so the
    // backend has an account that no password may match, neither the number itself nor an empty
    // text.
    Phone other{world};
    PlayerSave owner{other.platform};
    owner.values.UserId = number;
    owner.signIn.ZorvikAddNewUserAPICall({});
    world.settle();

    signUp("Thief", number, "open sesame");
    EXPECT_EQ(form.SignUpRefusal.text(), "This number is already registered.");
    for (const char* password : {number, "", "open sesame"}) {
        signIn(number, password);
        EXPECT_TRUE(untouched()) << password;
        EXPECT_FALSE(screen.PasswordRefusal.text().isEmpty()) << password;
    }
}

TEST_F(Launch, APasswordEqualToTheNumberIsRefusedWithAMessage) {
    signUp("Asha", number, number, number);
    EXPECT_TRUE(phone.http.sent.empty());
    EXPECT_EQ(form.SignUpRefusal.text(), "Please choose a password that is not your mobile number.");
    EXPECT_TRUE(screen.Panel_Register.active);
}

TEST_F(Launch, IncompleteFormsSendNothing) {
    signIn("987654321", "open sesame");
    // These three fail for one reason each: a name of two letters, a number of nine digits, and a
    // confirmation that differs from the password.
    signUp("Al", number, "open sesame");
    signUp("Asha", "987654321", "open sesame");
    signUp("Asha", number, "open sesamE");
    form.RInputPassword.edit("open sesamE");
    EXPECT_FALSE(form.SignUpButton.interactable) << "until the confirmation is touched again";
    EXPECT_TRUE(phone.http.sent.empty());

    // The name and both passwords are acceptable by now, so the contact fields decide. `OnSignUp`
    // is called directly because the button is disabled. With "98" and an invalid email nothing
    // goes out; once the email is valid the form is sent, with the unusable number left empty.
    form.RInputMobile.edit("98");
    form.OnSignUp();
    EXPECT_TRUE(phone.http.sent.empty());
    form.RInputEmail.edit("asha@ex.in");
    form.OnSignUp();
    ASSERT_EQ(phone.http.sent.size(), 1U);
    EXPECT_TRUE(phone.http.sent[0].body.contains(R"("mobile":"","email":"asha@ex.in")"));
}

TEST_F(Launch, AnUnknownNumberIsSentToRegisterAndABlockedOneIsTold) {
    // Opening the form for an unknown number must clear what an earlier visit typed into it.
    form.RInputName.edit("left from before");
    signIn(number, "x");
    EXPECT_TRUE(screen.Panel_Register.active && !screen.Panel_UserIsBlocked.active);
    EXPECT_EQ(form.RInputName.text(), "");

    signUp("Asha", number, "open sesame");
    world.backend.setBlocked(number);
    signIn(number, "open sesame");
    EXPECT_TRUE(screen.Panel_UserIsBlocked.active && untouched());
}

TEST_F(Launch, TimeStandsStillWhileThePlayerIsHidden) {
    bool ran = false;
    screen.after(2, [&] { ran = true; });
    world.advance(1);
    // The argument tells whether the player is visible: false stops the screen's clock and true
    // starts it again. The five hidden seconds do not count, so the action due at 2 has seen 1.9
    // at the first check and 2.1 at the second.
    screen.OnHidePlayer(false);
    world.advance(5);
    screen.OnHidePlayer(true);
    world.advance(0.9);
    EXPECT_FALSE(ran);
    world.advance(0.2);
    EXPECT_TRUE(ran);
}

} // namespace zorvik::test
