#include "tests/social/ChatFixture.h"

namespace zorvik::test {
namespace {

using Chats = ChatTest;

TEST(ChatIds, AreTheSameForBothPartiesAndSortedAsText) {
    EXPECT_EQ(ChatStore::GetUserMessageKey("20", "100"), "100-20");
    EXPECT_EQ(ChatStore::GetUserMessageKey("100", "20"), "100-20");
}

TEST(SocialRecords, KeepTheirStoredForm) {
    Feed post;
    post.Type = FeedType::Image;
    post.MeidaHeight = 7;
    EXPECT_EQ(json::toValue(post)["MeidaHeight"], 7);
    EXPECT_EQ(json::toValue(post)["Type"], 1);
    EXPECT_EQ(json::write(MessageGroupInfo{"id", "Trip", {"a", "b"}, MessageType::Group}),
              R"({"ChatID":"id","ChatName":"Trip","Users":["a","b"],"Type":2})");
    EXPECT_TRUE(json::write(CallObject())
                    .endsWith(R"("CallType":0,"IsActive":true,"IsBisy":false,"HasAnswer":false})"));
    EXPECT_EQ(paths::avatarFile("7", ImageSize::Origin), "UsersData/7/Avatar/Image_Origin.jpg");
    EXPECT_EQ(paths::avatarFile("7", ImageSize::Size_128), "UsersData/7/Avatar/Image_Size_128.jpg");
}

TEST_F(Chats, MessagePagesDropTheAnchorAndReadPastMalformedEntries) {
    QStringList keys = seed(aliceAndBob, numbers(0, 20));
    for (const QJsonValue& junk :
         QJsonArray{"text", 5, QJsonObject{{"UserID", bob.id}, {"BodyTXT", 5}},
                    QJsonObject{{"UserID", bob.id}, {"Type", 9}}, QJsonObject{{"BodyTXT", "whose?"}}})
        seedEntry(aliceAndBob, junk);
    keys += seed(aliceAndBob, numbers(20, 25));

    const struct {
        PageQuery page;
        QStringList texts;
    } cases[] = {
        {{0, 10, true, {}}, numbers(15, 25)},
        {{0, 3, false, keys[20]}, {"19", "18", "17"}},
        {{0, 3, false, keys[1]}, {"0"}},
        {{0, 3, false, keys[0]}, {}},
        {{10, 13, true, keys[18]}, numbers(19, 22)},
        {{10, 13, true, keys[24]}, {}},
    };
    for (const auto& [page, texts] : cases) {
        MessagesCallback answer;
        alice.social.chats.GetMessagesAt(
            {page, [&](const MessagesCallback& result) { answer = result; }, bob.id});
        world.settle();
        EXPECT_TRUE(answer.IsSuccess);
        EXPECT_EQ(textsOf(answer.messages), texts);
    }
}

TEST_F(Chats, AnExistingRecordIsNotReplacedByTheCheck) {
    QList<bool> created;
    const auto note = [&](const ChatInfoMessage& result) { created << result.IsSuccess; };
    alice.social.chats.CheckAndAddNewChatInfo(alice.social.chats.privateChat(bob.id), note);
    world.settle();
    bob.social.chats.CheckAndAddNewChatInfo(bob.social.chats.privateChat(alice.id), note);
    world.settle();
    EXPECT_EQ(created, (QList{true, false}));
    EXPECT_EQ(membersOf(aliceAndBob), (QStringList{alice.id, bob.id}));
}

TEST_F(Chats, ChangesMadeToAGroupAtTheSameTimeAllCount) {
    const QString group = makeGroup("Trip", {alice.id, bob.id, carol.id}).ChatID;
    alice.social.chats.addMembers(group, {"9000000004"}, {});
    bob.social.chats.addMembers(group, {"9000000005", "9000000004"}, {});
    carol.social.chats.leaveGroup(group, {});
    world.settle();
    EXPECT_THAT(membersOf(group),
                testing::UnorderedElementsAre(alice.id, bob.id, "9000000004", "9000000005"));
}

} // namespace
} // namespace zorvik::test
