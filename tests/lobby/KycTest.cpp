/*
 * Drives the identity form through its buttons, with a PAN card and one of three address proofs.
 * Most tests press a button and compare the toast it leaves, where an empty string stands for no
 * complaint. The others look at the open sub panel, the review markers or the log. The fixture
 * opens the Kyc tab before each test, so no test has to go there first.
 */
#include "platform/media/Pictures.h"
#include "tests/lobby/AccountFixture.h"

namespace zorvik::test {
namespace {

struct Kyc : AccountFixture {
    Kyc() { openTab(AccountPages::Kyc); }

    void upload(KycDocument& document) {
        offerPicture("scan.png", {1024, 640});
        press(document.upload);
    }
    QString complaintOf(Button& button) {
        press(button);
        return device.lastToast();
    }

    KycTab& kyc = account.kyc;
    KycDocument& pan = kyc.pan;
    KycDocument& aadhaar = *kyc.addressProofs[0];
    KycDocument& licence = *kyc.addressProofs[1];
    KycDocument& passport = *kyc.addressProofs[2];
};

TEST_F(Kyc, TheSubmitChecksInOrderThenSendsBothDocuments) {
    EXPECT_EQ(complaintOf(kyc.KycSubmitBtn), "Please enter your Pan Card No");
    pan.number.edit("ABCDE1234");
    EXPECT_EQ(complaintOf(kyc.KycSubmitBtn), "Please enter your correct Pan Card No");
    pan.number.edit("ABCDE1234F");
    EXPECT_EQ(complaintOf(kyc.KycSubmitBtn), "Please upload your file to proceed!!!");
    upload(pan);
    EXPECT_EQ(pan.fileName.text(), "SCAN.PNG");
    EXPECT_EQ(complaintOf(kyc.KycSubmitBtn), "Please select your AddressProof");
    upload(licence);
    EXPECT_EQ(complaintOf(kyc.KycSubmitBtn), "Please enter your License no.");
    // Five submits were refused up to here and none became a request, so the checks run before
    // anything is sent.
    EXPECT_TRUE(alice.http.sentTo("updatekyc").empty());

    licence.number.edit("MH1220");
    EXPECT_EQ(complaintOf(kyc.KycSubmitBtn), "");
    const auto sent = lastSent<ServerKYCDetailsRequest>();
    EXPECT_EQ(sent.PancardNo + " " + sent.add_proof_type + " " + sent.addressProofno,
              "ABCDE1234F License MH1220");
    // The picked scan is 1024 x 640 and arrives with both sides halved, so it is scaled down with
    // its proportions kept.
    EXPECT_EQ(pictureFromBase64(sent.pan_doc).size(), QSize(512, 320));
    EXPECT_TRUE(kyc.panReview.StatusPending.active && kyc.addressReview.StatusPending.active);
    // An accepted submit empties the form; joining the three texts lets one comparison cover them
    // all.
    EXPECT_EQ(pan.number.text() + licence.number.text() + licence.fileName.text(), "");
}

TEST_F(Kyc, ThePanSaveSendsTheNumberOfTheChosenProof) {
    EXPECT_EQ(complaintOf(pan.save), "Please upload file to proceed!");
    upload(pan);
    pan.number.edit("ABCDE1234");
    EXPECT_EQ(complaintOf(pan.save), "Please enter your correct Pan Card No!!!");

    pan.number.edit("0123456789");
    aadhaar.number.edit("1111");
    licence.number.edit("MH1220");
    // Both proofs have a number by now. The upload makes the licence the chosen proof, so MH1220
    // is sent and not the 1111 of the aadhaar.
    upload(licence);
    EXPECT_THAT(complaintOf(pan.save).toStdString(), testing::StartsWith("A PAN has"));
    EXPECT_EQ(lastSent<ServerKYCDetailsRequest>().addressProofno, "MH1220");
    EXPECT_TRUE(pan.hasPicture()) << "a refusal keeps the form";
}

TEST_F(Kyc, AnAddressSaveChecksTheProofPickedLast) {
    EXPECT_EQ(complaintOf(aadhaar.save), "Please upload your file to proceed!!!");
    EXPECT_EQ(complaintOf(passport.save), "Please upload file to proceed!");
    aadhaar.number.edit("1111");
    upload(aadhaar);
    upload(passport);
    // The aadhaar is complete, but the passport was picked after it, so even the aadhaar's own
    // button asks for the passport number.
    EXPECT_EQ(complaintOf(aadhaar.save), "Please enter your Passport no.");

    press(passport.back);
    EXPECT_TRUE(passport.selection.active && kyc.KYCDropDownBase.active);
    // A picked path with no file behind it raises no toast of its own, and the next save still
    // finds no picture.
    device.pickedPath = "/no/such.png";
    EXPECT_EQ(complaintOf(passport.upload), "");
    EXPECT_EQ(complaintOf(passport.save), "Please upload file to proceed!");
}

TEST_F(Kyc, OnlyTheLatestChoiceOpensAndOnlyWhileTheTabIsUp) {
    press(licence.chooser);
    press(passport.chooser);
    // Right after both taps the document list is still up. The sub panel opens with a delay of at
    // most 0.6 seconds, and by then the second tap has replaced the first.
    EXPECT_TRUE(account.pages.SubPanel_KycDocuments.active);
    world.advance(0.6);
    EXPECT_TRUE(passport.subPanel->active);
    EXPECT_FALSE(licence.subPanel->active || account.pages.SubPanel_KycDocuments.active);

    press(passport.back);
    press(pan.chooser);
    kyc.AddressBaseButton.click();
    world.advance(1);
    EXPECT_TRUE(pan.subPanel->active);

    // Going to another tab or closing the account must drop the choice that is still waiting; two
    // seconds are well past the delay.
    for (Button* elsewhere :
         {account.pages.AccountNonSelectedIcons[AccountPages::Terms], &account.CloseMyAccount}) {
        openTab(AccountPages::Kyc);
        press(pan.chooser);
        elsewhere->click();
        world.advance(2);
        EXPECT_FALSE(pan.subPanel->active);
    }
    EXPECT_FALSE(account.pages.Panel_MyAccount.active);
}

TEST_F(Kyc, EachReviewStateHasItsMarker) {
    const ReviewMarkers& markers = kyc.panReview;
    // Both 2 and -1 count as verified, and exactly one marker may be active for each state.
    for (const auto& [state, marker] : {std::pair{3, &markers.StatusPending},
                                        {2, &markers.Verified},
                                        {-1, &markers.Verified},
                                        {0, &markers.NotVerified}}) {
        values.PanCardStatus = state;
        openTab(AccountPages::Kyc);
        for (const Panel* each : {&markers.NotVerified, &markers.StatusPending, &markers.Verified})
            EXPECT_EQ(each->active(), each == marker) << state;
    }
}

TEST_F(Kyc, FilePicksOnlyReachTheLog) {
    // No path has been offered yet, so these picks end as cancelled.
    account.picks.PdfChecker();
    account.picks.TakePdfFile();
    world.settle();
    EXPECT_TRUE(alice.logged("Operation cancelled"));

    // The line break separates two picked files, and each gets its own line in the log.
    device.pickedPath = "/a.pdf\n/b.png";
    account.picks.TakeMultipleFiles();
    world.settle();
    EXPECT_EQ(device.fileTypesOffered, QStringList({"image/*", "application/pdf"}));
    EXPECT_TRUE(alice.logged("Picked file: /a.pdf") && alice.logged("Picked file: /b.png"));
}

} // namespace
} // namespace zorvik::test
