#include "platform/media/Pictures.h"
#include "tests/lobby/AccountFixture.h"

#include <QFile>

namespace zorvik::test {
namespace {

struct Profile : AccountFixture {
    Profile() { openTab(AccountPages::Personal); }

    void fillIn() {
        for (Input* input : {&form.PDEnterFirstName, &form.PDEnterLastName, &form.PDEnterStreetNo_1,
                             &form.PDEnterStreetNo_2, &form.PDEnterCity, &form.PDEnterState})
            input->edit("Navi Mumbai");
        form.PDEnterEmail.edit("ann@mail.in");
        form.PDEnterPinCode.edit("411 001");
        device.pickedDate = QDate(2001, 2, 3);
        press(form.PDEnterDOBBtn);
    }
    void save() {
        press(form.PDSaveButton);
        press(form.ConfirmSaveYes);
    }

    PersonalDetails& form = account.personal;
};

TEST_F(Profile, TheChecksComplainInOrderAndSendNothing) {
    form.PDEnterMobileNo.text = {};
    const std::tuple<const char*, Input&, QString> steps[] = {
        {"Please enter your first name", form.PDEnterFirstName, "Ann"},
        {"Please enter your last name", form.PDEnterLastName, "Rao"},
        {"Please enter your mobile number", form.PDEnterMobileNo, "98765 4321"},
        {"Please enter your valid mobile number", form.PDEnterMobileNo, "9876543210"},
        {"Please enter your email Id", form.PDEnterEmail, "a@" + QString("ab.").repeated(50'000) + "!"},
        {"Please enter your valid email Id", form.PDEnterEmail, "ann@mail.in"},
        {"Please enter your dob", form.PDEnterDob, "2001-02-03"},
        {"Please enter your street no.", form.PDEnterStreetNo_1, "1"},
        {"Please enter your street no.", form.PDEnterStreetNo_2, "2"},
        {"Please enter your city", form.PDEnterCity, "Pune"},
        {"Please enter your state", form.PDEnterState, "MH"},
        {"Please enter your pin code", form.PDEnterPinCode, "41100"},
        {"Please enter your pin code with min 6 characters", form.PDEnterPinCode, "411001"},
    };
    for (const auto& [complaint, input, remedy] : steps) {
        press(form.PDSaveButton);
        EXPECT_EQ(device.lastToast(), complaint);
        input.text = remedy;
    }
    press(form.PDSaveButton);
    EXPECT_EQ(device.lastToast(), "Please choose your gender");
    form.HandleInputData(3);
    press(form.PDSaveButton);
    EXPECT_FALSE(form.ConfirmSave.active);
    form.HandleInputData(2);

    // Saving locks the form for good, so it asks first.
    press(form.PDSaveButton);
    EXPECT_TRUE(form.ConfirmSave.active && device.toasts.isEmpty());
    press(form.ConfirmSaveNo);
    EXPECT_FALSE(form.ConfirmSave.active);
    EXPECT_TRUE(form.PDSaveButton.interactable);
    EXPECT_TRUE(alice.http.sentTo("updateuser").empty());
    save();
    EXPECT_EQ(alice.http.sentTo("updateuser").size(), 1u);
    EXPECT_EQ(lastSent<UserInfo>().gender, "Other");
}

TEST_F(Profile, RefusesADateOfBirthUnderEighteenYears) {
    const QDate today = world.scheduler.wallClock().date();
    fillIn();
    form.HandleInputData(0);
    const QString tooYoung = "You must be 18 or older to play. Please choose your own date of birth.";
    for (const QDate young : {today, today.addYears(-18).addDays(1)}) {
        device.pickedDate = young;
        press(form.PDEnterDOBBtn);
        EXPECT_EQ(device.lastToast(), tooYoung) << young.toString();
        EXPECT_EQ(form.PDEnterDob.text(), "2001-02-03");
    }
    // A date that came from elsewhere is checked at Save.
    form.PDEnterDob.text = today.addYears(-11).toString("yyyy-MM-dd");
    press(form.PDSaveButton);
    EXPECT_EQ(device.lastToast(), tooYoung);
    EXPECT_FALSE(form.ConfirmSave.active);

    device.pickedDate = today.addYears(-18);
    press(form.PDEnterDOBBtn);
    EXPECT_EQ(form.PDEnterDob.text(), device.pickedDate->toString("yyyy-MM-dd"));
    save();
    EXPECT_EQ(values.DOBValue, form.PDEnterDob.text());
}

TEST_F(Profile, ARefusedSaveKeepsTheFormAndAnAcceptedOneLocksIt) {
    fillIn();
    form.HandleInputData(1);
    alice.http.answer("updateuser", R"({"status":"420","message":"Not today"})");
    save();
    EXPECT_EQ(device.lastToast(), "Not today");
    EXPECT_TRUE(form.PDSaveButton.interactable);
    EXPECT_FALSE(views.isLoading());

    alice.http.restore();
    save();
    EXPECT_EQ(values.displayName, "NaviMumbai NaviMumbai");
    EXPECT_EQ(values.CityValue, "Navi Mumbai");
    EXPECT_EQ(values.PinCodeValue, "411001");
    EXPECT_EQ(values.DOBValue, "2001-02-03");
    EXPECT_EQ(values.GenderValue, "Female");
    EXPECT_FALSE(form.PDEnterCity.interactable || form.PDSaveButton.interactable ||
                 form.PDGender.interactable || form.PDEnterDOBBtn.interactable);
}

TEST_F(Profile, IsFilledFromTheSessionAndGuardsWhatIsVerified) {
    values.displayNameinUC = "ANN RAO JUNIOR";
    values.GenderValue = "OTHER";
    values.isMobileVerify = values.isEmailVerify = true;
    form.PDEnterCity.edit("unsaved");
    openTab(AccountPages::Personal);
    EXPECT_EQ(form.PDEnterFirstName.text() + "/" + form.PDEnterLastName.text(), "ANN/RAO");
    EXPECT_EQ(form.dropDownOutput.text(), "Other");
    EXPECT_EQ(form.PDEnterCity.text(), "");
    EXPECT_FALSE(form.PDEnterMobileNo.interactable);
    EXPECT_TRUE(form.PDEnterEmail.interactable) << "it is empty";
}

TEST_F(Profile, ADatePickedTooEarlyCanBeCorrected) {
    fillIn();
    device.pickedDate.reset();
    press(form.PDEnterDOBBtn);
    EXPECT_EQ(device.latestDateOffered, world.scheduler.wallClock().date());
    EXPECT_EQ(form.PDEnterDob.text(), "2001-02-03");
}

struct Avatar : AccountFixture {
    Avatar() { openTab(AccountPages::Avatar); }

    AvatarChoice& avatar = account.avatar;
};

TEST_F(Avatar, ABuiltInOneIsUploadedOnlyBySaving) {
    avatar.SetAvatarScreen(5);
    for (int i = 0; i < builtInAvatarCount; ++i)
        EXPECT_EQ(avatar.TickObjects[i]->active(), i != 5);
    EXPECT_EQ(alice.session.save.GetAvatar(), 5);
    EXPECT_TRUE(alice.http.sentTo("updateuser").empty());

    press(avatar.ChangeAvatarSaveButton);
    EXPECT_EQ(lastSent<UserInfo>().image_str, jpegBase64(builtInAvatar(5), 100));
    EXPECT_TRUE(alice.session.save.GetPic().startsWith("http"));
    EXPECT_FALSE(views.isLoading());
    EXPECT_EQ(device.lastToast(), "Your avatar is saved");
}

TEST_F(Avatar, AnUploadedPictureComesBackButNeverDisplacesANewChoice) {
    offerPicture("me.png", {1024, 512});
    press(avatar.ChangeAvatarGalleryButton);
    EXPECT_TRUE(std::ranges::all_of(avatar.TickObjects, [](const Panel* tick) { return tick->active(); }))
        << "a picture of one's own is none of the built-in avatars";
    press(avatar.ChangeAvatarSaveButton);
    avatar.SetAvatarScreen(1);
    openTab(AccountPages::Avatar);
    EXPECT_EQ(avatar.ChangeAvatarImage.size(), QSize(256, 128));

    avatar.open();
    avatar.SetAvatarScreen(2);
    world.settle();
    EXPECT_EQ(avatar.ChangeAvatarImage.image(), builtInAvatar(2));

    alice.http.sent.clear();
    values.avatarPicUrl = "file://" + device.pickedPath;
    openTab(AccountPages::Avatar);
    EXPECT_TRUE(alice.http.sent.empty());
}

TEST_F(Avatar, ACancelledBusyOrUnreadablePickChangesNothing) {
    const QImage before = avatar.ChangeAvatarImage.image;
    press(avatar.ChangeAvatarCameraButton);
    EXPECT_TRUE(device.toasts.isEmpty());

    avatar.ChangeAvatarCameraButton.click();
    press(avatar.ChangeAvatarGalleryButton);
    EXPECT_EQ(device.lastToast(), "Please Allow sometime to proceed!!!");

    offerPicture("cut.png");
    QFile::resize(device.pickedPath, 40);
    press(avatar.ChangeAvatarGalleryButton);
    EXPECT_EQ(device.lastToast(), "Couldn't load texture from " + device.pickedPath);
    EXPECT_EQ(avatar.ChangeAvatarImage.image(), before);
}

} // namespace
} // namespace zorvik::test
