/*
 * Exercises preferences, journals and settings on real files in temporary folders, so what is
 * checked has been through the disk. Journal writes report through callbacks that come after the
 * call, which is why the tests wait for them before comparing files. Failing writes are produced
 * by lowering the process's own file size limit for a while.
 */
#include "platform/storage/Journal.h"
#include "platform/storage/Preferences.h"
#include "platform/storage/Settings.h"
#include "tests/support/Printers.h"
#include "tests/support/RealTime.h"

#include <QTemporaryDir>

#include <csignal>

#include <sys/resource.h>

namespace zorvik::test {
namespace {

TEST(Preferences, SurviveARestartWhateverTheKey) {
    const QTemporaryDir folder;
    const QString path = folder.filePath("preferences.ini");
    // Slash, backslash, equals sign, brackets, quotes and line break can all carry meaning in an
    // INI file, so key and value must be escaped to come back unchanged.
    const QString key = "a/b\\c=[d]", text = "@Variant(x), \"₹\"\n";
    {
        // The enclosing block ends this object before the file is opened again, so the second one
        // can't answer from the first one's memory.
        Preferences preferences(path);
        preferences.SetInt("gone", 1);
        preferences.DeleteAll();
        preferences.SetString(key, text);
        preferences.SetInt("LOGGED", 6);
    }
    const Preferences preferences(path);
    EXPECT_EQ(preferences.GetString(key), text);
    EXPECT_EQ(preferences.GetInt("LOGGED"), 6);
    // The stored text is no number, so the caller's default comes back.
    EXPECT_EQ(preferences.GetInt(key, -1), -1);
    EXPECT_FALSE(preferences.HasKey("gone"));
}

// A file that can't be opened reads as empty, so a caller expecting content sees a mismatch.
QByteArray fileBytes(const QString& path) {
    QFile file(path);
    return file.open(QFile::ReadOnly) ? file.readAll() : QByteArray();
}

/// Appends `line` and waits to hear whether it is on the disk.
std::optional<bool> appendAndWait(Journal& journal, const QByteArray& line) {
    // An empty result equals neither true nor false, so a callback heard too early fails the
    // caller's comparison.
    std::optional<bool> kept;
    journal.append(line, [&](bool done) { kept = done; });
    if (kept)
        return std::nullopt; // heard within the call
    waitUntil([&] { return kept.has_value(); }, 10);
    return kept;
}

TEST(Journal, KeepsEachLineOnTheDiskInOrderAndCutsALineTornByACrash) {
    const QTemporaryDir folder;
    const QString path = folder.filePath("bets");
    // The journal folder object dies at the end of this statement, and the line must be in the
    // file by then, because the torn one is added right behind it.
    JournalFolder(folder.path()).open("bets").append("first");
    QFile torn(path);
    ASSERT_TRUE(torn.open(QFile::Append));
    // No line break follows, and that is what marks the line as torn.
    torn.write("tor");
    torn.close();

    JournalFolder journals(folder.path());
    Journal& journal = journals.open("bets");
    EXPECT_EQ(fileBytes(path), "first\n") << "opening cuts the torn line";
    EXPECT_EQ(appendAndWait(journal, "second"), true);
    EXPECT_EQ(fileBytes(path), "first\nsecond\n");

    // Heard after the call, in the order of the calls, across the journals of the folder.
    QStringList heard;
    const auto note = [&](const QString& what) {
        // The text is copied because the callback runs after `note` has returned; a failed write
        // would show as "only!".
        return [&, what](bool kept) { heard << what + (kept ? "" : "!"); };
    };
    journal.rewrite({"only"}, note("only"));
    journals.open("other").append("elsewhere", note("elsewhere"));
    journal.append("next", note("next"));
    EXPECT_TRUE(heard.isEmpty());
    waitUntil([&] { return heard.size() == 3; }, 10);
    EXPECT_EQ(heard, QStringList({"only", "elsewhere", "next"}));
    // A second folder object reads the file anew, which shows that the rewrite replaced both
    // earlier lines on the disk.
    EXPECT_EQ(JournalFolder(folder.path()).open("bets").lines(), QList<QByteArray>({"only", "next"}));
    journal.rewrite({});
    EXPECT_TRUE(journal.lines().isEmpty());
}

/// While it lives, a write past `bytes` into any file fails, as on a full disk.
class FileSizeLimit {
public:
    explicit FileSizeLimit(rlim_t bytes) {
        getrlimit(RLIMIT_FSIZE, &before_);
        // Only the soft limit is lowered; keeping the hard one lets the destructor raise it again
        // without privileges.
        const rlimit limit{bytes, before_.rlim_max};
        setrlimit(RLIMIT_FSIZE, &limit);
        // By default this signal ends the process; ignored, it lets the write return an error
        // instead.
        handler_ = std::signal(SIGXFSZ, SIG_IGN);
    }
    ~FileSizeLimit() {
        // The limit goes back first, so no write can meet it once the old handler is in place.
        setrlimit(RLIMIT_FSIZE, &before_);
        std::signal(SIGXFSZ, handler_);
    }

private:
    rlimit before_{};
    void (*handler_)(int) = nullptr;
};

TEST(Journal, AWriteThatFailsSaysSoAndLeavesNoPartOfItself) {
    const QTemporaryDir folder;
    JournalFolder journals(folder.path());
    Journal& journal = journals.open("bets");
    ASSERT_EQ(appendAndWait(journal, "first"), true);
    std::optional<bool> appended, rewritten;
    {
        // Room for a few bytes more than the first line.
        const FileSizeLimit full(10);
        appended = appendAndWait(journal, "a line that the disk has no room for");
        // The new content needs 13 bytes, over the limit of 10, so the old file has to survive the
        // failed rewrite.
        journal.rewrite({"first", "second"}, [&](bool kept) { rewritten = kept; });
        waitUntil([&] { return rewritten.has_value(); }, 10);
    }
    EXPECT_EQ(appended, false);
    EXPECT_EQ(rewritten, false);
    EXPECT_EQ(fileBytes(folder.filePath("bets")), "first\n");
    EXPECT_EQ(appendAndWait(journal, "after"), true);
    EXPECT_EQ(journal.lines(), QList<QByteArray>({"first", "after"}));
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
    // One object takes all cases in turn. Only the first is accepted, and the address checked
    // after the loop shows that the refused files didn't replace it.
    Settings settings;
    for (const auto& [content, error] : cases) {
        QFile file(path);
        // The file is still open when it is loaded, so without the unbuffered mode the content
        // might not have reached it yet.
        ASSERT_TRUE(file.open(QFile::WriteOnly | QFile::Unbuffered) && file.write(content));
        EXPECT_EQ(settings.loadFile(path).remove(path), error);
    }
    EXPECT_EQ(settings.text("backend/base_address"), "https://zorvik.example/");
    EXPECT_NE(settings.loadFile(folder.filePath("absent.conf")), "");
}

} // namespace
} // namespace zorvik::test
