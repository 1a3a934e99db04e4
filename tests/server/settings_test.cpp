// The settings file an operator writes for catcorp-server.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "catcorp/server/settings.h"

namespace catcorp::server {
namespace {

// Each test writes its settings text to one temporary file, which TearDown removes.
class SettingsFile : public ::testing::Test {
  protected:
    void TearDown() override { std::filesystem::remove(path_); }
    Result<Settings> load(const std::string& text) {
        // The unnamed stream is closed at the end of this statement, so the text is on file before
        // it is loaded. Opening it also truncates, so a loop can call load again and again.
        std::ofstream(path_) << text;
        return loadSettingsFile(path_.string(), Settings{});
    }
    std::filesystem::path path_ = std::filesystem::temp_directory_path() /
                                  ("catcorp-settings-" + std::to_string(getpid()) + ".json");
};

TEST_F(SettingsFile, AppliesWhatItNamesAndKeepsTheRest) {
    auto s =
        load(R"({"listen":"0.0.0.0:9000","maintenance":true,"maintenanceCompleteTime":1772373600000,
                    "durability":"normal","limits":{"maxKeys":10},"testTitleId":"QA"})");
    ASSERT_TRUE(s.ok()) << s.error().message;
    EXPECT_EQ(s->listenAddress, "0.0.0.0");
    EXPECT_EQ(s->listenPort, 9000);
    EXPECT_TRUE(s->maintenance);
    EXPECT_EQ(s->maintenanceCompleteTime, 1772373600000);
    EXPECT_EQ(s->durability, Durability::Normal);
    EXPECT_EQ(s->limits.maxKeys, 10u);
    // The file named only maxKeys inside limits, so the other limits keep their defaults, here
    // 262,144 bytes: the object is merged field by field, not replaced.
    EXPECT_EQ(s->limits.maxValueBytes, 256u * 1024);
    EXPECT_EQ(s->testTitleId, "QA");
    EXPECT_EQ(s->productionTitleId, "CATCORP");
    EXPECT_EQ(s->versionCode, 3);
}

TEST_F(SettingsFile, RefusesMistakesInsteadOfIgnoringThem) {
    const char* bad[] = {
        R"({"maintenence":true})",           // misspelt key
        R"({"versionCode":"3"})",            // wrong type
        R"({"listen":"127.0.0.1"})",         // no port
        R"({"listen":"127.0.0.1:http"})",    // port not a number
        R"({"listen":"127.0.0.1:80x"})",     // trailing junk
        R"({"listen":"127.0.0.1:70000"})",   // out of range
        R"({"durability":"sometimes"})",     // not a known mode
        R"({"limits":5})",                   // limits must be an object
        R"({"limits":{"maxKeys":"many"}})",  // wrong type inside
        R"([1,2])",                          // not an object
        R"({"versionCode":3)",               // not JSON
    };
    // Every text must give the same code, whether the JSON is broken, a key is unknown or a value
    // is unusable.
    for (const char* text : bad) {
        auto s = load(text);
        // A wrongly accepted text shows up as "accepted" in the failure, and the loop goes on to
        // the remaining texts.
        EXPECT_EQ(s.ok() ? std::string("accepted") : s.error().code, "config_invalid") << text;
    }
    // A file that cannot be read has a code of its own, so it can be told from one with wrong
    // content.
    auto missing = loadSettingsFile("/nonexistent/catcorp.json", Settings{});
    ASSERT_FALSE(missing.ok());
    EXPECT_EQ(missing.error().code, "config_unreadable");
}

}  // namespace
}  // namespace catcorp::server
