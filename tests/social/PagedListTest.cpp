/*
 * Tests paging and row reuse on a small loader whose records are the numbers 0, 1, 2 and so on. A
 * drag moves the viewport and ends in OnEndDrag, which may ask for a page; requestPage cuts it
 * from the records and answers 0.1 seconds later on a virtual clock. Nothing arrives until a test
 * advances that clock, so it can act while a request is still open. As each record is its own
 * index, both the expected window and the place of a row can be worked out from it.
 */
#include "platform/engine/VirtualScheduler.h"
#include "social/list/PagedLoader.h"

#include <gmock/gmock.h>

namespace zorvik::test {
namespace {

constexpr int Pool = 10;
constexpr qreal RowHeight = 90, Spacing = 10, ViewHeight = 300;

struct Row : ScrollViewItem {
    using ScrollViewItem::ScrollViewItem;
    QString record;
    void fill(const QString& text) {
        record = text;
        setHeight(RowHeight);
    }
    void clear() override { record.clear(); }
};

/// Pages through `records` the way the stores do: by anchor, answering later.
struct Loader : PagedLoader {
    explicit Loader(Scheduler& scheduler) : PagedLoader(scheduler) {
        ScrollView.makePool<Row>(Pool, scheduler);
        ScrollView.setSpacing(Spacing);
    }

    // Both directions read downwards from the anchor. Forward leaves the anchor itself out, while
    // backward keeps it and turns the page round, so that the record nearest to the rows shown
    // comes first.
    void requestPage(const PageQuery& page) override {
        asked << page;
        QStringList answer =
            records.mid(page.indexKey.isEmpty() ? 0 : records.indexOf(page.indexKey), page.limit());
        if (!page.forward)
            std::ranges::reverse(answer);
        else
            answer.removeAll(page.indexKey);
        // Runs last, so a test changes the page exactly as it will be delivered.
        if (tamper)
            tamper(answer);
        // The answer is copied into the callback, and forThisList drops it if the list has been
        // reset in the meantime.
        after(0.1, forThisList([this, answer] { showPage<Row>(answer, std::identity(), &Row::fill); }));
    }

    QStringList records;
    QList<PageQuery> asked;
    std::function<void(QStringList&)> tamper;
};

class PagedList : public testing::Test {
protected:
    void open(int count) {
        loader.records = numbers(0, count);
        loader.ResetLoader();
        loader.AutoLoadContent(true);
        scheduler.advance(1);
    }

    static QStringList numbers(int from, int to) {
        QStringList list;
        for (int i = from; i < to; ++i)
            list << QString::number(i);
        return list;
    }

    QStringList shown() const {
        QStringList list;
        for (const Row* row : list_.shownRows<Row>())
            list << row->record;
        return list;
    }

    /// 1 is the top of the rows and 0 their bottom.
    void dragTo(qreal position) {
        // At 1 the viewport starts at the top of the content, and at 0 it ends at the bottom. With
        // a content height of 1000, 0.5 would put it (1 - 0.5) * (1000 - 300) = 350 below the top.
        list_.setViewport(list_.contentTop() + (1 - position) * (list_.contentHeight() - ViewHeight),
                          ViewHeight);
        list_.OnEndDrag();
    }

    void page(bool forward) {
        dragTo(forward ? 0 : 1);
        // One second is well past the 0.1 that an answer takes, so the page has arrived on return.
        scheduler.advance(1);
    }

    // The order matters: loader is built on scheduler, and list_ refers into loader.
    VirtualScheduler scheduler;
    Loader loader{scheduler};
    ScrollViewController& list_ = loader.ScrollView;
};

TEST_F(PagedList, WalksToTheEndAndBackOnOnePoolWithoutMovingARecord) {
    open(26);
    const auto walk = [&](bool forward, std::initializer_list<int> firsts) {
        for (int first : firsts) {
            page(forward);
            EXPECT_EQ(shown(), numbers(first, first + Pool)) << (forward ? "down to " : "up to ") << first;
            for (const Row* row : list_.shownRows<Row>())
                EXPECT_EQ(row->top(), row->record.toInt() * (RowHeight + Spacing));
        }
    };
    EXPECT_EQ(shown(), numbers(0, Pool));
    // Each page moves the window by three rows until the last record, 25, stops it at 26 - 10 =
    // 16. The repeated 16 checks that one more page changes nothing, as the repeated 0 does on the
    // way back.
    walk(true, {3, 6, 9, 12, 15, 16, 16});
    walk(false, {13, 10, 7, 4, 1, 0, 0});
    // The records that went out of sight at the bottom come back.
    walk(true, {3, 6, 9, 12, 15, 16});
    walk(false, {13, 10});
    walk(true, {13, 16});
    EXPECT_EQ(list_.findChildren<ScrollViewItem*>().size(), Pool);
}

TEST_F(PagedList, AsksOnlyNearAnEndItIsHeadingFor) {
    open(40);
    // Two pages down put the window at 6 to 15 of 40, which leaves records to ask for on both
    // sides.
    page(true);
    page(true);
    const struct {
        qreal position;
        std::optional<bool> forward;
    } drags[] = {{0.5, {}}, {0.29, true}, {0.9, false}, {0.8, {}}, {0.85, false}, {0.31, {}}};
    for (const auto& drag : drags) {
        loader.asked.clear();
        dragTo(drag.position);
        EXPECT_EQ(loader.asked.isEmpty() ? std::nullopt : std::optional(loader.asked[0].forward),
                  drag.forward)
            << drag.position;
        scheduler.advance(1);
    }

    dragTo(0);
    // The clock has not moved since the first drag, so its request is still open.
    dragTo(0);
    EXPECT_EQ(loader.asked.size(), 1) << "one request at a time";

    open(Pool - 1);
    loader.asked.clear();
    dragTo(0);
    EXPECT_TRUE(loader.asked.isEmpty()) << "a list that is not full has nothing more";
}

TEST_F(PagedList, SurvivesEmptyShortOversizedAndRepeatedPages) {
    open(0);
    EXPECT_EQ(list_.shownCount(), 0);
    EXPECT_FALSE(list_.IsScrollBlocked());

    loader.tamper = [](QStringList& answer) { answer.removeAll("4"); };
    open(30);
    // Without 4 the first page is one row short, and a further request brings in 10 to fill the
    // pool.
    EXPECT_EQ(shown(), numbers(0, 4) + numbers(5, 11)) << "a short page is topped up";

    // Every request now gets all 30 records. Only what fits may be taken, and records already
    // shown must be passed over, so the window still moves from 0 to 3.
    loader.tamper = [this](QStringList& answer) { answer = loader.records; };
    open(30);
    EXPECT_EQ(shown(), numbers(0, Pool));
    page(true);
    EXPECT_EQ(shown(), numbers(3, 3 + Pool));
    EXPECT_EQ(list_.PushItem(3 * Pool, true).size(), Pool);
}

TEST_F(PagedList, DropsAnswersForAnEarlierListOrRecord) {
    open(20);
    bool answered = false;
    // The callback is tied to the record the first row shows now. Paging on gives that row another
    // record, after which the call must do nothing.
    const auto late = list_.shownRows().first()->forThisRecord([&] { answered = true; });
    page(true);
    late();
    EXPECT_FALSE(answered);

    dragTo(0);
    // Resets while the request is open. Its answer must neither fill the new list nor leave
    // scrolling blocked.
    loader.ResetLoader();
    scheduler.advance(1);
    EXPECT_EQ(list_.shownCount(), 0);
    EXPECT_FALSE(list_.IsScrollBlocked());
}

TEST_F(PagedList, ARowThatGrowsOutOfSightDoesNotMoveTheRowsInSight) {
    open(Pool);
    dragTo(0.5);
    const QList<Row*> rows = list_.shownRows<Row>();
    const qreal inSight = rows[5]->top();
    rows[0]->setHeight(400);
    rows[9]->setHeight(400);
    EXPECT_EQ(rows[5]->top(), inSight);
    // Row 0 grows upwards: with row 1 still at 100, it now starts at 100 - 10 - 400 = -310.
    EXPECT_EQ(rows[0]->top() + 400 + Spacing, rows[1]->top());
}

} // namespace
} // namespace zorvik::test
