/*
 * Asks a player without a name to choose one, sends it to the backend and stores the answer in the
 * session. Typing passes through a character filter, and submitting checks the length before the
 * request goes out. From then until the reply the loading panel is up and the button is off. A
 * good reply updates the session's values first and then announces them, and may open the welcome
 * bonus.
 */
#include "lobby/menu/UserNameClaim.h"

#include "session/PlayerSave.h"

namespace zorvik {

UserNameClaim::UserNameClaim(const LobbyServices& services, Panel& panelLoad)
    : Component(services.platform.scheduler), session_(services.session), panelLoad_(panelLoad) {
    connect(&_userNameInputField, &Input::edited, this, &UserNameClaim::filterTypedName);
    connect(&_userNameInputField, &Input::submitted, &UserNameSubmit, &Button::click);
    UserNameSubmit.onClick([this] { OnUserNameSubmitButton(); });
    UserNameLater.onClick([this] { PanelUserName.SetActive(false); });
    CloseWelcomeBonus.onClick([this] { PanelPopUpBonus.SetActive(false); });
}

void UserNameClaim::askIfUnnamed() {
    PanelUserName.SetActive(session_.values.UserNameValue.isEmpty());
    PanelPopUpBonus.SetActive(false);
}

void UserNameClaim::OnUserNameSubmitButton() {
    const QString name = _userNameInputField.text().trimmed();
    _userNameInputField.text = name;
    if (name.isEmpty())
        return session_.messages.ShowErrorMessage("Please enter your user name before proceed!!!");
    // Both ends are allowed: "ravi" with 4 characters passes and "rav" does not. The size is that
    // of the trimmed name.
    if (name.size() < 4 || name.size() > 12)
        return session_.messages.ShowErrorMessage(
            "Please enter your user name in Range (4-12) characters before proceed!!!");
    panelLoad_.SetActive(true);
    UserNameSubmit.interactable = false;
    session_.account.CallUserNamePost(
        name.toLower(), guard([this](const UserNameResult& reply) { OnUserNameResponse(reply); }));
}

// Returns the character in lower case, or a null QChar to reject it. Letters are a to z; digits
// and a single @ are accepted anywhere but in first place.
QChar UserNameClaim::MyValidate(const QString& input, qsizetype charIndex, QChar addedChar) {
    const QChar lower = addedChar.toLower();
    const bool letter = lower >= u'a' && lower <= u'z';
    const bool digit = lower >= u'0' && lower <= u'9';
    const bool firstAt = lower == u'@' && !input.contains(u'@');
    return letter || (charIndex > 0 && (digit || firstAt)) ? lower : QChar();
}

// Rebuilds the whole text, so pasted input is filtered as well. Positions count accepted
// characters: "7Ravi@1@x" becomes "ravi@1x", as the 7 would come first and the second @ is one too
// many.
void UserNameClaim::filterTypedName() {
    QString accepted;
    for (QChar typed : _userNameInputField.text()) {
        if (const QChar kept = MyValidate(accepted, accepted.size(), typed); !kept.isNull())
            accepted += kept;
    }
    _userNameInputField.text = accepted;
}

void UserNameClaim::OnUserNameResponse(const UserNameResult& reply) {
    // Undone before the status is looked at, so that after a refusal the player can correct the
    // name and submit again.
    panelLoad_.SetActive(false);
    UserNameSubmit.interactable = true;
    if (reply.status != "200")
        return session_.messages.ShowErrorMessage(reply.message);
    PanelUserName.SetActive(false);
    PanelPopUpBonus.SetActive(false);

    StaticValues& values = session_.values;
    values.UserNameValue = reply.data ? reply.data->username : _userNameInputField.text();
    // The referral code follows the user name; an empty name leaves the earlier code in place.
    if (!values.UserNameValue.isEmpty())
        values.MyReferralCode = values.UserNameValue;
    session_.save.SaveUserName(values.UserNameValue);
    session_.save.SaveDistributionId(values.MyReferralCode);

    if (reply.data2 && !reply.data2->title.isEmpty())
        BonusTitle.text = values.Btitle = reply.data2->title;
    // The description decides whether the bonus panel opens; a title alone only fills its label.
    if (reply.data2 && !reply.data2->description.isEmpty()) {
        BonusDescription.text = values.Bdescription = reply.data2->description;
        PanelPopUpBonus.SetActive(true);
    }
    // Sent after the name is stored, because listeners read it from the session: the money bar
    // shows it, and the offer popup stays away while it is empty.
    emit values.profileChanged();
    session_.wallet.GetUserWalletDetails(session_.newID()); // the bonus is in the wallet by now
}

} // namespace zorvik
