/*
 * Checks that what one Preferences object saves is read back whole by the next one, even after
 * torn files, a killed process or a folder that could not be made. The reload tests share one
 * path: build a store on a file in a TempDir, load() it, set values, save(), then open another
 * object on the same file and compare. Sets stay in memory until save(), and dirty() tells whether
 * there is something to write. The last test calls writeFileAtomically() directly, without a
 * store.
 */
#include "platform/preferences.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <string>

#include "log_capture.h"
#include "temp_dir.h"

namespace catcorp {
namespace {

using test::TempDir;
using test::writeText;

TEST(Preferences, TypedValuesSurviveARestart) {
    TempDir dir;
    {
        // The inner block destroys the first store before the second one opens the file, so q can
        // know only what save() put on disk.
        Preferences p(dir / "prefs.json");
        ASSERT_TRUE(p.load());
        p.setInt("LanguageNumebr", 2);
        p.setInt("negative", -7);
        p.setString("CompanyName", "냥냥 주식회사");
        p.setString("quote", "say \"hi\"\n");
        // Set and removed before the only save, so four keys reach the file and size() must be 4.
        p.setInt("gone", 1);
        p.remove("gone");
        ASSERT_TRUE(p.save());
        EXPECT_FALSE(p.dirty());
    }
    Preferences q(dir / "prefs.json");
    ASSERT_TRUE(q.load());
    EXPECT_EQ(q.getInt("LanguageNumebr"), 2);
    EXPECT_EQ(q.getInt("negative"), -7);
    EXPECT_EQ(q.getString("CompanyName"), "냥냥 주식회사");
    EXPECT_EQ(q.getString("quote"), "say \"hi\"\n");
    EXPECT_FALSE(q.has("gone"));
    EXPECT_EQ(q.getInt("gone", 42), 42);
    // The other type reads as absent, with the caller's fallback.
    EXPECT_EQ(q.getInt("CompanyName", -1), -1);
    EXPECT_EQ(q.getString("LanguageNumebr", "none"), "none");
    EXPECT_TRUE(q.has("CompanyName"));
    EXPECT_EQ(q.size(), 4u);
}

TEST(Preferences, OnlyChangesMarkTheStoreDirty) {
    TempDir dir;
    Preferences p(dir / "prefs.json");
    p.load();
    p.setInt("a", 1);
    ASSERT_TRUE(p.save());
    // Neither call alters the stored data, so the flag that save() cleared must stay clear.
    p.setInt("a", 1);
    p.remove("missing");
    EXPECT_FALSE(p.dirty());
    p.setString("a", "1");  // same key, other type: a change
    EXPECT_TRUE(p.dirty());
}

// What a crash can leave on disk, and what the next start must read.
TEST(Preferences, LeftoversOfACrashNeverLoseTheLastSavedValues) {
    const std::string good = R"({"ints":{"gen":1},"texts":{"name":"old"}})";
    const std::string older = R"({"ints":{"gen":0},"texts":{"name":"older"}})";
    // Cut off inside the second key: the first object is complete, so reading gen as 2 would mean
    // that half a file had been accepted.
    const std::string torn = R"({"ints":{"gen":2},"tex)";
    // The gen value tells which file was read: 1 is the main file, 0 the backup, 2 or 9 a temp
    // file, and -1 the caller's fallback.
    struct Case {
        const char* what;
        const char* main;  // null = no file
        const char* tmp;
        const char* bak;
        int expectGen;  // -1: empty store
        // False only when a main file exists but neither it nor a backup can be read; no file at
        // all counts as a successful first start.
        bool expectLoadOk;
    } cases[] = {
        {"partial temp file beside a good file", good.c_str(), torn.c_str(), nullptr, 1, true},
        {"temp file complete but never renamed", good.c_str(), R"({"ints":{"gen":9}})", nullptr, 1,
         true},
        {"main file torn, backup good", torn.c_str(), nullptr, older.c_str(), 0, true},
        {"main file missing, backup good", nullptr, torn.c_str(), older.c_str(), 0, true},
        {"main file empty, no backup", "", nullptr, nullptr, -1, false},
        {"nothing yet (first start)", nullptr, nullptr, nullptr, -1, true},
    };
    for (const auto& c : cases) {
        test::LogCapture log;
        // The folder name comes from the test, so each case reuses one path; going out of scope at
        // the end of the loop body clears it for the next case.
        TempDir dir;
        auto file = dir / "prefs.json";
        // Tests the pointer, not the text: "" still creates an empty file, which is a different
        // case from null.
        if (c.main)
            writeText(file, c.main);
        if (c.tmp)
            writeText(dir / "prefs.json.tmp", c.tmp);
        if (c.bak)
            writeText(dir / "prefs.json.bak", c.bak);
        Preferences p(file);
        EXPECT_EQ(p.load(), c.expectLoadOk) << c.what;
        EXPECT_EQ(p.getInt("gen", -1), c.expectGen) << c.what;
        // A temp file was never renamed into place, so it goes away unread, even when its content
        // is complete.
        EXPECT_FALSE(std::filesystem::exists(dir / "prefs.json.tmp")) << c.what;
        // Holds for the torn and the empty main file, where the values had to come from elsewhere.
        if (c.main && c.expectGen != 1) {
            // A damaged file is put aside, not overwritten: someone may want it back.
            EXPECT_TRUE(std::filesystem::exists(dir / "prefs.json.damaged")) << c.what;
            EXPECT_EQ(log.count("cannot read"), 1u) << c.what;
        }
        // Saving after a recovery writes a readable main file again.
        p.setInt("after", 1);
        ASSERT_TRUE(p.save()) << c.what;
        Preferences again(file);
        EXPECT_TRUE(again.load()) << c.what;
        EXPECT_EQ(again.getInt("gen", -1), c.expectGen) << c.what;
        EXPECT_EQ(again.getInt("after"), 1) << c.what;
    }
}

// A process killed at an arbitrary moment of a save: the file holds one whole generation.
TEST(Preferences, ProcessKilledMidSaveLeavesOneWholeGeneration) {
    TempDir dir;
    auto file = dir / "prefs.json";
    {
        Preferences p(file);
        p.load();
        p.setInt("gen", 0);
        // The letter belongs to generation 0, and the size makes each save long enough for a kill
        // to land inside it.
        p.setString("blob", std::string(200'000, 'a'));
        ASSERT_TRUE(p.save());
    }
    for (int round = 0; round < 8; ++round) {
        pid_t child = fork();
        ASSERT_GE(child, 0);
        // The child never leaves this branch, so it cannot run on into the parent's checks; only
        // SIGKILL ends it.
        if (child == 0) {
            Preferences p(file);
            p.load();
            for (int gen = p.getInt("gen") + 1;; ++gen) {
                p.setInt("gen", gen);
                p.setString("blob", std::string(200'000, static_cast<char>('a' + gen % 26)));
                p.save();
            }
        }
        // Kills after 2 ms in the first round and 12.5 ms in the last, to hit different moments of
        // a save.
        usleep(static_cast<useconds_t>(2000 + round * 1500));
        kill(child, SIGKILL);
        int status = 0;
        // Waits until the child is really gone, so nothing still writes while the file is read.
        waitpid(child, &status, 0);

        Preferences after(file);
        ASSERT_TRUE(after.load()) << "round " << round;
        int gen = after.getInt("gen", -1);
        ASSERT_GE(gen, 0);
        // The letter follows from gen, for example 27 % 26 = 1 gives 'b', so a number and a blob
        // from two different saves would not match.
        EXPECT_EQ(after.getString("blob"), std::string(200'000, static_cast<char>('a' + gen % 26)))
            << "round " << round << " generation " << gen;
    }
}

TEST(Preferences, FailedSaveKeepsTheValuesAndTriesAgain) {
    TempDir dir;
    test::LogCapture log;
    // A plain file stands where the folder should be, so the folder cannot be created.
    writeText(dir / "not-a-folder", "x");
    Preferences p(dir / "not-a-folder" / "prefs.json");
    p.load();
    p.setInt("coins", 5);
    EXPECT_FALSE(p.save());
    EXPECT_FALSE(p.save());
    EXPECT_EQ(log.count("save failed"), 1u);  // retried each frame, reported once
    EXPECT_TRUE(p.dirty());
    EXPECT_EQ(p.getInt("coins"), 5);
    // Once the folder can be made, the next save goes through with the value kept.
    std::filesystem::remove(dir / "not-a-folder");
    // Nothing in the test makes the folder, so save() has to create it.
    EXPECT_TRUE(p.save());
    EXPECT_FALSE(p.dirty());
    Preferences q(dir / "not-a-folder" / "prefs.json");
    q.load();
    EXPECT_EQ(q.getInt("coins"), 5);
}

TEST(AtomicWrite, ReplacesTheWholeFile) {
    TempDir dir;
    auto f = dir / "a.txt";
    ASSERT_EQ(writeFileAtomically(f, "first version, long"), "");
    // The shorter text would leave a tail of the first one behind if the file were overwritten in
    // place. An empty result means success.
    ASSERT_EQ(writeFileAtomically(f, "second"), "");
    EXPECT_EQ(test::readText(f), "second");
    EXPECT_FALSE(std::filesystem::exists(dir / "a.txt.tmp"));
    // Here a.txt is a file and cannot serve as a parent folder, so an error text must come back.
    EXPECT_NE(writeFileAtomically(dir / "a.txt" / "b.txt", "x"), "");
}

}  // namespace
}  // namespace catcorp
