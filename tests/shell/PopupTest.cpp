/*
 * Checks which popup window opens for a message, which action its buttons run, and how the email
 * forms report bad input through the same popup. The tests call the view as the app would, then
 * read the names of the active windows and the message shown. One popup object serves every
 * message, so much of the checking concerns leftovers: a window, a text or a close action from an
 * earlier message must not affect the next.
 */
#include "tests/shell/ShellFixture.h"

namespace zorvik::test {

class Popups : public ShellTest {
protected:
    PopupController& popup() { return view().PopupObject; }
    QString windows() {
        QStringList names;
        // `findChildren` also returns objects of classes derived from `Panel`. Comparing the
        // meta-object keeps plain panels, which are the windows. Two open at once would both be
        // listed and fail a comparison with a single name.
        for (const Panel* panel : popup().findChildren<Panel*>())
            if (panel->metaObject() == &Panel::staticMetaObject && panel->active)
                names << panel->objectName();
        return names.join(' ');
    }
};

TEST_F(Popups, EachKindOpensItsOneWindow) {
    const PopupMessage message{"Title", "Text"};
    const char* withdrawWindows[] = {"WithdrawWindow", "DErrorWindow", "WithdrawContinuePopUpWindow", ""};
    for (int kind = 0; kind < 4; ++kind) {
        view().ShowBankPopupMSG(message, {}, kind);
        EXPECT_EQ(windows(), kind == 0 ? "BankWindow" : "DErrorWindow");
        // For kinds 1 to 3 the bank call has just left `DErrorWindow` open. The empty result for
        // kind 3 therefore shows that the withdraw call closes the old window even when it opens
        // none.
        view().ShowWithdrawPopupMSG(message, {}, kind);
        EXPECT_EQ(windows(), withdrawWindows[kind]);
    }
    view().ShowPopupMSG(MessageCode::SmallPassword);
    EXPECT_EQ(windows(), "ErrorWindow");
    EXPECT_EQ(popup().shownMessage(), "Password is too small. Min value is 6");
    // An empty message opens nothing, although kind 0 would otherwise show `BankWindow`, and it
    // closes the error window left from above.
    view().ShowBankPopupMSG({}, {}, 0);
    EXPECT_EQ(windows(), "");
    view().ShowPopupMSG(MessageCode(17));
    // Joining the title to the window name checks both at once: an unhandled code opens the error
    // window with an empty title.
    EXPECT_EQ(windows() + popup().TitleLabel.text(), "ErrorWindow");
    EXPECT_TRUE(phone.logged("NOTHING"));
}

TEST_F(Popups, TheCloseActionRunsOnceOnContinueAndNeverOnCancel) {
    int runs = 0;
    const PopupMessage question{"", "Sure?", [&] { ++runs; }};
    view().ShowWithdrawPopupMSG(question, {}, 2);
    popup().WithdrawCancelWindow.click();
    // Closing an unrelated message after the cancel shows that the cancelled action was dropped
    // and not left for the next popup.
    view().ShowPopupMessage({"", "Another"}, 0);
    popup().CloseWindow.click();
    EXPECT_EQ(runs, 0);

    view().ShowWithdrawPopupMSG(question, {}, 2);
    popup().WithdrawContinueWindow.click();
    popup().WithdrawContinueWindow.click();
    EXPECT_EQ(runs, 1);
    EXPECT_FALSE(popup().active);

    // The action passed as an argument replaces the one inside the message: 1 + 10 = 11, while
    // running both would give 12.
    view().ShowBankPopupMSG(
        question, [&] { runs += 10; }, 0);
    popup().CloseWindow.click();
    EXPECT_EQ(runs, 11);
}

TEST_F(Popups, OnlyAMessageTitledLogoutLogsOut) {
    signIn();
    // The title is compared with its case, so "logout" is an ordinary message and pressing yes
    // leaves the user in the lobby.
    view().ShowPopupMessage({"logout", "Sure?"});
    press(popup().YesWindow);
    EXPECT_TRUE(inLobby());

    view().ShowPopupMessage({"Logout", "Sure?"});
    view().ShowQuitMessage();
    view().HideAllScreenExceptPopUp();
    EXPECT_EQ(shown() + " " + windows(), "PopupObject ConfirmationWindow");
    EXPECT_TRUE(view().QuitObject.active);
    press(popup().YesWindow);
    EXPECT_EQ(shown(), "EnterMobile");
}

TEST_F(Popups, TheEmailFormsCheckTheirInputsAndSendNothing) {
    LoginController& login = run->hub.LOGIN_CONTROLLER;
    // The rows follow the order of the checks: empty fields first, then the email's form, then the
    // password's length. "a" with "1" breaks both of the last two and reports the email. The final
    // row passes, so loading starts and no message appears.
    for (const auto& [email, password, message] : std::initializer_list<std::array<QString, 3>>{
             {"", "", "Email is empty"},
             {"a", "", "Password is empty"},
             {"a", "1", "Email is not valid"},
             {"a@", "12345", "Password is too small. Min value is 6"},
             {"a@", "123456", ""}}) {
        // Removes the previous row's message, so a check that stays silent cannot pass on old
        // text.
        view().HidePopupMessage();
        login.EmailInput.edit(email);
        login.PasswordInput.edit(password);
        login.SendLogIn.click();
        EXPECT_EQ(popup().shownMessage(), message);
        EXPECT_EQ(view().isLoading(), message.isEmpty());
    }

    RegistrationController& form = run->hub.REGISTRATION_CONTROLLER;
    form.LastNameInput.edit("left from before");
    // Opening the form empties it, which is why the first message below complains about the last
    // name although it was filled in before.
    login.OnRegistration.click();
    for (const auto& [message, input, text] : std::initializer_list<std::tuple<QString, Input*, QString>>{
             {"Last Name is empty", &form.LastNameInput, "Rao"},
             {"Password is empty", &form.PasswordInput, "123456"},
             {"Passwords do not match", &form.ConfirmPasswordInput, "123456"},
             {"Email is not valid", &form.EmailInput, "a@"},
             {"First Name is empty", &form.FirstNameInput, "Asha"}}) {
        // Each round fixes just the field that was complained about, so the next message shows
        // which check comes after it. The order of the rows is therefore part of the test.
        form.SendRegistration.click();
        EXPECT_EQ(popup().shownMessage(), message);
        input->edit(text);
    }
    EXPECT_FALSE(form.CheckError());
    EXPECT_TRUE(phone.http.sent.empty());
}

} // namespace zorvik::test
