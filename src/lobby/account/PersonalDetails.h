#pragma once

#include "platform/engine/Component.h"
#include "platform/ui/Controls.h"

#include <QDate>

namespace zorvik {

class Device;
class PlayerSave;
class ViewController;
struct ServerUserDetailsResponse;

/// The personal-details form. Once the backend holds all of it, it is locked, so Save asks first.
class PersonalDetails : public Component {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    Q_PROPERTY(QStringList genders READ genders CONSTANT)
    ZORVIK_CONTROL(Input, PDEnterFirstName)
    ZORVIK_CONTROL(Input, PDEnterLastName)
    ZORVIK_CONTROL(Input, PDEnterMobileNo)
    ZORVIK_CONTROL(Input, PDEnterEmail)
    ZORVIK_CONTROL(Input, PDEnterDob)
    ZORVIK_CONTROL(Input, PDEnterStreetNo_1)
    ZORVIK_CONTROL(Input, PDEnterStreetNo_2)
    ZORVIK_CONTROL(Input, PDEnterCity)
    ZORVIK_CONTROL(Input, PDEnterState)
    ZORVIK_CONTROL(Input, PDEnterPinCode)
    ZORVIK_CONTROL(Button, PDSaveButton)
    ZORVIK_CONTROL(Button, PDEnterDOBBtn)
    ZORVIK_CONTROL(Button, PDGender)
    /// The gender chosen; empty until the user chooses one.
    ZORVIK_CONTROL(Label, dropDownOutput)
    ZORVIK_CONTROL(Panel, ConfirmSave, Shown::No)
    ZORVIK_CONTROL(Button, ConfirmSaveYes, "Save and lock")
    ZORVIK_CONTROL(Button, ConfirmSaveNo, "Check again")
public:
    static constexpr int adultAge = 18;

    PersonalDetails(Scheduler& scheduler, PlayerSave& session, ViewController& views, Device& device,
                    QObject* owner);

    static QStringList genders() { return {"Male", "Female", "Other"}; }

    void FillPersonalDetails();
    /// An entry of the gender drop-down was chosen.
    Q_INVOKABLE void HandleInputData(int index);
    void onClickPDEnterDOBBtn();
    void onClickPDSaveButton();
    /// Sends the form, once the user has agreed to lock it.
    void sendProfile();

private:
    QList<Input*> inputs();
    void fillNames();
    void lockIfComplete();
    /// What is wrong with the form, or nothing.
    QString complaint() const;
    void OnUpdateProfileResponse(const ServerUserDetailsResponse& reply);

    PlayerSave& session_;
    ViewController& views_;
    Device& device_;
    QDate selectedDate;
};

} // namespace zorvik
