// Content tables in JSON: every fault names the file and the line of the record it is in, and
// one load lists them all.

#include <gtest/gtest.h>

#include <string>

#include "platform/content_table.h"

namespace catcorp {
namespace {

TEST(ContentTable, RecordsAreReadWithTheLineTheyStartOn) {
    ContentTable t = parseContentTable(R"([
  {"key": "chat1", "reward": 5, "premium": false},
  {"key": "chat2", "reward": 10,
   "premium": true}
])",
                                       "chats.json");
    ASSERT_TRUE(t.ok()) << t.errors.front();
    ASSERT_EQ(t.records.size(), 2u);
    EXPECT_EQ(t.records[0].line, 2);
    EXPECT_EQ(t.records[1].line, 3);
    RecordReader second(t, 1);
    EXPECT_EQ(second.text("key"), "chat2");
    EXPECT_EQ(second.whole("reward", 0, 100), 10);
    EXPECT_TRUE(second.flag("premium"));
    EXPECT_TRUE(t.ok());
}

TEST(ContentTable, EveryFaultNamesItsFileAndLine) {
    struct Case {
        const char* what;
        const char* text;
        const char* error;
    };
    const Case cases[] = {
        {"broken JSON", "[\n  {\"key\": \"a\"},\n  {\"key\": }\n]", "t.json:3: not JSON"},
        {"not a list", "{\"key\": \"a\"}", "t.json:1: a table is a list"},
        {"not a record", "[\n  {\"key\": \"a\"},\n  \"b\"\n]", "t.json:3: record 2 is not"},
    };
    for (const Case& c : cases) {
        ContentTable t = parseContentTable(c.text, "t.json");
        ASSERT_FALSE(t.ok()) << c.what;
        // Searching backwards from position 0 can match only at the start, so this is a prefix
        // test and the rest of the message is free to vary.
        EXPECT_EQ(t.errors.front().rfind(c.error, 0), 0u) << c.what << ": " << t.errors.front();
    }
}

TEST(ContentTable, FieldFaultsAreAllListedAtTheirRecord) {
    ContentTable t = parseContentTable(R"([
  {"key": "ok", "reward": 1},
  {"key": 7, "reward": 500,
   "note": "a \"quoted\" [bracket] inside a text does not move the lines"},
  {"reward": 2}
])",
                                       "chats.json");
    // The table is well formed, so it loads without errors. Wrong fields come to light only when a
    // reader asks for them.
    ASSERT_TRUE(t.ok());
    for (std::size_t i = 0; i < t.records.size(); ++i) {
        RecordReader r(t, i);
        // The returned values are not needed here. Each faulty read adds its message to the
        // table's errors and reading goes on.
        r.text("key");
        r.whole("reward", 0, 100);
    }
    ASSERT_EQ(t.errors.size(), 3u);
    EXPECT_EQ(t.errors[0], "chats.json:3: record 2: \"key\" must be a text in quotes");
    EXPECT_EQ(t.errors[1],
              "chats.json:3: record 2: \"reward\" must be a whole number from 0 to 100");
    EXPECT_EQ(t.errors[2], "chats.json:5: record 3: \"key\" is missing (a text)");
}

}  // namespace
}  // namespace catcorp
