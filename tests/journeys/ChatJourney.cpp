/*
 * Drives several complete apps in one process, each a person with an account of their own, through
 * chats, groups, comments and calls over shared services. What one person does is checked on
 * another's screen, so nearly every step is an action on one side and a wait on the other. The
 * long journey is cut into parts that share the same apps, and each part starts from the screens
 * the one before it left open. The sound tests add a private sound server and measure what was
 * really played during a call.
 */
#include "tests/driver/SocialSteps.h"
#include "tests/support/Libraries.h"
#include "tests/support/PulseAudio.h"

namespace zorvik::test {
namespace {

// An app together with the things its player does in it. Most helpers go through the screens, and
// they return once the result is there or the keys have been sent.
struct Person : SocialApp {
    using SocialApp::SocialApp;

    void befriend(Person& other) {
        bool done = false;
        // The other side accepts only in the reply to the request, because there is nothing to
        // accept before that. The wait then keeps the flag alive for the callbacks.
        social().friends.AddToFriends(other.id,
                                      [&] { other.social().friends.AcceptFriend(id, [&] { done = true; }); });
        waitUntil("the friendship", [&] { return done; });
    }

    /// From the lobby or a tab, through the friend's profile.
    void openChatWith(const Person& other) {
        // The button belongs to the lobby, so it is pressed only if the social screens aren't open
        // already.
        if (!social().navigator.isOpen())
            click("SocialButton");
        click("tabFriends");
        click("person " + other.name);
        click("SendMessageBtn");
        waitFor("MessageInput");
    }

    /// Without the notification that may be lying over the title.
    void shot(const QString& file) {
        device().notices.notification.SetActive(false);
        App::shot(file);
    }

    /// In My Account, as a player does; waits until the social network holds it.
    void chooseGameAvatar(int index) {
        // Listening starts before the first click, so that a copy made quickly isn't missed.
        bool copied = false;
        const QMetaObject::Connection heard =
            QObject::connect(&social().gameAvatar, &GameAvatar::copied, [&] { copied = true; });
        for (const QString& step : {QString("myAccountBtn"), QString("AvatarTab"),
                                    "Avatar" + QString::number(index), QString("ChangeAvatarSaveButton")})
            click(step);
        waitForText("Your avatar is saved");
        waitUntil("the avatar in the social network", [&] { return copied; });
        // The handler writes to a local variable and would outlive it if it stayed connected.
        QObject::disconnect(heard);
        press(Qt::Key_Escape);
        waitUntilGone("Panel_MyAccount");
    }

    // Needs an open conversation or comment page, both of which take their text in this field.
    void say(const QString& text) {
        type("MessageInput", text);
        press(Qt::Key_Return);
    }

    // The kind is the object name of a menu entry, "videoCall" or "audioCall", and a conversation
    // must be open.
    void call(const QString& kind) {
        click("GroupMenuBtn");
        click(kind);
    }
};

// Two friends, already befriended, whose apps share one set of services.
class ChatJourney : public testing::Test {
protected:
    ChatJourney() { asha.befriend(bala); }

    // These parts of the long journey run in this order, because each relies on the tabs and
    // conversations the last one left open.
    void privateChat();
    void groupChat(Person& chitra);
    void comments();
    void calls(Person& chitra);

    // Before the apps exist; another journey in this process may have called already.
    const bool gstreamerLoaded = isLoaded("libgstreamer");
    // Declared before the people, who are built from the services and must be gone before these
    // stop.
    ServicesProcess services;
    Person asha{services, "9000000001", "asha"};
    Person bala{services, "9000000002", "bala"};
};

void ChatJourney::privateChat() {
    bala.chooseGameAvatar(2);
    bala.click("SocialButton");
    bala.click("tabChats");
    bala.waitForText("No chats yet");
    bala.shot("chat-inbox-empty");

    asha.openChatWith(bala);
    asha.waitForText("No messages yet");
    asha.say("Are you playing tonight?");
    asha.click("sendFromGallery");
    asha.chooseFile(sunsetFile(asha.profileDir()));

    // Two unread messages: the question and the picture. It is the only chat with news, so the
    // total over all chats is 2 as well.
    bala.waitForLabel("person asha/UnreadLabel", "2");
    EXPECT_EQ(bala.textOf("UnreadCountLabel"), "2");
    bala.shot("chat-inbox-unread");
    bala.click("person asha");
    bala.waitForText("Are you playing tonight?");
    // The message can arrive before its picture has loaded, so finding the item isn't enough.
    bala.waitUntil("the picture", [&] {
        return bala.find("ContentImage") && !bala.find("ContentImage")->property("empty").toBool();
    });
    bala.say("What a view! Yes, after dinner. Keep a seat for me at the table.");
    asha.waitForText("after dinner");
    // Typed but not sent, because the typing sign at the other side is what is wanted.
    bala.type("MessageInput", "Shall we ask");
    asha.waitFor("TypingAnimation");
    asha.shot("chat-private");
    // The avatar bala chose in the game, not the grey stand-in.
    EXPECT_FALSE(asha.social().conversation.AvatarView.AvatarImage.empty());
    asha.waitForLabel("ActivityLabel", "Online");

    bala.press(Qt::Key_Escape);
    bala.waitForText("after dinner");
    // Having read the only chat with news, bala must see no counter at all, not a zero.
    EXPECT_FALSE(bala.find("UnreadCountLabel"));
    asha.click("back");
}

void ChatJourney::groupChat(Person& chitra) {
    asha.click("tabChats");
    asha.click("newGroup");
    asha.type("ChatNameInput", "Friday table");
    asha.click("person bala");
    asha.shot("chat-new-group");
    asha.click("ApplyBtn");
    // The creator counts as a member, so asha and bala make two.
    asha.waitForLabel("ActivityLabel", "2 Members");
    asha.say("Welcome!");

    asha.click("GroupMenuBtn");
    asha.shot("chat-group-menu");
    asha.click("addMembers");
    asha.click("person chitra/SelectToggle");
    // Bala is in the group already and must not be offered again.
    EXPECT_FALSE(asha.find("person bala"));
    asha.click("ApplyBtn");
    asha.waitForLabel("ActivityLabel", "3 Members");

    chitra.click("SocialButton");
    chitra.click("tabChats");
    chitra.click("person Friday table");
    chitra.waitForText("Welcome!");
    chitra.say("Thanks for adding me");
    // "Welcome!" and chitra's thanks are both unread, as bala hasn't opened the group yet.
    bala.waitForLabel("person Friday table/UnreadLabel", "2");
    bala.shot("chat-inbox");
    bala.click("person Friday table");
    bala.say("Sorry, Fridays are no good for me");
    asha.waitForText("no good for me");
    asha.shot("chat-group");
    bala.click("GroupMenuBtn");
    bala.click("leaveGroup");
    // Leaving must lead back to the list of chats, where the private one remains and the group is
    // gone.
    bala.waitFor("person asha");
    EXPECT_FALSE(bala.find("person Friday table"));

    asha.waitForLabel("ActivityLabel", "2 Members");
    asha.click("GroupMenuBtn");
    asha.click("showMembers");
    asha.waitFor("person chitra");
    // The list is only for looking here, so it has no button to apply a choice, and bala no longer
    // appears in it.
    EXPECT_FALSE(asha.find("person bala") || asha.find("ApplyBtn"));
    asha.shot("chat-members");
    // Asha goes back twice, from the list of members and then from the chat; chitra has only the
    // chat to leave.
    for (Person* person : {&asha, &asha, &chitra})
        person->click("back");
}

void ChatJourney::comments() {
    asha.click("tabProfile");
    asha.type("PostInput", "Won with a trail of aces");
    asha.click("PostBtn");
    asha.waitForText("Post add success");
    asha.click("CloseWindow");

    bala.click("tabFeed");
    bala.click("comments");
    bala.waitForText("No comments yet");
    // Both have the comments open before anything is written, so each text must arrive on a page
    // already showing.
    asha.click("comments");
    bala.say("Well played");
    asha.waitForText("Well played");
    asha.say("Thank you");
    bala.waitForText("Thank you");
    bala.shot("chat-comments");
    for (Person* person : {&asha, &bala})
        person->click("back");
}

void ChatJourney::calls(Person& chitra) {
    // Both callers open their chats beforehand, so that chitra can ring while asha's call is still
    // running.
    asha.openChatWith(bala);
    chitra.openChatWith(bala);
    bala.click("tabLobby");

    asha.call("videoCall");
    asha.waitFor("CancellBtn");
    bala.waitFor("AnswerBtn");
    // The same key is pressed on each side in turn. At the caller's it must not answer for bala,
    // whose button is checked below; at bala's, with no text field in use, it must.
    asha.press(Qt::Key_A);
    asha.shot("call-ringing");
    bala.shot("call-over-lobby");
    ASSERT_TRUE(bala.find("AnswerBtn")) << "the caller's key answers nothing";
    bala.press(Qt::Key_A);
    asha.waitUntil("the call's media", [&] { return asha.social().calls.inCall.CallIsActive(); });
    // The call's window lies over the conversation, and the key pressed while it was ringing must
    // not have been typed underneath.
    EXPECT_FALSE(asha.textOf("MessageInput").contains('a', Qt::CaseInsensitive))
        << "the covered field takes no keys";
    asha.shot("call-answered");
    bala.shot("call-answered-over-lobby");

    chitra.call("audioCall");
    // Spelled as the app shows it; the wait looks for exactly this text.
    chitra.waitForText("Line is bisy");
    chitra.shot("call-busy");
    chitra.click("CloseWindow");
    bala.click("EndBtn");
    asha.waitForText("Call ended");
    asha.shot("call-ended");
    asha.waitUntilGone("CallModeWindows");

    // Now bala is writing when the call comes in, so the key that answered from the lobby must go
    // into the message instead.
    bala.openChatWith(chitra);
    bala.type("MessageInput", "I w");
    chitra.social().conversation.AudioCall(); // a click would take the keyboard from the other window
    bala.waitFor("AnswerBtn");
    bala.press(Qt::Key_A);
    bala.shot("call-incoming");
    ASSERT_TRUE(bala.find("AnswerBtn")) << "a key meant for the message answers nothing";
    bala.click("DeclineBtn");
    chitra.waitForText("Call declined");
    chitra.shot("call-declined");
    chitra.waitUntilGone("IncomingWindows");
}

/// Both sides of a call that has begun: each hears and sees the other on the test devices.
void expectMediaBetween(Person& one, Person& other, bool video) {
    // Each side is checked by itself, since media can flow one way and not the other.
    for (Person* side : {&one, &other}) {
        CallMedia& media = side->social().calls.inCall.media;
        side->waitUntil("the other party's sound" + QString(video ? " and picture" : ""),
                        [&] { return media.firstMediaSeconds() >= 0 && media.audioBytes() > 0; });
        // Compared with the kind of call both ways: an audio call must carry no picture data, just
        // as a video call must carry some.
        EXPECT_EQ(media.videoBytes() > 0, video);
        EXPECT_EQ(media.pictureSize().isEmpty(), !video);
        EXPECT_TRUE(media.capturing());
        EXPECT_TRUE(side->social().calls.inCall.CallIsActive());
        EXPECT_EQ(media.MediaNotice.text(), "") << "the test devices are there";
        for (const QString picture : {"UserPicture", "MyPicture"}) {
            // May be null in an audio call, which counts as not drawn.
            QQuickItem* shown = side->find(picture);
            const auto drawn = [&] { return shown && !shown->property("image").value<QImage>().isNull(); };
            if (video)
                side->waitUntil(picture + " drawn", drawn);
            else
                EXPECT_FALSE(drawn()) << picture.toStdString();
        }
    }
    // The time itself can't be foreseen, so the text is read once and only has to change.
    for (Person* side : {&one, &other}) {
        const QString start = side->social().calls.inCall.Timer.text();
        side->waitUntil("the timer", [&] { return side->social().calls.inCall.Timer.text() != start; });
    }
}

TEST_F(ChatJourney, TwoAppsCallEachOtherWithSoundAndPicture) {
    // The audio call comes second, in the same apps, so it also shows that the devices let go by
    // the first call can be taken again.
    for (const bool video : {true, false}) {
        asha.openChatWith(bala);
        bala.openChatWith(asha);
        asha.call(video ? "videoCall" : "audioCall");
        bala.waitFor("AnswerBtn");
        if (video) { // the first call
            // Compared with the state before the apps existed, as another test in this process may
            // have loaded the library. Later rounds can't be checked, because the first call loads
            // it.
            EXPECT_EQ(isLoaded("libgstreamer"), gstreamerLoaded) << "GStreamer waits for the answer";
        }
        bala.click("AnswerBtn");
        expectMediaBetween(asha, bala, video);
        if (video) {
            asha.shot("call-video");
            bala.shot("call-video-other-side");
        }
        (video ? bala : asha).click("EndBtn");
        // Bala hangs up the video call and asha the audio call; whoever does it, the windows must
        // close and the devices be released on both sides.
        for (Person* side : {&asha, &bala}) {
            side->waitUntilGone("EndBtn");
            CallMedia& media = side->social().calls.inCall.media;
            side->waitUntil("the devices to be released",
                            [&] { return !media.active() && !media.capturing(); });
        }
        asha.click("back");
        bala.click("back");
    }
}

/// Two friends whose calls play into a sound server of their own, which records them; asha's microphone is
/// the test tone, and the server's is a sine of another pitch.
class CallSoundJourney : public testing::Test {
protected:
    static constexpr double Microphone = 550;

    // Works on a copy, so that each person can have devices of their own. The check is an EXPECT
    // because a fatal one can't be used in a function that returns a value.
    static Settings withTestDevices(const ServicesProcess& services, bool synthetic) {
        Settings settings = services.settings();
        EXPECT_EQ(settings.set("calls/synthetic_devices", synthetic ? "true" : "false"), "");
        return settings;
    }

    /// Calls bala, lets the call run for `seconds` from a few seconds after the first sound both ways, and
    /// checks that meanwhile each side decoded 45 sound packets a second or more and played the other side's
    /// tone and nothing else.
    void callAndListen(bool video, Person& bala, double balaHertz, double seconds) {
        asha.befriend(bala);
        asha.openChatWith(bala);
        asha.call(video ? "videoCall" : "audioCall");
        bala.click("AnswerBtn");
        CallMedia& atAsha = asha.social().calls.inCall.media;
        CallMedia& atBala = bala.social().calls.inCall.media;
        asha.waitUntil("sound both ways",
                       [&] { return atAsha.audioPackets() > 0 && atBala.audioPackets() > 0; });
        // While the gain control finds its level.
        waitFor(5);
        // Recording and counting start together after the settling time, so neither includes the
        // start of the call.
        pulse.recordCalls();
        const qint64 ashaBefore = atAsha.audioPackets(), balaBefore = atBala.audioPackets();
        QElapsedTimer clock;
        clock.start();
        waitFor(seconds);
        const double elapsed = double(clock.elapsed()) / 1000;
        (video ? asha : bala).shot(video ? "call-video-clean-tone" : "call-real-microphone");
        for (const auto& [at, before] : {std::pair{&atAsha, ashaBefore}, std::pair{&atBala, balaBefore}}) {
            // Divided by the time measured, as the wait may overrun: 1000 packets in 20.0 s make
            // 50 a second, which passes, while 880 make 44 and fail.
            const double rate = double(at->audioPackets() - before) / elapsed;
            std::printf("%.1f sound packets decoded a second over %.1f s\n", rate, elapsed);
            EXPECT_GE(rate, 45);
        }

        const std::vector<std::vector<qint16>> sounds = pulse.recorded();
        ASSERT_EQ(sounds.size(), 2u) << "a call's sound on each side";
        // Each side plays the other's tone, a second at a time.
        for (const double hertz : {CallSetup{.caller = true}.toneHertz(), balaHertz}) {
            // Which recording belongs to whom isn't known, so each is recognised by its first
            // second, of which the expected pitch must hold more than half. The length is tested
            // first because a shorter recording has no full second to take.
            const auto played = std::ranges::find_if(sounds, [&](const std::vector<qint16>& sound) {
                return sound.size() >= PulseAudio::Rate &&
                       toneShare(std::span(sound).first(PulseAudio::Rate), hertz) > 0.5;
            });
            // Has to be fatal, since the recording found is used right below.
            ASSERT_NE(played, sounds.end()) << hertz << " Hz is played";
            const std::span sound(*played);
            std::vector<double> shares;
            double quietest = 1;
            // Whole seconds only: of 20.4 s recorded, twenty are measured and the last 0.4 s is
            // ignored.
            for (size_t at = 0; at + PulseAudio::Rate <= sound.size(); at += PulseAudio::Rate) {
                shares.push_back(toneShare(sound.subspan(at, PulseAudio::Rate), hertz));
                quietest = std::min(quietest, loudness(sound.subspan(at, PulseAudio::Rate)));
            }
            // Once sorted, the worst share stands first, the next worst at index 1 and the median
            // in the middle: with twenty seconds, that is index 10.
            std::ranges::sort(shares);
            // The worst second is left out: a busy machine may drop a moment of sound.
            const double cleanest = shares.at(1), typical = shares[shares.size() / 2];
            std::printf(
                "%.0f Hz: %.1f s recorded, tone share %.3f at worst, then at least %.3f, median %.3f, "
                "loudness at least %.4f\n",
                hertz, double(sound.size()) / PulseAudio::Rate, shares.front(), cleanest, typical, quietest);
            // Allows for two seconds lost around the start and end, so a call of 20 s must give at
            // least 18.
            EXPECT_GE(double(sound.size()) / PulseAudio::Rate, seconds - 2);
            // Noise, or a tone chopped up, takes most of a second's power from the pitch.
            EXPECT_GE(typical, 0.95) << hertz << " Hz";
            EXPECT_GE(cleanest, 0.6) << hertz << " Hz";
            // The share says nothing about volume, so a pure but nearly silent tone has to be
            // caught by its loudness.
            EXPECT_GE(quietest, 0.005) << hertz << " Hz";
        }
        asha.click("EndBtn");
        bala.waitUntilGone("EndBtn");
    }

    // The sound server comes before the services and the apps and outlives them. Bala isn't a
    // member, because the choice of devices differs from test to test.
    PulseAudio pulse{Microphone};
    ServicesProcess services;
    Person asha{withTestDevices(services, true), "9000000001", "asha"};
};

// Bala's devices are the system's, so asha must play the pitch of the sound server's microphone,
// while bala plays asha's test tone.
TEST_F(CallSoundJourney, SoundFromARealMicrophoneArrivesWhole) {
    Person bala{withTestDevices(services, false), "9000000002", "bala"};
    callAndListen(false, bala, Microphone, 20);
}

TEST_F(CallSoundJourney, EachSidesTestToneStaysCleanThroughAVideoCall) {
    Person bala{withTestDevices(services, true), "9000000002", "bala"};
    // The test tone depends on which side placed the call: asha's pitch comes from a setup marked
    // as caller, bala's from the default one.
    callAndListen(true, bala, CallSetup{}.toneHertz(), 30);
}

// The whole journey in one go. Chitra is needed from the second part on, and as a local she leaves
// before the two friends and the services do.
TEST_F(ChatJourney, ThreeFriendsChatCommentAndCall) {
    Person chitra{services, "9000000003", "chitra"};
    asha.befriend(chitra);
    bala.befriend(chitra);
    privateChat();
    groupChat(chitra);
    comments();
    calls(chitra);

    bala.click("back");
    bala.click("tabLobby");
    bala.click("FreeTab");
    bala.click("Tier0");
    bala.waitUntil("the table", [&] { return bala.client().scenes.activeId() == SceneId::Table; });
    // Asha still has the chat with bala open from the calls before, so she can ring without
    // looking it up.
    asha.call("audioCall");
    bala.waitFor("AnswerBtn");
    bala.shot("call-over-table");
    // Given up before any answer, so the table must show a missed call and then be clear of the
    // window.
    asha.click("CancellBtn");
    bala.waitForText("Missed call");
    bala.shot("call-missed-over-table");
    bala.waitUntilGone("IncomingWindows");

    asha.click("back");
    asha.click("tabSettings");
    asha.shot("social-settings");
    asha.click("LogoutBtn");
    asha.click("LogoutYes");
    asha.waitFor("_EnterMobile");
    // Logging out of the social screens must end the whole session: their tabs are gone, the
    // social user is stopped and the phone is upright again for the login.
    EXPECT_FALSE(asha.find("tabSettings") || asha.social().user.isStarted());
    EXPECT_EQ(asha.device().orientation(), Orientation::Portrait);
}

TEST_F(ChatJourney, ALongChatScrollsBothWaysAndTakesAnyText) {
    // Markup, which must show as typed, then right-to-left text, emoji with another script, and a
    // word too long for a line.
    const QStringList awkward{"<b>bold</b> <img src='x'> &amp;", "مرحبا بالعالم، كيف حالك اليوم؟", "🎉🃏 नमस्ते",
                              QString(90, 'W')};
    QStringList texts;
    // Lengths cycle through 0, 4, 8 and 12 repeats, so that rows differ in height: message 5 gets
    // four, and message 0 gets none, which makes "Message 0" its full text.
    for (int i = 0; i < 60; ++i)
        texts << QString("Message %1").arg(i) + QString(" and more").repeated(i % 4 * 4);
    // A single text of 10,000 characters sits between the ordinary messages and the awkward ones.
    texts += QStringList{QString("long ").repeated(2000)} + awkward;
    const MessageGroupInfo chat = bala.social().chats.privateChat(asha.id);
    bala.social().chats.CheckAndAddNewChatInfo(chat);
    qsizetype stored = 0;
    for (const QString& text : texts)
        bala.social().chats.UploadMessage({.BodyTXT = text, .UserID = bala.id, .FullName = "bala"}, chat,
                                          [&](bool) { ++stored; });
    // All 65 texts must have had their reply before asha opens the chat, or some would arrive as
    // news and not as history.
    bala.waitUntil("the history", [&] { return stored == texts.size(); });

    asha.openChatWith(bala);
    // The item must lie wholly within the list, measured in the list's coordinates. A text that
    // has no item at the moment counts as out of sight.
    const auto inSight = [&](const QString& text) {
        const QQuickItem *item = asha.find(text), *list = asha.find("messages");
        return item && list->boundingRect().contains(item->mapRectToItem(list, item->boundingRect()));
    };
    asha.waitUntil("the newest texts, whole and as typed",
                   [&] { return std::ranges::all_of(awkward, inSight); });
    asha.shot("chat-awkward-texts");

    const auto wheelTo = [&](const QString& text, int notches) {
        // Older messages may have to load on the way, so it keeps turning the wheel by the given
        // notches until the text shows. Grabbing the window draws a frame, so the positions
        // compared are those after the scroll.
        asha.waitUntil(
            "'" + text + "' to scroll in",
            [&] {
                asha.scroll("messages", notches);
                asha.window().grabWindow();
                return inSight(text);
            },
            90);
    };
    wheelTo("Message 0", -1);
    asha.shot("chat-paged-back");
    wheelTo(awkward.last(), 1);
    // Back at the end of the chat, there is nothing newer to jump to.
    asha.waitUntilGone("showNewest");

    asha.click("MessageInput");
    // Measured against the list, before the keyboard's share is set by hand in place of a real
    // keyboard. Upwards means a smaller y, so the bar must end more than 280 units below this
    // value.
    const qreal resting = asha.waitFor("MessageInput").mapToItem(&asha.waitFor("messages"), {}).y();
    asha.waitFor("keyboardLift").setProperty("keyboardShare", 0.4);
    asha.waitUntil("the bar to rise above the keyboard", [&] {
        asha.window().grabWindow();
        return asha.waitFor("MessageInput").mapToItem(&asha.waitFor("messages"), {}).y() < resting - 280;
    });
}

} // namespace
} // namespace zorvik::test
