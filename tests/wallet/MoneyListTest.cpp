/*
 * Checks the paged lists of deposits, withdrawals, offers and bonuses, from the server's reply to
 * the rows, messages and colours shown. Paging is tested with real deposits in the simulated
 * backend, and odd replies are tested by putting a canned answer in front of a freshly made list.
 * A pull shows rows already held and asks for the next page, so the order of pulls and settles
 * decides what is on screen.
 */
#include "tests/wallet/WalletFixture.h"

namespace zorvik::test {
namespace {

struct MoneyLists : WalletFixture {
    // Deposits of 101, 102 and so on.
    void startDeposits(int count) {
        for (int i = 1; i <= count; ++i) {
            // The amounts differ, so a row can be told by its amount and a skipped or repeated
            // page shows up.
            const QJsonObject body{
                {"mobile", values.UserId}, {"amount", QString::number(100 + i)}, {"coupon_code", ""}};
            world.handle({.verb = "POST",
                          .address = "http://127.0.0.1/easypay/pay",
                          .body = QJsonDocument(body).toJson()});
        }
    }
    void open() {
        page.OnAddCashbutton(false);
        page.MiniStatementTab.click();
    }
    void pull() {
        deposits.OnPullItem();
        world.settle();
    }
    // What a list of this kind makes of the reply.
    std::unique_ptr<MoneyList> load(const MoneyListKind& kind, const QByteArray& reply) {
        // Must be in place before showWith, which sends the request that it answers.
        alice.http.answer("/api/get", reply);
        auto list = std::make_unique<MoneyList>(alice.session, world.scheduler, kind);
        list->showWith({});
        world.settle();
        return list;
    }
    size_t requests() const { return alice.http.sentTo("getdepositdetails").size(); }

    MoneyList& deposits = page.HistoryListLoader;
};

TEST_F(MoneyLists, EachPullShowsWhatIsHeldAndAsksForTheNextPage) {
    startDeposits(30);
    open();
    world.settle();
    // A pull with `true` asks for nothing: the count stays at the one request made by opening.
    deposits.OnPullItem(true);
    EXPECT_EQ(requests(), 1u);
    // Pages hold 12 rows, so 30 deposits come as 12, 12 and 6. The loading sign tells whether
    // another page is expected, not whether rows are waiting: at 24 shown it is already off,
    // because the page of 6 was short.
    for (const auto& [shown, more] : {std::pair(12, true), {24, false}, {30, false}, {30, false}}) {
        pull();
        EXPECT_EQ(deposits.rowCount(), shown);
        EXPECT_EQ(deposits.BottomLoading.active(), more);
    }
    EXPECT_EQ(requests(), 3u);
    // Newest first: row 0 is 130 and row 29 is 101.
    for (int i = 0; i < 30; ++i)
        EXPECT_EQ(deposits.row(i).cells.value(1), QString("%1.00").arg(130 - i));
}

TEST_F(MoneyLists, NoPageIsSkippedOrTakenTwice) {
    startDeposits(30);
    open();
    world.settle();
    alice.http.fail("getdepositdetails");
    pull();
    alice.http.restore();
    alice.http.answer("getdepositdetails", R"({"status":"200","message":"Busy"})");
    pull();
    alice.http.restore();
    // Not settled, so the pull after it comes while page 2 is still on its way and must not ask
    // again. That makes four requests: the opening, the failure, the busy reply and this one.
    deposits.OnPullItem();
    pull();
    EXPECT_EQ(requests(), 4u);
    EXPECT_EQ(deposits.row(12).cells.value(1), "118.00");

    // Page 3 of the old opening arrives after the list was opened again.
    deposits.OnPullItem();
    // Leaving the tab and coming back starts the list afresh while page 3 is pending. Its rows
    // must not be added to the new list.
    page.BalanceTab.click();
    page.MiniStatementTab.click();
    world.settle();
    deposits.OnPullItem(true);
    EXPECT_EQ(deposits.rowCount(), 12);
    EXPECT_EQ(deposits.row(0).cells.value(1), "130.00");
}

TEST_F(MoneyLists, AFirstPageWithoutRowsShowsTheListsOwnMessage) {
    // The status may be a string or a number. A 404, or a 200 without data, counts as an empty
    // list, while an unknown status or an unreadable reply brings the text about history not
    // updating.
    const std::tuple<const MoneyListKind*, QByteArray, QString> cases[] = {
        {&moneylists::withdrawals, R"({"status":"404"})", "No withdraw found in last 30 days...."},
        {&moneylists::deposits, R"({"status":"200","message":"OK"})", "No transactions made yet..."},
        {&moneylists::offers, R"({"status":404})", "No bonus code found in last 30 days...."},
        {&moneylists::bonuses, R"({"status":"2000"})",
         "In case, if your transaction history is not updating"},
        {&moneylists::withdrawals, "garbage",
         "In case, if your withdrawal history is not updating or showing any previous transactions, this "
         "might be "
         "because of a bug or outdated version of the application.Your withdrawal history will be back "
         "online "
         "once you update the applications or when all the issues are resolved."}};
    for (const auto& [kind, reply, text] : cases) {
        const auto list = load(*kind, reply);
        EXPECT_TRUE(list->MessageLabel.active && list->MessageLabel.text().startsWith(text)) << reply.data();
        EXPECT_EQ(list->rowCount(), 0);
    }
    // A row that lacks expected fields still counts as a row: it is shown without cells, and no
    // message appears.
    const auto invalid =
        load(moneylists::deposits,
             R"({"status":"200","message":"No","data":{"paymnetlist":[{"DepositAmount":"5"}]}})");
    EXPECT_FALSE(invalid->MessageLabel.active);
    EXPECT_TRUE(invalid->rowCount() == 1 && invalid->row(0).cells.isEmpty());
}

TEST_F(MoneyLists, AStatusIsColouredByItsWords) {
    using enum StatusColor;
    // For withdrawals the text depends on case, "success" becoming PAID but "Success" staying
    // SUCCESS, while the colour is the same. The two kinds also differ: "cancelled" is white for
    // one and red for the other.
    const std::tuple<const MoneyListKind*, QByteArray, QString, StatusColor> cases[] = {
        {&moneylists::withdrawals, "success", "PAID", Green},
        {&moneylists::withdrawals, "Success", "SUCCESS", Green},
        {&moneylists::withdrawals, "paid out", "PAID", Green},
        {&moneylists::withdrawals, "Paid pending", "PAID PENDING", Yellow},
        {&moneylists::withdrawals, "rejected", "REJECTED", Red},
        {&moneylists::withdrawals, "cancelled", "CANCELLED", White},
        {&moneylists::deposits, "cancelled", "CANCELLED", Red},
        {&moneylists::deposits, "success", "SUCCESS", Green},
        {&moneylists::deposits, "paid", "PAID", White}};
    for (const auto& [kind, status, text, color] : cases) {
        // The status goes under both field names, so one reply serves either kind of list.
        const QByteArray reply =
            R"({"status":"200","message":"OK","data":{"paymnetlist":[{"WithdrawStatus":")" + status +
            R"(","DepositStatus":")" + status + R"("}]}})";
        const MoneyRow row = load(*kind, reply)->row(0);
        EXPECT_EQ(row.cells.value(2), text);
        EXPECT_EQ(row.color, color) << status.data();
    }
}

TEST_F(MoneyLists, AnOfferShowsItsPictureAndTakesItsCodeToTheAddCashPage) {
    MoneyList& offers = wallet.bonus.BonusNewListLoader;
    wallet.bonus.OnBonusButton();
    world.settle();
    ASSERT_EQ(offers.rowCount(), 3);
    offers.OnLoadGraphic(1);
    world.settle();
    EXPECT_FALSE(offers.row(1).picture.isNull());

    wallet.bonus.CopyBonusCode(1);
    EXPECT_TRUE(page.Canvas_AddCash.active && form.AppliedBonusCode.active);
    EXPECT_FALSE(wallet.bonus.Panel_BonusCash.active);
    // 25% of the 200 that the page opens with.
    EXPECT_EQ(form.txt_ACP_bonus_amount.text(), "Additional bonus @25% = 50");
}

} // namespace
} // namespace zorvik::test
