/*
 * Presses the buttons of the local player's controls and compares the requests that leave them, as
 * lines from sent(), with the labels and panels on show. The bet tests set the staged seat's
 * fields first and then call ActivateAllButtons, which works out the offered moves from them. The
 * rest covers side show answers, the leave, withdraw and end panels, chat and the Andar Bahar
 * board. A recurring rule is that one decision sends one request, however often its buttons are
 * clicked.
 */
#include "tests/table/view/ViewFixture.h"

namespace zorvik::test {
namespace {

using TableControls = ViewFixture;

// Lists the usable buttons in the fixed order pack, show, -, chaal, +, so expected strings have to
// keep that order.
QString enabledButtons(LocalPlayer& controls) {
    QStringList names;
    for (const auto& [button, name] : {std::pair{&controls.PackButton, "pack"},
                                       {&controls.ShowButton, "show"},
                                       {&controls.DecreaseBet, "-"},
                                       {&controls.ChaalButton, "chaal"},
                                       {&controls.IncreaseBet, "+"}}) {
        if (button->interactable)
            names << name;
    }
    return names.join(u' ');
}

TEST_F(TableControls, ATurnOffersTheMovesThatAreAllowed) {
    const struct {
        // The inputs: whether the own cards are seen, whether the previous player has seen theirs,
        // and whether only two are left. A side show needs both players to have seen their cards,
        // while with two left a show is open to a blind player too.
        bool seen, previousSeen, twoLeft;
        // The stake is 10 in each row. A limit of 10 blocks the raise, 11 still allows it, and 0
        // means no limit.
        double chalLimit;
        QString enabled, show, chaal;
    } cases[]{
        {false, true, false, 0, "pack chaal +", "Side Show", "Blind\n10.00"},
        {false, false, true, 10, "pack show chaal", "Show", "Blind\n10.00"},
        {true, false, false, 11, "pack chaal +", "Side Show", "Chaal\n10.00"},
        {true, true, false, 0, "pack show chaal +", "Side Show", "Chaal\n10.00"},
    };
    LocalPlayer& controls = table.controls();
    for (const auto& each : cases) {
        table.me.player.IsSeenCard = each.seen;
        table.me.previousHasSeen = each.previousSeen;
        table.me.chalLimit = each.chalLimit;
        controls.ActivateAllButtons(each.twoLeft);
        EXPECT_EQ(enabledButtons(controls), each.enabled);
        EXPECT_EQ(controls.ShowButton.text(), each.show);
        EXPECT_EQ(controls.ChaalButton.text(), each.chaal);

        controls.ChaalButton.click();
        // The first click takes the whole bar away, so the second one must not send another chaal.
        controls.ChaalButton.click();
        EXPECT_EQ(table.sent(), "chaal");
        EXPECT_EQ(enabledButtons(controls), "");
        EXPECT_FALSE(controls.ActionBar.active);
    }
}

TEST_F(TableControls, ASeatThatCannotPayIsPackedOnlyWhereBalancesCount) {
    // The stake to be paid is 10. Standard and private tables compare it with money, so 9.99 packs
    // and 10 plays on; a free table compares chips. NoLimit packs nobody, even with nothing in
    // hand.
    const struct {
        eTable kind;
        double money, chips;
        QString sent;
    } cases[]{
        {eTable::Standard, 9.99, 99, "pack"}, {eTable::Private, 5, 99, "pack"}, {eTable::Standard, 10, 0, ""},
        {eTable::Free, 99, 5, "pack"},        {eTable::Free, 0, 10, ""},        {eTable::NoLimit, 0, 0, ""}};
    for (const auto& each : cases) {
        // A world per case makes each table the first client of its own room.
        World ownWorld;
        StagedTable poor(ownWorld, each.kind);
        poor.me.player.Money = each.money;
        poor.me.player.Chips = each.chips;
        poor.controls().ActivateAllButtons(false);
        EXPECT_EQ(poor.sent(), each.sent) << tableName(each.kind).toStdString();
        EXPECT_EQ(poor.controls().PackButton.interactable(), each.sent.isEmpty());
    }
}

TEST_F(TableControls, TheLabelAlwaysShowsWhatAChaalWillCost) {
    LocalPlayer& controls = table.controls();
    controls.ActivateAllButtons(false);
    controls.IncreaseBet.click();
    // One raise doubles the stake from 10 to 20; after it only the way back is offered.
    EXPECT_EQ(controls.ChaalButton.text(), "Blind\n20.00");
    EXPECT_EQ(enabledButtons(controls), "pack - chaal");

    // Looking at the cards raises the stake, and the doubling still holds.
    table.me.player.IsSeenCard = true;
    // The base stake is now 20. With the doubling kept the chaal costs 40, until the limit of 30
    // caps it. Taking the raise back gives the plain 20.
    table.me.player.currentBootPlayer = 20;
    controls.SeenCardText();
    controls.TextCurrebyBoot(20);
    EXPECT_EQ(controls.ChaalButton.text(), "Chaal\n40.00");
    table.me.chalLimit = 30;
    controls.TextCurrebyBoot(20);
    EXPECT_EQ(controls.ChaalButton.text(), "Chaal\n30.00");

    controls.DecreaseBet.click();
    EXPECT_EQ(controls.ChaalButton.text(), "Chaal\n20.00");
    EXPECT_EQ(table.sent(), "plus, minus");

    // When the seat refuses a raise, the click sends no "plus" and switches the button off.
    table.me.canIncrease = false;
    controls.IncreaseBet.click();
    EXPECT_EQ(enabledButtons(controls), "pack chaal");
    EXPECT_EQ(table.sent(), "");
}

TEST_F(TableControls, ASideShowIsAnsweredOnlyWhileItsPanelIsOpen) {
    LocalPlayer& controls = table.controls();
    controls.StarSideShow();
    controls.AcceptSide.click();
    // The panel closed with the answer, so the end of the wait adds no "decline". In the next
    // round nobody has answered, and the same call declines.
    controls.WaitForSixSecond();
    EXPECT_EQ(table.sent(), "accept");

    controls.StarSideShow();
    controls.WaitForSixSecond();
    EXPECT_EQ(table.sent(), "decline");

    controls.StarSideShow();
    // The end of another chair's side show leaves the own panel open. Coming back from a pause
    // closes it without sending an answer.
    table.other().StopSideShow();
    EXPECT_TRUE(controls.PanelAcceptSideShow.active);
    emit table.device.pausedChanged(false);
    EXPECT_FALSE(controls.PanelAcceptSideShow.active);
    EXPECT_EQ(table.sent(), "");
}

TEST_F(TableControls, EachLeaveKeyOpensTheLeavePanelEvenBeforeTheDeal) {
    LeavePanels& leave = table.controls().leave;
    table.controls().SetActiveHomeButton(false);
    // The signals are held as member pointers, so one loop body serves both keys.
    for (void (Device::*key)() : {&Device::backPressed, &Device::homePressed}) {
        emit(table.device.*key)();
        EXPECT_TRUE(leave.PanelLeaveGame.active);
        leave.LeaveGameNo.click();
        EXPECT_FALSE(leave.PanelLeaveGame.active);
    }
    EXPECT_EQ(table.sent(), "");
}

TEST_F(TableControls, LeavingWaitsForTheDealAndIsSentOnce) {
    LeavePanels& leave = table.controls().leave;
    table.controls().SetActiveHomeButton(false);
    emit table.device.backPressed();
    // Before the deal a yes is not carried out: the panel stays open and no request goes out.
    leave.LeaveGameYes.click();
    EXPECT_TRUE(leave.PanelLeaveGame.active);
    EXPECT_EQ(table.sent(), "");
    // What the panel says is what its button does.
    EXPECT_FALSE(leave.LeaveGameYes.interactable);
    EXPECT_EQ(leave.LeaveQuestion.text(),
              "A hand is about to begin. You can leave once the cards are dealt.");

    // The deal comes while the panel is open, so its button and its question have to change in
    // place.
    table.controls().SetActiveHomeButton(true);
    EXPECT_TRUE(leave.LeaveGameYes.interactable);
    EXPECT_EQ(leave.LeaveQuestion.text(),
              "You pack your hand and leave. What you have put into the pot stays there.");
    leave.LeaveGameYes.click();
    table.session.save.SaveNewMoney(250);
    // The panel quotes the amount passed in, 512, and the saved balance of 250.
    leave.OnOpenOutOfLimitPanel(512);
    EXPECT_TRUE(leave.OutOfLimitQuestion.text().endsWith(
        "512.00: its boot, and half its pot limit. Yours is ₹250.00. Add cash, or pick a smaller table."))
        << leave.OutOfLimitQuestion.text().toStdString();
    // This is a second yes to leaving, from another panel, yet sent() holds a single "leave".
    leave.OutofLimitGameYes.click();
    EXPECT_EQ(table.sent(), "leave");
    EXPECT_FALSE(leave.PanelLeaveGame.active || leave.PanelOutOfLimit.active);
    EXPECT_TRUE(table.session.values.OutOfLimitPopUp);
}

TEST_F(TableControls, HomeWithoutASeatLeavesTheRoomOrGoesStraightToTheLobby) {
    // This view shares the fixture's room connection but has no seat attached. The first click
    // therefore only leaves the room, and the second, with no room left, asks for the lobby.
    TableView seatless(table.platform, table.session, table.rooms);
    int lobbyRequests = 0;
    QObject::connect(&seatless, &TableView::lobbyRequested, [&] { ++lobbyRequests; });
    seatless.localPlayer.leave.homeButton.click();
    EXPECT_FALSE(table.rooms.inRoom());
    EXPECT_EQ(lobbyRequests, 0);
    seatless.localPlayer.leave.homeButton.click();
    EXPECT_EQ(lobbyRequests, 1);
}

TEST_F(TableControls, TheWithdrawPromptIsOfferedOnceInTheLifeOfADevice) {
    LeavePanels& leave = table.controls().leave;
    StaticValues& values = table.session.values;
    leave.OnOpenWithdrawGamePanel();
    EXPECT_FALSE(leave.PanelWithdrawMoney.active);

    values.FirstTimeDepositPromptOpen = true;
    values.WithdrawEarningCount = "22.00";
    leave.OnOpenWithdrawGamePanel();
    EXPECT_TRUE(leave.PanelWithdrawMoney.active);
    EXPECT_EQ(leave.WinningsText.text(),
              "Your winnings: ₹22.00. They count each pot you won whole, your own stakes in it too.");
    leave.WithdrawGameYes.click();
    EXPECT_TRUE(values.FirstTimeDepositPrompt);
    EXPECT_EQ(table.sent(), "leave");

    // Raising the open flag again is not enough, because FirstTimeDepositPrompt remembers that the
    // offer was made.
    values.FirstTimeDepositPromptOpen = true;
    leave.OnOpenWithdrawGamePanel();
    EXPECT_FALSE(leave.PanelWithdrawMoney.active);
}

TEST_F(TableControls, TheEndPanelTellsWhatChangedAtThisTable) {
    // The order matters: SaveMoneyBeforeGame records 100 and 1000 as the baseline, and the later
    // amounts are measured against it.
    const auto after = [](StagedTable& at, double money, double chips) {
        at.session.save.SaveNewMoney(100);
        at.session.save.SaveNewChips(1000);
        at.session.save.SaveMoneyBeforeGame();
        at.session.save.SaveNewMoney(money);
        at.session.save.SaveNewChips(chips);
        at.controls().leave.homeButton.click();
        return at.controls().leave.PanelAfterGame.text();
    };
    StagedTable free(world, eTable::Free);
    // Money tables ignore the chips: 87.50 - 100 = -12.50. An unchanged balance reads as a loss of
    // 0.00, and the free table counts 1200 - 1000 = 200 chips.
    EXPECT_EQ(after(table, 87.5, 2000), "Lose money -12.50");
    // A stake taken while the panel is open shows at once.
    table.session.save.SaveNewMoney(87.49);
    EXPECT_EQ(table.controls().leave.PanelAfterGame.text(), "Lose money -12.51");
    EXPECT_EQ(after(table, 100, 2000), "Lose money 0.00");
    EXPECT_EQ(after(table, 103, 0), "Win money 3.00");
    EXPECT_EQ(after(free, 0, 1200), "Win chips 200.00");
}

TEST_F(TableControls, ChatCarriesTheUserIdAndShowsInTheOwnBubbleForAWhile) {
    TableChat& chat = table.controls().chat;
    chat.ChatButton.click();
    chat.SendMessageEvent(chat.phrases().first());
    world.advance(3);
    chat.inputChat.edit("a;b");
    chat.inputChat.submit();
    // A stock phrase goes out with code 175 and typed text with 176, each followed by a semicolon
    // and the user id. A semicolon inside the text is kept.
    EXPECT_EQ(table.sent(), "175 Jaldi Khelo;me, 176 a;b;me");
    EXPECT_FALSE(chat.PanelChat.active);

    // Six seconds after the first message and three after the second the bubble still stands, so
    // the first one's timer must not hide it. Five seconds after the second it is gone.
    world.advance(3);
    EXPECT_EQ(table.own().MessageBubble.text(), "a;b");
    EXPECT_TRUE(table.own().MessageBubble.active);
    world.advance(2);
    EXPECT_FALSE(table.own().MessageBubble.active);
}

TEST_F(TableControls, AnAndarBaharBetIsPlacedOnceAndNeverExceedsTheBalance) {
    AndarBaharBoard& board = table.view->andarBahar;
    board.AB_ActivateAllButtons(true);
    // Nine steps up reach 100, the whole balance. Bahar is side -1 and Andar side 1, and the
    // second click places nothing.
    for (int i = 0; i < 9; ++i)
        board.MoreButton.click();
    board.BaharButton.click();
    board.AndarButton.click();
    EXPECT_EQ(table.sent(), "bet -1 100");

    table.me.player.Money = 7;
    board.AB_ActivateAllButtons(true);
    // A balance of 7 brings the bet down to 5.
    board.AndarButton.click();
    EXPECT_EQ(table.sent(), "bet 1 5");

    table.me.player.Money = 0.5;
    board.AB_ActivateAllButtons(true);
    // With 0.5 no bet can be paid, so this click sends nothing and only the skip is recorded, as
    // side 0 and amount 0.
    board.AndarButton.click();
    board.SkipButton.click();
    EXPECT_EQ(table.sent(), "bet 0 0");
}

} // namespace
} // namespace zorvik::test
