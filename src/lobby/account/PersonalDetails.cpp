/*
 * Fills the personal-details form from the session values, checks it and sends it to the backend
 * after a confirmation. Save runs the check and opens the confirmation; agreeing runs the check
 * again and sends the profile; a good reply fills the form anew from the session, which also locks
 * it if no input is empty. The gender has no input of its own: the choice goes straight into the
 * session, and both the check and the request read it there.
 */
#include "lobby/account/PersonalDetails.h"

#include "platform/device/Device.h"
#include "platform/engine/Scheduler.h"
#include "platform/ui/FormCheck.h"
#include "session/PlayerSave.h"
#include "shell/EmailAddress.h"
#include "shell/ViewController.h"

namespace zorvik {

namespace {

const QString tooYoung = "You must be 18 or older to play. Please choose your own date of birth.";

// The 18th birthday itself counts: a birth on 2007-03-10 passes from 2025-03-10 on. Someone born
// on 29 February passes on 28 February if the 18th year has no leap day. An invalid date, such as
// one parsed from empty text, fails.
bool isAdultOn(QDate birth, QDate today) {
    return birth.isValid() && birth.addYears(PersonalDetails::adultAge) <= today;
}

} // namespace

PersonalDetails::PersonalDetails(Scheduler& scheduler, PlayerSave& session, ViewController& views,
                                 Device& device, QObject* owner)
    : Component(scheduler, owner), session_(session), views_(views), device_(device),
      selectedDate(scheduler.wallClock().date()) {
    // Names, mobile number, email, date and pin code lose their spaces as they change, while
    // street, city and state keep theirs. Setting the text may bring the handler back once more,
    // but then it finds nothing to remove.
    for (Input* input :
         {&PDEnterFirstName, &PDEnterLastName, &PDEnterMobileNo, &PDEnterEmail, &PDEnterDob, &PDEnterPinCode})
        connect(input, &Input::textChanged, this,
                [input] { input->text = QString(input->text()).remove(' '); });
    for (Input* input : inputs())
        connect(input, &Input::submitted, &PDSaveButton, &Button::click);
    // The date is not typed: it comes from the session or from the date picker, which writes it as
    // yyyy-MM-dd, the format the check parses.
    PDEnterDob.interactable = false;
    PDEnterDOBBtn.onClick([this] { onClickPDEnterDOBBtn(); });
    PDSaveButton.onClick([this] { onClickPDSaveButton(); });
    ConfirmSaveYes.onClick([this] { sendProfile(); });
    ConfirmSaveNo.onClick([this] { ConfirmSave.SetActive(false); });
}

QList<Input*> PersonalDetails::inputs() {
    return {&PDEnterFirstName,  &PDEnterLastName,   &PDEnterMobileNo, &PDEnterEmail, &PDEnterDob,
            &PDEnterStreetNo_1, &PDEnterStreetNo_2, &PDEnterCity,     &PDEnterState, &PDEnterPinCode};
}

// The order matters: the texts go in first because the rules for mobile and email look at them,
// and lockIfComplete comes last because it overrides those rules.
void PersonalDetails::FillPersonalDetails() {
    StaticValues& values = session_.values;
    if (values.MobileValue.isEmpty())
        values.MobileValue = values.phoneNumberWithoutPrefix;
    fillNames();
    PDEnterMobileNo.text = values.phoneNumberWithoutPrefix;
    PDEnterEmail.text = values.Email;
    PDEnterDob.text = values.DOBValue;
    PDEnterStreetNo_1.text = values.StreetValue_1;
    PDEnterStreetNo_2.text = values.StreetValue_2;
    PDEnterCity.text = values.CityValue;
    PDEnterState.text = values.StateValue;
    PDEnterPinCode.text = values.PinCodeValue;
    // The stored gender matches as listed, in capitals or in small letters, so "MALE" and "male"
    // both show "Male". With any other spelling the label stays empty, and the session value is
    // left alone.
    dropDownOutput.text = QString();
    for (const QString& gender : genders())
        if (QStringList{gender, gender.toUpper(), gender.toLower()}.contains(values.GenderValue))
            dropDownOutput.text = gender;

    // A verified number or address can't be edited, but an empty one stays open whatever its flag
    // says.
    PDEnterMobileNo.interactable = PDEnterMobileNo.text().isEmpty() || !values.isMobileVerify;
    PDEnterEmail.interactable = PDEnterEmail.text().isEmpty() || !values.isEmailVerify;
    lockIfComplete();
}

void PersonalDetails::fillNames() {
    StaticValues& values = session_.values;
    // Without a first name, the display name is split at spaces and stored in the session: "Asha
    // Rao" gives "Asha" and "Rao", while "Asha" alone keeps the last name already there.
    if (values.FirstNameValue.isEmpty() && !values.displayNameinUC.isEmpty()) {
        const QStringList pieces = values.displayNameinUC.split(' ');
        values.FirstNameValue = pieces.first();
        values.LastNameValue = pieces.value(1, values.LastNameValue);
    }
    PDEnterFirstName.text = values.FirstNameValue;
    PDEnterLastName.text = values.LastNameValue;
}

// One empty input leaves the form as it is. The date and gender buttons are locked too, since they
// change values without the user typing in an input.
void PersonalDetails::lockIfComplete() {
    if (std::ranges::any_of(inputs(), [](const Input* input) { return input->text().isEmpty(); }))
        return;
    for (Input* input : inputs())
        input->interactable = false;
    for (Button* button : {&PDSaveButton, &PDGender, &PDEnterDOBBtn})
        button->interactable = false;
}

void PersonalDetails::HandleInputData(int index) {
    // Index 0 is "Male" and 2 is "Other"; anything outside the list, such as -1, changes nothing.
    if (index < 0 || index >= genders().size())
        return;
    dropDownOutput.text = session_.values.GenderValue = genders()[index];
}

void PersonalDetails::onClickPDEnterDOBBtn() {
    // The picker opens on the last accepted date, at first today. A cancelled pick or a refused
    // date leaves both the field and selectedDate unchanged.
    device_.pickDate(selectedDate, scheduler().wallClock().date(), guard([this](std::optional<QDate> date) {
                         if (!date)
                             return;
                         if (!isAdultOn(*date, scheduler().wallClock().date()))
                             return session_.messages.ShowErrorMessage(tooYoung);
                         selectedDate = *date;
                         PDEnterDob.text = date->toString("yyyy-MM-dd");
                     }));
}

QString PersonalDetails::complaint() const {
    const auto empty = [](const Input& input) { return input.text().isEmpty(); };
    // The conditions are all worked out before the list is searched, so each must cope with empty
    // text. The emptiness checks stand before the stricter ones to give the more fitting message:
    // an empty date would also fail the age check. A 9-character number is refused, one of 10
    // passes.
    return firstComplaint({
        {empty(PDEnterFirstName), "Please enter your first name"},
        {empty(PDEnterLastName), "Please enter your last name"},
        {empty(PDEnterMobileNo), "Please enter your mobile number"},
        {PDEnterMobileNo.text().size() < 10, "Please enter your valid mobile number"},
        {empty(PDEnterEmail), "Please enter your email Id"},
        {!validateEmail(PDEnterEmail.text), "Please enter your valid email Id"},
        {empty(PDEnterDob), "Please enter your dob"},
        {!isAdultOn(QDate::fromString(PDEnterDob.text, "yyyy-MM-dd"), scheduler().wallClock().date()),
         tooYoung},
        {empty(PDEnterStreetNo_1) || empty(PDEnterStreetNo_2), "Please enter your street no."},
        {empty(PDEnterCity), "Please enter your city"},
        {empty(PDEnterState), "Please enter your state"},
        {empty(PDEnterPinCode), "Please enter your pin code"},
        {PDEnterPinCode.text().size() < 6, "Please enter your pin code with min 6 characters"},
        {session_.values.GenderValue.isEmpty(), "Please choose your gender"},
    });
}

void PersonalDetails::onClickPDSaveButton() {
    if (const QString text = complaint(); !text.isEmpty())
        return session_.messages.ShowErrorMessage(text);
    ConfirmSave.SetActive(true);
}

void PersonalDetails::sendProfile() {
    ConfirmSave.SetActive(false);
    // The form is checked again because its values may have changed since the confirmation was
    // opened.
    if (!complaint().isEmpty())
        return;
    views_.ShowLoading();
    session_.account.UpdateProfileAPICall(
        session_.newID(), PDEnterFirstName.text, PDEnterLastName.text, session_.values.GenderValue,
        PDEnterMobileNo.text, PDEnterEmail.text, PDEnterDob.text, PDEnterStreetNo_1.text,
        PDEnterStreetNo_2.text, PDEnterCity.text, PDEnterState.text, PDEnterPinCode.text,
        guard([this](const ServerUserDetailsResponse& reply) { OnUpdateProfileResponse(reply); }));
}

void PersonalDetails::OnUpdateProfileResponse(const ServerUserDetailsResponse& reply) {
    // The loading view goes away whatever the outcome. After a refusal the inputs keep what the
    // user typed, so that it can be sent again.
    views_.HideLoading();
    if (reply.status.contains("200"))
        FillPersonalDetails();
    else
        session_.messages.ShowErrorMessage(reply.message);
}

} // namespace zorvik
