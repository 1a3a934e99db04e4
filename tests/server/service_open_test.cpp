// Opening the service reports a store it cannot use as an error value, never a crash.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "catcorp/server/service.h"

namespace catcorp::server {
namespace {

TEST(ServiceOpen, AStoreThatCannotBeUsedIsAnError) {
    // The process id keeps test programs running at the same time out of each other's folder.
    const auto base =
        std::filesystem::temp_directory_path() / ("catcorp-open-" + std::to_string(getpid()));
    std::filesystem::create_directories(base);
    std::ofstream(base / "plain-file") << "not a folder";
    std::filesystem::create_directories(base / "not-a-database");
    // The file has the name the service looks for but no SQLite content, so the folder is usable
    // and the failure must come from the database itself.
    std::ofstream(base / "not-a-database" / "catcorp.sqlite3")
        << "this is not an SQLite file, it is text";

    struct Case {
        const char* name;
        std::string dataDir;
        std::string databaseUrl;
    };
    // Three cases fail on the file system or file content and two on PostgreSQL. The connect
    // timeout keeps the unreachable server from holding up the test.
    const Case cases[] = {
        {"data dir is a file", (base / "plain-file").string(), ""},
        {"data dir below a file", (base / "plain-file" / "sub").string(), ""},
        {"database file is not SQLite", (base / "not-a-database").string(), ""},
        {"nothing listens", "", "postgresql://nobody@127.0.0.1:1/catcorp?connect_timeout=2"},
        {"not a URL", "", "postgresql://[broken"},
    };
    for (const Case& c : cases) {
        Settings s;
        s.dataDir = c.dataDir;
        s.databaseUrl = c.databaseUrl;
        auto opened = Service::open(s);
        // An ASSERT, because asking a successful result for its error below would make no sense.
        ASSERT_FALSE(opened.ok()) << c.name;
        EXPECT_EQ(opened.error().code, "storage_error") << c.name;
        EXPECT_FALSE(opened.error().message.empty()) << c.name;
    }
    std::filesystem::remove_all(base);
}

}  // namespace
}  // namespace catcorp::server
