#include "platform/storage/Journal.h"
#include "platform/storage/Preferences.h"
#include "platform/storage/Settings.h"
#include "tests/support/Printers.h"

#include <QTemporaryDir>

namespace zorvik::test {
namespace {

TEST(Preferences, SurviveARestartWhateverTheKey) {
    const QTemporaryDir folder;
    const QString path = folder.filePath("preferences.ini");
    const QString key = "a/b\\c=[d]", text = "@Variant(x), \"₹\"\n";
    {
        Preferences preferences(path);
        preferences.SetInt("gone", 1);
        preferences.DeleteAll();
        preferences.SetString(key, text);
        preferences.SetInt("LOGGED", 6);
    }
    const Preferences preferences(path);
    EXPECT_EQ(preferences.GetString(key), text);
    EXPECT_EQ(preferences.GetInt("LOGGED"), 6);
    EXPECT_EQ(preferences.GetInt(key, -1), -1);
    EXPECT_FALSE(preferences.HasKey("gone"));
}

TEST(Journal, KeepsEachLineOnDiskAndLeavesOutOneTornByACrash) {
    const QTemporaryDir folder;
    JournalFolder(folder.path()).open("bets").append("first");
    {
        Journal journal(folder.filePath("bets"));
        journal.append("second");
        QFile file(folder.filePath("bets"));
        ASSERT_TRUE(file.open(QFile::Append));
        file.write("torn");
    }
    Journal journal(folder.filePath("bets"));
    EXPECT_EQ(journal.lines(), QList<QByteArray>({"first", "second"}));
    journal.rewrite({"only"});
    journal.append("next");
    EXPECT_EQ(Journal(folder.filePath("bets")).lines(), QList<QByteArray>({"only", "next"}));
    journal.rewrite({});
    EXPECT_TRUE(journal.lines().isEmpty());
}

TEST(Settings, AFileOverridesDefaultsAndEachMistakeGetsOneLine) {
    const QTemporaryDir folder;
    const QString path = folder.filePath("my.conf");
    const std::pair<const char*, const char*> cases[] = {
        {"# mine\n[backend]\nbase_address = https://zorvik.example/", ""},
        {"[backend]\nbase_address = http://zorvik.example/",
         ":2: backend/base_address must be an https address (http only for this machine)"},
        {"[backend]\nbase_address = https://zorvik.example",
         ":2: backend/base_address must be an address that ends in /"},
        {"[rooms]\naddress = ws://zorvik.example/",
         ":2: rooms/address must be a wss address (ws only for this machine)"},
        {"[backend]\n\nadress = x", ":3: unknown setting backend/adress"},
        {"just words", ":1: expected [section] or name = value"},
    };
    Settings settings;
    for (const auto& [content, error] : cases) {
        QFile file(path);
        ASSERT_TRUE(file.open(QFile::WriteOnly | QFile::Unbuffered) && file.write(content));
        EXPECT_EQ(settings.loadFile(path).remove(path), error);
    }
    EXPECT_EQ(settings.text("backend/base_address"), "https://zorvik.example/");
    EXPECT_NE(settings.loadFile(folder.filePath("absent.conf")), "");
}

} // namespace
} // namespace zorvik::test
