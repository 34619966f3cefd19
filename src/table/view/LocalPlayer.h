#pragma once

#include "platform/engine/Component.h"
#include "session/eTable.h"
#include "table/view/LeavePanels.h"
#include "table/view/Sitter.h"
#include "table/view/TableChat.h"

namespace zorvik {

/// The local player's controls. They are idle until the own seat object is attached.
class LocalPlayer : public Component {
    Q_OBJECT
    QML_ANONYMOUS

public:
    LocalPlayer(Platform& platform, PlayerSave& session, TableSounds& sounds);

    /// Holds until the seat object is destroyed.
    void attach(Sitter& seat);
    /// Null while none is attached.
    Sitter* seat() const { return seatObject_ ? seat_ : nullptr; }

    void ActivateAllButtons(bool changeToShowButton);
    void DeactivateAllButtons();
    void TextCurrebyBoot(double stake);
    void TextShowButtonToSeen();
    void SeenCardText();
    void ReplaceSidewithShow(int value);
    void StarSideShow();
    void PanelAcceptOff() { PanelAcceptSideShow.SetActive(false); }
    void WaitForSixSecond();
    void SetLocalInfoText(const QString& text);
    void SetActiveHomeButton(bool enabled) { leave.homeButton.interactable = enabled; }
    void NewChatText() { chat.PanelChat.SetActive(true); }

    // Presses; they act whether or not their button is enabled.
    void OnChaal();
    void OnPack();
    void OnIncreaseBet();
    void OnDecreaseBet();
    void OnSeenCard();
    void OnAcceptSideShow() { answerSideShow(true); }
    void OnDeclineSideShow() { answerSideShow(false); }

    /// Active from the start of the own turn to its end.
    ZORVIK_CONTROL(Panel, ActionBar, Shown::No)
    ZORVIK_CONTROL(Button, ShowButton, "Side Show")
    ZORVIK_CONTROL(Button, ChaalButton, "Blind \n0.00")
    ZORVIK_CONTROL(Button, IncreaseBet)
    ZORVIK_CONTROL(Button, DecreaseBet)
    ZORVIK_CONTROL(Button, PackButton, "Pack")
    ZORVIK_CONTROL(Label, textLocalInfo, Shown::No)
    ZORVIK_CONTROL(Panel, PanelAcceptSideShow, Shown::No)
    ZORVIK_CONTROL(Button, AcceptSide)
    ZORVIK_CONTROL(Button, DeclineSide)
    ZORVIK_MEMBER(zorvik::LeavePanels, leave)
    ZORVIK_MEMBER(zorvik::TableChat, chat)

signals:
    void chaalRequested();
    void packRequested();
    void increaseRequested();
    void decreaseRequested();
    void showRequested();
    void sideShowAnswered(bool accepted);
    /// At most once.
    void leaveRequested();
    /// A room event to raise: 175 or 176, with the text, ";" and the user id.
    void chatSent(int eventCode, const QString& content);

private:
    double stake() const;
    bool hasSeen() const;
    void offerShow();
    void answerSideShow(bool accepted);

    Log& log_;
    TableSounds& sounds_;
    const eTable kind_;
    Sitter* seat_ = nullptr;
    QPointer<QObject> seatObject_;
};

} // namespace zorvik
