#pragma once

#include "tests/social/SocialFixture.h"

namespace zorvik::test {

/// Three users who are all friends.
class ChatTest : public SocialTest {
protected:
    ChatTest() {
        befriend(world, alice.id, bob.id);
        befriend(world, alice.id, carol.id);
        befriend(world, bob.id, carol.id);
    }

    static QStringList numbers(int from, int to) {
        QStringList texts;
        for (int i = from; i < to; ++i)
            texts << QString::number(i);
        return texts;
    }

    static QStringList textsOf(const QList<Message>& messages) {
        QStringList texts;
        for (const Message& message : messages)
            texts << message.BodyTXT;
        return texts;
    }

    static QStringList shown(SocialPhone& phone) {
        return textsOf(phone.social.conversation.pages.messages());
    }

    /// Writes an entry straight into a chat and gives its key.
    QString seedEntry(const QString& chatId, const QJsonValue& value) {
        const QString key = world.cloud.tree.newKey();
        store(paths::messages(chatId).child(key), value);
        return key;
    }

    QStringList seed(const QString& chatId, const QStringList& texts) {
        QStringList keys;
        for (const QString& text : texts)
            keys << seedEntry(chatId,
                              QJsonObject{{"BodyTXT", text}, {"UserID", bob.id}, {"FullName", "bob"}});
        return keys;
    }

    MessageGroupInfo makeGroup(const QString& name, const QStringList& members) {
        const MessageGroupInfo group{world.random.guid(), name, members, MessageType::Group};
        store(paths::chatInfo(group.ChatID), json::toValue(group));
        for (const QString& member : members)
            store(paths::inbox(member).child(world.cloud.tree.newKey()), group.ChatID);
        return group;
    }

    QStringList membersOf(const QString& chatId) {
        return json::fromValue<MessageGroupInfo>(stored(paths::chatInfo(chatId)))->Users;
    }

    QStringList inboxOf(const SocialPhone& phone) {
        QStringList chats;
        for (const auto& entry : stored(paths::inbox(phone.id)).toObject())
            chats << entry.toString();
        return chats;
    }

    /// `chat` is a partner's id or a record.
    template <class Chat>
    void open(SocialPhone& phone, const Chat& chat, double wait = 0.5) {
        if (!phone.social.navigator.isOpen())
            phone.social.tabs.ShowMessanging();
        phone.social.navigator.ShowMessagingWith(chat);
        world.advance(wait);
    }

    void say(SocialPhone& phone, const QString& text, double wait = 0.5) {
        phone.social.conversation.MessageInput.edit(text);
        phone.social.conversation.MessageInput.submit();
        world.advance(wait);
    }

    SocialPhone carol{world, "9000000003", "carol"};
    const QString aliceAndBob = "9000000001-9000000002";
};

} // namespace zorvik::test
