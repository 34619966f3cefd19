/*
 * Plays one player's account errands through the app's screens, against services started for each
 * test: profile and avatar, identity documents, then bank details and a withdrawal. The fixture
 * brings the app into the lobby, and the tests find controls by their object names and wait for
 * the texts that show a step has finished. Steps inside a test build on one another, so their
 * order matters. Only the money is made without the screens: depositAndWin talks to the services
 * through the app's own session and leaves a balance of winnings for the withdrawal test.
 */
#include "platform/engine/Json.h"
#include "platform/media/Pictures.h"
#include "tests/driver/Items.h"
#include "tests/driver/LobbySteps.h"
#include "tests/support/ComputerStake.h"

namespace zorvik::test {
namespace {

struct AccountJourney : testing::Test {
    // The members are built before this body runs, so the services and the app exist by the time
    // the lobby is entered.
    AccountJourney() { enterLobby(app); }

    // The picture is generated and saved first, because the file has to exist when the chooser
    // hands over its path. The file name matters too: tests wait for it, in capitals, to know that
    // the form took the picture.
    void pickPicture(const QString& button, const QString& fileName) {
        const QString path = app.profileDir() + "/" + fileName;
        ASSERT_TRUE(builtInAvatar(11, 600).save(path));
        app.click(button);
        app.chooseFile(path);
    }

    /// Pays in at the test gateway and wins a pot that a computer player filled, all behind the screens'
    /// back.
    void depositAndWin() {
        PlayerSave& session = app.client().session;
        Http& http = app.client().platform.http;
        const HttpHeaders asJson{{"Content-Type", "application/json"}};
        const AddPaymentDetails deposit{.mobile = session.newID(), .amount = "100"};
        // Paying takes two requests. The reply to the first holds the address of the payment, and
        // posting to that with the pay button completes it, so the wallet is refreshed only in the
        // second reply.
        http.send({"POST", session.rest.hostAddress("/easypay/pay"), json::write(deposit), asJson},
                  [&](const HttpResponse& started) {
                      http.send({"POST", json::read<PaymentStart>(started.body)->upiUrl + "?button=pay"},
                                [&](const HttpResponse&) { session.wallet.RefreshCoins(); });
                  });
        // The callbacks above use this function's locals by reference, so it must not return
        // before the refreshed wallet shows the payment.
        app.waitUntil("the deposit", [&] { return session.values.Wallet_Deposit_Cash == 100; });
        // The backend pays a win only from stakes of its round, the winner's own among them.
        stakeForAComputerPlayer(http, session, 639.5, "room", "round", [&session] {
            // The player's 0.5 and the computer's 639.5 add up to the 640 claimed as the win, all
            // under the same round. The win is sent from the reply to the bet, so it cannot
            // overtake the stake it depends on.
            TableApi& table = session.table;
            table.postSeatBet(table.makeNextBit(session.newID(), 0.5, "room", "-", "Boot", "P", "1", "round",
                                                TableApi::eventId("round", session.newID(), "S0")),
                              [&table](const auto&...) {
                                  table.CallUpdateAmount2(640, "room", "+", "Winner", "P", "1", "round");
                              });
        });
        app.waitUntil("the win", [&] { return session.values.WithdrawEarningCount == "640.00"; });
    }

    // The app is built from the services and so is declared after them, which also takes it down
    // first. The tests look for submissions that are still pending, so no review may finish while
    // they run.
    ServicesProcess services{{"--no-offer-popup", "--review-seconds", "600"}};
    App app{services};
};

TEST_F(AccountJourney, EditsTheProfileAndTheAvatar) {
    app.click("myAccountBtn");
    app.waitForText("alice  ·  9876543210");
    app.shot("account-overview");

    // Saving the untouched form comes first, to see that a missing first name is refused.
    app.click("Complete your profile");
    app.click("PDSaveButton");
    app.waitForText("Please enter your first name");
    // The space inside the first name has to be dropped on the way: the lobby is later expected to
    // show "Alice Rao".
    for (const auto& [field, text] : {std::pair{"PDEnterFirstName", "Ali ce"},
                                      {"PDEnterLastName", "Rao"},
                                      {"PDEnterEmail", "alice@mail.in"},
                                      {"PDEnterStreetNo_1", "12 Lotus Lane"},
                                      {"PDEnterStreetNo_2", "Shivaji Nagar"},
                                      {"PDEnterCity", "Pune"},
                                      {"PDEnterState", "Maharashtra"},
                                      {"PDEnterPinCode", "411005"}})
        app.type(field, text);
    app.click("PDGender");
    app.shot("account-personal");
    app.click("Female");
    // A year and a day are picked but no month, which is why the check after the restart looks
    // only at the year.
    for (const char* step :
         {"PDEnterDOBBtn", "chooseYear", "year 1990", "day 5", "confirmDate", "PDSaveButton"})
        app.click(step);
    app.waitFor("ConfirmSave");
    app.shot("account-personal-confirm");
    app.click("ConfirmSaveYes");
    app.waitForText("complete and locked");
    app.shot("account-personal-locked");

    app.click("AvatarTab");
    app.click("Avatar5");
    app.shot("account-avatar");
    // Taken before the upload, so that the old address can't pass for the new one below.
    const QString before = app.client().session.values.avatarPicUrl;
    pickPicture("ChangeAvatarGalleryButton", "me.png");
    app.click("ChangeAvatarSaveButton");
    app.click("PrivacyTab");
    const QString uploaded = app.client().session.values.avatarPicUrl;
    EXPECT_TRUE(uploaded.startsWith("http") && uploaded != before);
    app.shot("account-privacy");
    app.click("TermsTab");
    app.shot("account-terms");
    app.press(Qt::Key_Escape);
    app.waitUntilGone("Panel_MyAccount");
    EXPECT_EQ(app.textOf("PlayerName"), "Alice Rao");

    // A new start shows that the choices were stored and not just held by the running screens.
    app.restart();
    app.click("myAccountBtn");
    app.click("PersonalTab");
    EXPECT_EQ(app.textOf("dropDownOutput"), "Female");
    EXPECT_TRUE(app.textOf("PDEnterDob").startsWith("1990-"));
    EXPECT_EQ(app.client().session.values.avatarPicUrl, uploaded);
}

TEST_F(AccountJourney, SubmitsIdentityDocuments) {
    for (const char* step : {"myAccountBtn", "KycTab", "PanBaseButton"})
        app.click(step);
    // The form is still empty here, so saving it must be refused.
    EXPECT_EQ(app.refusal("PanSaveButton", "account-kyc-pan-refused"), QStringList());
    app.type("PanEnterCardNo", "ABCDE1234F");
    app.shot("account-kyc-form");
    pickPicture("PanUploadButton", "pan.png");
    app.waitForText("PAN.PNG");
    app.shot("account-kyc-picked");
    app.click("PanSaveButton");
    app.waitFor("PanStatusPending");

    app.click("AddressBaseButton");
    app.shot("account-kyc");
    // Escape should leave just the voter card's form: the passport button beside it is clicked
    // straight afterwards.
    app.click("KYCVoterCard");
    app.waitFor("VoterCardEnterCardNo");
    app.press(Qt::Key_Escape);
    app.click("KYCPassport");
    app.waitFor("PassportEnterCardNo");
    // The click puts the keyboard in the field, so that Return submits from there, with nothing
    // filled in yet.
    app.click("PassportEnterCardNo");
    app.press(Qt::Key_Return);
    app.waitFor("toast");
    app.shot("account-kyc-address-refused");
    // Checked while the toast is up, since the question is whether a notice covers anything the
    // player needs.
    EXPECT_EQ(hiddenByNotices(app.window().contentItem()), QStringList());
    pickPicture("PassportUploadButton", "passport.png");
    app.waitForText("PASSPORT.PNG");
    // The number is typed after the picture is chosen, which leaves the keyboard in the field for
    // Return to submit the form.
    app.type("PassportEnterCardNo", "K1234567");
    app.press(Qt::Key_Return);
    app.waitFor("AddressStatusPending");
}

// Neither form is saved by itself here; one button has to send both, and both must turn pending.
TEST_F(AccountJourney, SubmitsBothDocumentsAtOnce) {
    for (const char* step : {"myAccountBtn", "KycTab", "PanBaseButton"})
        app.click(step);
    app.type("PanEnterCardNo", "ABCDE1234F");
    pickPicture("PanUploadButton", "pan.png");
    app.waitForText("PAN.PNG");
    app.click("KYCLicense");
    app.type("LicenseEnterCardNo", "MH1220");
    pickPicture("LicenseUploadButton", "licence.png");
    app.waitForText("LICENCE.PNG");
    app.click("KycSubmitBtn");
    app.waitFor("PanStatusPending");
    app.waitFor("AddressStatusPending");
}

TEST_F(AccountJourney, SavesBankDetailsAndWithdrawsWinnings) {
    // As when the table's prompt sends the player here.
    app.client().session.values.FirstTimeDepositPrompt = true;
    // The flag has to be set before the lobby loads, and nothing has been deposited yet, so the
    // withdrawal error is what should appear.
    app.client().scenes.LoadScene(SceneId::Lobby);
    app.waitFor("objWidthdrawalError");
    app.shot("withdraw-no-deposit");
    app.press(Qt::Key_Escape);
    depositAndWin();

    app.click("myAccountBtn");
    app.click("BankTab");
    app.type("BankEnterAccountNo", "123");
    EXPECT_EQ(app.refusal("BankSubmitButton", "account-bank-refused"), QStringList());
    // The space belongs to the test: the number must still match the second entry, typed without
    // one, and appear as "1234567890" in the withdrawal form.
    app.type("BankEnterAccountNo", "12345 67890");
    app.type("BankReEnterAccountNo", "1234567890");
    app.type("BankEnterIFSCCode", "TEST0001234");
    app.shot("account-bank");
    app.click("BankSubmitButton");
    app.click("CloseWindow");

    // No click opens the withdrawal form; it has to be there, already filled in, once the account
    // panel is gone.
    app.waitUntilGone("Panel_MyAccount");
    EXPECT_EQ(app.textOf("withdrawalAccountHolderAccountNumber"), "1234567890");
    app.type("withdrawalAmount", "250.5");
    app.shot("withdraw");
    app.press(Qt::Key_Return);
    app.waitForText("Withdraw Rs 250.50");
    app.shot("withdraw-confirm");
    app.click("WithdrawContinueWindow");
    app.click("CloseWindow");
    app.waitUntilGone("Panel_Withdraw");
    // The amount leaves the balance at once, while the request is still pending: 640.00 less
    // 250.50 is 389.50.
    EXPECT_EQ(app.textOf("withdrawText"), "₹389.50");

    app.click("WithdrawButton");
    app.click("StatementTab");
    app.waitForText("250.50");
    app.waitForText("PENDING");
    app.shot("withdraw-statement");

    for (const char* step : {"OverviewTab", "ChangeBankButton", "BankNewRequestButton"})
        app.click(step);
    app.type("BankEnterAccountNo_NR", "2222222222");
    app.type("BankReEnterAccountNo_NR", "2222222222");
    app.type("BankEnterIFSCCode_NR", "TEST0005678");
    app.click("BankSubmitButton_NR");
    app.click("CloseWindow");
    app.waitForText("Status For New Bank Details Change is :");
    // A colour tag must be rendered as colour and not shown to the player as text.
    EXPECT_FALSE(app.shows("<color"));
    app.shot("account-bank-change");
    app.click("BankUPIToggle");
    app.waitFor("BankUPIEnterUPI");
    app.shot("account-upi");
    EXPECT_EQ(app.refusal("BankUPISubmitButton", "account-upi-refused"), QStringList());
}

} // namespace
} // namespace zorvik::test
