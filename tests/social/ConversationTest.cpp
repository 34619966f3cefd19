/*
 * Plays out chats between simulated phones that share one world, and checks both what the screens
 * show and what the cloud holds. A test opens a conversation, sends through the screen or seeds
 * entries straight into the store, and compares the texts of the visible rows. Answers arrive as
 * simulated time advances, so a step is followed by a wait unless the test wants it interrupted.
 * Messages occupy at most Pool rows, which are reused, so the expected lists are windows over
 * numbered texts.
 */
#include "social/chat/MessageViewController.h"
#include "tests/social/ChatFixture.h"

namespace zorvik::test {
namespace {

constexpr int Pool = MessagePages::PoolSize;

class Conversation : public ChatTest {
protected:
    void page(bool forward) {
        screen.pages.AutoLoadContent(forward);
        world.settle();
    }

    // Needs at least one row on screen, since last() on an empty list is invalid. Rows are reused,
    // so fetch the bubble again after new messages instead of keeping the reference.
    MessageViewController& lastBubble(SocialPhone& phone) {
        return *phone.social.conversation.pages.ScrollView.shownRows<MessageViewController>().last();
    }

    MessagesDataLoader& screen = alice.social.conversation;
};

TEST_F(Conversation, ATextReachesThePartnerWithBadgeAndNotification) {
    open(alice, bob.id);
    EXPECT_EQ(screen.UsernameLabel.text(), "bob");
    EXPECT_EQ(screen.ActivityLabel.text(), "Online");
    // Blanks alone send nothing. Outer blanks are cut off the next text while its tags stay as
    // typed, so " <b>hello</b> " arrives as "<b>hello</b>".
    say(alice, "   ");
    say(alice, " <b>hello</b> ");
    say(alice, "again");
    EXPECT_EQ(shown(alice), (QStringList{"<b>hello</b>", "again"}));
    EXPECT_TRUE(lastBubble(alice).isMine);
    EXPECT_EQ(screen.MessageInput.text(), "");
    EXPECT_EQ(bob.device.notifications, (QStringList{"alice: <b>hello</b>", "alice: again"}));
    EXPECT_EQ(bob.social.tabs.UnreadCountLabel.text(), "2");

    open(bob, alice.id);
    EXPECT_EQ(shown(bob), shown(alice));
    EXPECT_FALSE(lastBubble(bob).isMine);
    EXPECT_EQ(lastBubble(bob).UserNameText.text(), "alice");
    // The title now differs from the "alice" in the notifications, so silence for the open chat
    // cannot rest on comparing the two names.
    bob.social.conversation.UsernameLabel.text = "Alice Rao"; // as the user store may name her
    say(alice, "read at once");
    EXPECT_EQ(bob.device.notifications.size(), 2) << "none for the chat on screen";
    EXPECT_FALSE(bob.social.tabs.UnreadCountLabel.active);
}

TEST_F(Conversation, ABubbleNamesItsSenderFromTheUserStoreAndFetchesNoPictureFromElsewhere) {
    // FullName says carol while UserID says bob, and the bubble must follow the ID.
    seedEntry(aliceAndBob,
              QJsonObject{{"UserID", bob.id},
                          {"FullName", "carol"},
                          {"Type", 1},
                          {"MediaInfo", QJsonObject{{"ContentURL", "http://tracker.example/p.jpg"}}}});
    open(alice, bob.id);
    const MessageViewController& bubble = lastBubble(alice);
    EXPECT_EQ(bubble.UserNameText.text(), "bob");
    EXPECT_TRUE(bubble.ContentImage.active && bubble.ContentImage.broken);
    EXPECT_TRUE(alice.http.sentTo("tracker.example").empty());

    say(alice, "mine");
    EXPECT_EQ(lastBubble(alice).UserNameText.text(), "alice");
    EXPECT_FALSE(lastBubble(alice).ContentImage.broken) << "a row that is used again";
}

TEST_F(Conversation, PagedBackItStaysPutUntilPagedForwardToTheNewest) {
    seed(aliceAndBob, numbers(0, Pool + 4));
    open(alice, bob.id);
    EXPECT_EQ(shown(alice), numbers(4, Pool + 4));
    // A page moves the window by three rows: from 4 back to 1, then to 0 because one older message
    // is left. The third call finds nothing older and must change nothing.
    for (int first : {1, 0, 0}) {
        page(false);
        EXPECT_EQ(shown(alice), numbers(first, first + Pool));
    }

    // Four messages arrive while the newest rows are out of view. They are counted as unread and
    // must not move the window.
    seed(aliceAndBob, numbers(Pool + 4, Pool + 8));
    world.settle();
    EXPECT_EQ(shown(alice), numbers(0, Pool));
    EXPECT_EQ(alice.social.tabs.UnreadCountLabel.text(), "4");

    // Forward the window starts at 3, 6 and then 8, as two newer messages remain after 6.
    // WasReachEnd must stay false until those two are loaded.
    for (int first : {3, 6, 8}) {
        EXPECT_FALSE(screen.pages.WasReachEnd);
        page(true);
        EXPECT_EQ(shown(alice), numbers(first, first + Pool));
    }
    EXPECT_FALSE(alice.social.tabs.UnreadCountLabel.active);
    seed(aliceAndBob, {"live"});
    world.settle();
    EXPECT_EQ(shown(alice).last(), "live");

    page(false);
    say(alice, "mine");
    EXPECT_EQ(shown(alice).last(2), (QStringList{"live", "mine"})) << "sending returns to the end";
}

TEST_F(Conversation, ALiveMessageDuringABackwardPageLeavesNoGap) {
    seed(aliceAndBob, numbers(0, Pool + 10));
    open(alice, bob.id);
    // Without a wait here the older page is still under way when message Pool + 10 arrives and
    // moves the first row from 10 to 11. Three rows before 11 is 8; putting 7 to 9 directly in
    // front of 11 would lose 10.
    screen.pages.AutoLoadContent(false);
    seed(aliceAndBob, numbers(Pool + 10, Pool + 11));
    world.settle();
    page(false);
    EXPECT_EQ(shown(alice), numbers(8, Pool + 8));
}

TEST_F(Conversation, NothingIsLostWhileOpeningOrReconnecting) {
    // One message at every step of the opening: before, between and after the page and the listener.
    open(alice, bob.id, 0);
    for (int i = 0; i < 20; ++i) {
        // Equal texts come in pairs, so dropping a repeated text as a duplicate would show. Pool /
        // 2 pairs fill the Pool rows.
        seed(aliceAndBob, {QString::number(i), QString::number(i)});
        seedEntry(aliceAndBob, "malformed");
        world.advance(0.005);
    }
    world.settle();
    QStringList doubled;
    for (const QString& text : numbers(20 - Pool / 2, 20))
        doubled << text << text;
    EXPECT_EQ(shown(alice), doubled);

    alice.dialer.reachable = false;
    alice.dialer.cut();
    seed(aliceAndBob, numbers(100, 105));
    world.advance(20);
    alice.dialer.reachable = true;
    world.advance(30);
    // The five messages sent during the break push out the five oldest rows, hence mid(5).
    EXPECT_EQ(shown(alice), doubled.mid(5) + numbers(100, 105));
}

TEST_F(Conversation, AnUnsentTextComesBackToTheField) {
    open(alice, bob.id);
    alice.dialer.reachable = false;
    alice.dialer.cut();
    say(alice, "hello", 30);
    EXPECT_EQ(screen.MessageInput.text(), "hello");
    EXPECT_EQ(alice.device.lastToast(), "Your message was not sent");
    EXPECT_TRUE(bob.device.notifications.isEmpty());
}

TEST_F(Conversation, AChatOpenedOffLineStillReachesThePartnersInbox) {
    alice.dialer.reachable = false;
    alice.dialer.cut();
    // The chat is opened once, without a line, and not again after the line returns. The later
    // send must still put it in the partner's inbox.
    open(alice, bob.id, 30);
    alice.dialer.reachable = true;
    world.advance(30);
    bob.social.tabs.ShowMessanging();
    say(alice, "hello");
    EXPECT_EQ(shown(alice), QStringList{"hello"});
    EXPECT_EQ(bob.social.inbox.loader.loaded(), 1);
}

TEST_F(Conversation, OpeningAnotherForgetsTheOneBefore) {
    seed(aliceAndBob, {"for alice"});
    open(bob, alice.id);
    open(alice, bob.id);
    // Opened again with no time to finish, so the next call has to abandon an opening that is
    // still under way as well as the completed one before it.
    open(alice, bob.id, 0);
    open(alice, carol.id);
    say(bob, "more");
    EXPECT_EQ(shown(alice), QStringList());
    EXPECT_EQ(screen.UsernameLabel.text(), "carol");
    EXPECT_FALSE(screen.TypingAnimation.active);
    EXPECT_EQ(alice.social.tabs.UnreadCountLabel.text(), "1");
}

TEST_F(Conversation, TwoUsersSendingAtOnceSeeTheSameCompleteOrder) {
    QStringList seen[2];
    SocialPhone* phones[] = {&alice, &bob};
    for (int i : {0, 1}) {
        open(*phones[i], phones[1 - i]->id);
        // Random delays of 1 to 80 ms, with sends at most 2 ms apart, make the two phones'
        // messages overtake each other on their way.
        phones[i]->dialer.delay = [this] { return world.random.Range(0.001, 0.08); };
        QObject::connect(&phones[i]->social.conversation.pages, &MessagePages::appended,
                         [&seen, i](const Message& message) { seen[i] << message.BodyTXT; });
    }
    for (const QString& n : numbers(0, 200)) {
        say(alice, "a" + n, 0);
        say(bob, "b" + n, 0.002);
    }
    world.advance(5);

    EXPECT_EQ(seen[0], seen[1]);
    // Stripping the sender's letter must leave 0 to 199 in order, which proves that nothing was
    // lost, doubled or swapped within one sender.
    for (const char* sender : {"a", "b"})
        EXPECT_EQ(seen[0].filter(sender).replaceInStrings(sender, ""), numbers(0, 200));
    EXPECT_EQ(shown(alice), seen[0].last(Pool));
    EXPECT_EQ(inboxOf(alice), QStringList{aliceAndBob});
    EXPECT_EQ(inboxOf(bob), QStringList{aliceAndBob});
}

TEST_F(Conversation, TypingShowsUntilThreeSecondsAfterTheLastChange) {
    open(bob, alice.id);
    Input& field = bob.social.conversation.MessageInput;
    // Typed before alice opens the chat, so this old change must not start the animation on her
    // screen.
    field.edit("earlier");
    world.settle();
    open(alice, bob.id);
    EXPECT_FALSE(screen.TypingAnimation.active);

    // The second change comes 2.9 seconds after the first and starts the three seconds anew, so
    // the animation still runs at 5.8. It ends by 3.1 seconds after the last change.
    for (const char* text : {"h", "he"}) {
        field.edit(text);
        world.advance(2.9);
        EXPECT_TRUE(screen.TypingAnimation.active);
        EXPECT_FALSE(screen.ActivityLabel.active);
    }
    world.advance(0.2);
    EXPECT_FALSE(screen.TypingAnimation.active);
    EXPECT_TRUE(screen.ActivityLabel.active);

    say(bob, "hello");
    EXPECT_FALSE(screen.TypingAnimation.active) << "the message ends it";
}

TEST_F(Conversation, APictureGoesToTheGroupItWasPickedIn) {
    const MessageGroupInfo group = makeGroup("Trip", {alice.id, bob.id, carol.id});
    open(bob, group);
    open(alice, group);
    screen.MessageInput.edit("typing is for private chats");
    screen.AddImageFromCamera(); // backed out
    world.settle();
    alice.choosePicture("photo.png", {1200, 900});
    // A copy of the phone's generator yields the name that the upload will draw, without using up
    // the draw. It must be taken before the upload starts.
    const QString fileName = SeededRandom(alice.random).guid() + ".png";
    screen.AddImageFromGallery();
    world.advance(0.001);
    // The chat changes one millisecond after the picture was picked, so the upload has to remember
    // its group and not ask which chat is open when it ends.
    open(alice, bob.id, 2);

    EXPECT_EQ(shown(alice).size(), 0);
    EXPECT_EQ(stored(CloudRef{"UserMessages"}).toObject().keys(), QStringList{group.ChatID});
    ASSERT_EQ(shown(bob).size(), 1);
    MessageViewController& bubble = lastBubble(bob);
    // The width of 1200 shrinks to 240, a factor of 0.2, which makes the height of 900 into 180.
    EXPECT_EQ(bubble.ContentRect(), QSizeF(240, 180));
    EXPECT_FALSE(bubble.ContentImage.empty());
    EXPECT_TRUE(world.cloud.files.find("Feeds/Image/" + fileName));
    EXPECT_EQ(carol.device.notifications, QStringList{"Trip: IMAGE"});
    EXPECT_TRUE(alice.device.notifications.isEmpty());

    alice.device.pickedPath = "/no/such/picture.jpg";
    screen.AddImageFromGallery();
    world.settle();
    EXPECT_EQ(alice.popup(), "Fail to upload image. Try again");
}

TEST_F(Conversation, APictureAreaIsSaneWhateverTheSenderClaims) {
    open(alice, bob.id);
    // A small size is kept, a missing one becomes a square of 240, and the height stops at 480
    // however large the claim.
    const std::pair<QSize, QSizeF> cases[] = {
        {{120, 90}, {120, 90}}, {{0, 0}, {240, 240}}, {{1, 2000000000}, {1, 480}}};
    for (const auto& [claimed, area] : cases) {
        const QJsonObject media{{"ContentWidth", claimed.width()}, {"ContentHeight", claimed.height()}};
        seedEntry(aliceAndBob, QJsonObject{{"UserID", bob.id}, {"Type", 1}, {"MediaInfo", media}});
        world.settle();
        EXPECT_EQ(lastBubble(alice).ContentRect(), area);
    }
    // Three pictures and Pool texts are three more than the rows, so the newest texts land in rows
    // that showed pictures.
    seed(aliceAndBob, numbers(0, Pool));
    world.settle();
    EXPECT_FALSE(lastBubble(alice).ContentImage.active) << "a row that held a picture";
}

TEST_F(Conversation, CommentsAreLiveAndNotifyNobody) {
    store(paths::post("post1"), QJsonObject{{"OwnerID", bob.id}, {"ToUserID", bob.id}});
    for (SocialPhone* phone : {&alice, &bob}) {
        phone->social.tabs.ShowAllNews();
        phone->social.navigator.ShowPostComments("post1");
    }
    say(alice, "Nice");
    EXPECT_EQ(shown(bob), QStringList{"Nice"});
    EXPECT_EQ(screen.UsernameLabel.text(), "Comments");
    EXPECT_FALSE(screen.GroupMenuBtn.active);
    EXPECT_EQ(stored(paths::comments("post1").count()), 1);
    EXPECT_TRUE(bob.device.notifications.isEmpty());
    EXPECT_TRUE(inboxOf(alice).isEmpty());
}

} // namespace
} // namespace zorvik::test
