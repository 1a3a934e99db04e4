/*
 * Pins down the script language as the parser accepts it, without playing anything. Tables of
 * single lines give the exact command fields for good input and a part of the error message for
 * bad input. Parsing goes on after a faulty line, so one result can hold both commands and errors,
 * and the line number test relies on that. At the end the script files in the source tree are
 * loaded, which ties the grammar to the scripts in use.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "platform/script/script.h"

namespace catcorp {
namespace {

// A duration is either number and unit pairs added up, so that 1h30m is 3600 + 1800 = 5400, or one
// bare number taken as seconds. Text that cannot be read gives nullopt and not 0, because 0 is a
// valid duration.
TEST(ScriptDuration, ReadsUnitsCompoundsAndBareSeconds) {
    struct Case {
        const char* text;
        std::optional<double> seconds;
    };
    // The refused texts mark the borders of the format. A bare number is fine alone but not after
    // a unit, so "12" passes and "1h30" does not. Units are lower case, signs and spaces are
    // refused, and so is "inf", which the C library's number readers would accept.
    const std::vector<Case> cases = {
        {"90s", 90},
        {"30m", 1800},
        {"8h", 28800},
        {"2d", 172800},
        {"250ms", 0.25},
        {"1.5s", 1.5},
        {"1h30m", 5400},
        {"1m30s", 90},
        {"12", 12},
        {"0.02", 0.02},
        {"0", 0},
        {"0s", 0},
        {"", std::nullopt},
        {"h", std::nullopt},
        {"5x", std::nullopt},
        {"-1s", std::nullopt},
        {"-3", std::nullopt},
        {"1.5.2s", std::nullopt},
        {"1h30", std::nullopt},
        {"8H", std::nullopt},
        {"+5", std::nullopt},
        {"inf", std::nullopt},
        {"s5", std::nullopt},
        {"1 h", std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        auto got = parseScriptDuration(c.text);
        // Once both sides agree on whether there is a value, c.seconds can be read wherever got
        // holds one.
        ASSERT_EQ(got.has_value(), c.seconds.has_value());
        if (got) {
            EXPECT_NEAR(*got, *c.seconds, 1e-9);
        }
    }
}

// Compares the whole command, including the fields that its kind does not use: those must stay
// zero or empty, so a stray value left in them fails the test.
TEST(ScriptParser, ParsesEveryCommandWithItsArguments) {
    // target takes the one text argument of most commands, be it a node path, a text to look for,
    // typed text, a key or a file name. text is filled just by the second argument of expect-text.
    // The amounts come last with defaults because wheel and pinch alone set them: wheel uses
    // amount, pinch uses both for the finger distance at its start and end.
    struct Case {
        const char* line;
        ScriptCommandKind kind;
        ScriptPoint from;
        ScriptPoint to;
        double seconds;
        const char* target;
        const char* text;
        double amount = 0;
        double amountEnd = 0;
    };
    // Quotes and backslashes are escaped twice, for C++ and for the script: the script line holds
    // \"hi\" and \\, and the command must hold "hi" and one backslash. A # inside quotes is text,
    // outside it starts a comment. Where a line leaves out its duration, the row names the default
    // constant, so a changed default needs no edit here. "tap 0 1920" shows that the far edge
    // still counts as on the canvas.
    const std::vector<Case> cases = {
        {"tap 540 960", ScriptCommandKind::Tap, {540, 960}, {}, 0, "", ""},
        {"tap 0 1920", ScriptCommandKind::Tap, {0, 1920}, {}, 0, "", ""},
        {"tap 10.5 20.25", ScriptCommandKind::Tap, {10.5, 20.25}, {}, 0, "", ""},
        {"tap-node Canvas/Dialog/Ok",
         ScriptCommandKind::TapNode,
         {},
         {},
         0,
         "Canvas/Dialog/Ok",
         ""},
        {"tap-text \"확인\"", ScriptCommandKind::TapText, {}, {}, 0, "확인", ""},
        {"tap-text OK", ScriptCommandKind::TapText, {}, {}, 0, "OK", ""},
        {"tap-text \"Say \\\"hi\\\" \\\\ now\"",
         ScriptCommandKind::TapText,
         {},
         {},
         0,
         "Say \"hi\" \\ now",
         ""},
        {"drag 100 1500 100 500",
         ScriptCommandKind::Drag,
         {100, 1500},
         {100, 500},
         kScriptDefaultDragSeconds,
         "",
         ""},
        {"drag 100 1500 100 500 1.5s",
         ScriptCommandKind::Drag,
         {100, 1500},
         {100, 500},
         1.5,
         "",
         ""},
        {"back", ScriptCommandKind::Back, {}, {}, 0, "", ""},
        {"type \"고양이 ceo@catcorp\"",
         ScriptCommandKind::Type,
         {},
         {},
         0,
         "고양이 ceo@catcorp",
         ""},
        {"type pw1234", ScriptCommandKind::Type, {}, {}, 0, "pw1234", ""},
        {"key enter", ScriptCommandKind::Key, {}, {}, 0, "enter", ""},
        {"key backspace", ScriptCommandKind::Key, {}, {}, 0, "backspace", ""},
        {"key tab", ScriptCommandKind::Key, {}, {}, 0, "tab", ""},
        {"wheel 540 960 -2", ScriptCommandKind::Wheel, {540, 960}, {}, 0, "", "", -2},
        {"pinch 540 960 200 600",
         ScriptCommandKind::Pinch,
         {540, 960},
         {},
         kScriptDefaultDragSeconds,
         "",
         "",
         200,
         600},
        {"pinch 540 960 600 150.5 1s",
         ScriptCommandKind::Pinch,
         {540, 960},
         {},
         1,
         "",
         "",
         600,
         150.5},
        {"wait 2", ScriptCommandKind::Wait, {}, {}, 2, "", ""},
        {"wait 250ms", ScriptCommandKind::Wait, {}, {}, 0.25, "", ""},
        {"advance 8h", ScriptCommandKind::Advance, {}, {}, 28800, "", ""},
        {"wait-until-seen \"게임 시작\"",
         ScriptCommandKind::WaitUntilSeen,
         {},
         {},
         kScriptDefaultWaitTimeoutSeconds,
         "게임 시작",
         ""},
        {"wait-until-seen \"게임 시작\" 30s",
         ScriptCommandKind::WaitUntilSeen,
         {},
         {},
         30,
         "게임 시작",
         ""},
        {"wait-until-visible Canvas/Play 1m",
         ScriptCommandKind::WaitUntilVisible,
         {},
         {},
         60,
         "Canvas/Play",
         ""},
        {"wait-until-hidden Canvas/Loading",
         ScriptCommandKind::WaitUntilHidden,
         {},
         {},
         kScriptDefaultWaitTimeoutSeconds,
         "Canvas/Loading",
         ""},
        {"expect-visible Canvas/Dialog",
         ScriptCommandKind::ExpectVisible,
         {},
         {},
         0,
         "Canvas/Dialog",
         ""},
        {"expect-hidden Canvas/Dialog",
         ScriptCommandKind::ExpectHidden,
         {},
         {},
         0,
         "Canvas/Dialog",
         ""},
        {"expect-text Canvas/Counter \"탭 3회\"",
         ScriptCommandKind::ExpectText,
         {},
         {},
         0,
         "Canvas/Counter",
         "탭 3회"},
        {"expect-text Canvas/Label \"\"",
         ScriptCommandKind::ExpectText,
         {},
         {},
         0,
         "Canvas/Label",
         ""},
        {"expect-seen \"こんにちは\"", ScriptCommandKind::ExpectSeen, {}, {}, 0, "こんにちは", ""},
        {"expect-not-seen \"你好\"", ScriptCommandKind::ExpectNotSeen, {}, {}, 0, "你好", ""},
        {"screenshot demo-01_open.v2",
         ScriptCommandKind::Screenshot,
         {},
         {},
         0,
         "demo-01_open.v2",
         ""},
        {"echo \"# not a comment\"", ScriptCommandKind::Echo, {}, {}, 0, "# not a comment", ""},
        {"  tap-text \"A B\"   # trailing comment",
         ScriptCommandKind::TapText,
         {},
         {},
         0,
         "A B",
         ""},
        {"\ttap\t1\t2\r", ScriptCommandKind::Tap, {1, 2}, {}, 0, "", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.line);
        auto result = parseScript(c.line);
        ASSERT_TRUE(result.ok()) << formatScriptParseErrors(result);
        // front() needs a command to be there, and a single line must not turn into two.
        ASSERT_EQ(result.script.commands.size(), 1u);
        const ScriptCommand& command = result.script.commands.front();
        EXPECT_EQ(command.kind, c.kind);
        EXPECT_EQ(command.line, 1);
        EXPECT_DOUBLE_EQ(command.from.x, c.from.x);
        EXPECT_DOUBLE_EQ(command.from.y, c.from.y);
        EXPECT_DOUBLE_EQ(command.to.x, c.to.x);
        EXPECT_DOUBLE_EQ(command.to.y, c.to.y);
        // Seconds come out of a unit conversion, as in 250ms to 0.25, and so get a fixed
        // tolerance. Coordinates are read as written and are compared more tightly.
        EXPECT_NEAR(command.seconds, c.seconds, 1e-9);
        EXPECT_EQ(command.target, c.target);
        EXPECT_EQ(command.text, c.text);
        EXPECT_DOUBLE_EQ(command.amount, c.amount);
        EXPECT_DOUBLE_EQ(command.amountEnd, c.amountEnd);
    }
}

// A faulty line gives one error and no command, so a half-read line cannot end up among the
// commands to play. Just a part of the message is compared, the part that tells the cause.
TEST(ScriptParser, RejectsFaultyLinesWithAMessageThatSaysWhy) {
    struct Case {
        const char* line;
        const char* message_part;
    };
    // Quoting makes a word plain text, so "1" is no coordinate, "tap" no command and "enter" no
    // key. Key names also depend on case. An empty text is refused where it would be looked for or
    // typed, although expect-text accepts one as the expected value. Screenshot names with a
    // folder, a leading dot or nothing in them share one message. 1081 is the first whole x past
    // the 1080 wide canvas.
    const std::vector<Case> cases = {
        {"tapp 1 2", "unknown command \"tapp\""},
        {"tap 10", "expected more arguments, got 1 argument"},
        {"tap", "expected more arguments"},
        {"tap 1 2 3", "too many arguments: \"3\""},
        {"tap x 2", "expected a point as two numbers"},
        {"tap \"1\" 2", "expected a point as two numbers"},
        {"tap 1081 10", "off the 1080 x 1920 canvas"},
        {"tap 10 -1", "off the 1080 x 1920 canvas"},
        {"drag 1 2 3", "expected more arguments"},
        {"drag 1 2 3 4 fast", "\"fast\" is not a duration"},
        {"wait", "expected more arguments"},
        {"wait soon", "\"soon\" is not a duration"},
        {"advance -8h", "is not a duration"},
        {"advance 8h 1", "too many arguments"},
        {"back now", "too many arguments"},
        {"wheel 1 2", "expected more arguments"},
        {"wheel 1 2 up", "expected a number, got \"up\""},
        {"pinch 540 960 0 300", "finger distances must be above 0"},
        {"pinch 540 960 300", "expected more arguments"},
        {"tap-text \"확인", "not closed"},
        {"tap-text \"확인\"x", "must be followed by a space"},
        {"tap-text 확\"인", "quote in the middle of a word"},
        {"tap-text \"a\\tb\"", "unknown escape \\t"},
        {"tap-text \"\"", "text to look for is empty"},
        {"expect-seen", "expected more arguments"},
        {"expect-text Canvas/Label", "expected more arguments"},
        {"tap-node \"\"", "node path is empty"},
        {"screenshot ../escape", "no folders"},
        {"screenshot sub/name", "no folders"},
        {"screenshot .hidden", "no folders"},
        {"screenshot \"\"", "no folders"},
        {"\"tap\" 1 2", "must start with a command name"},
        {"type", "expected more arguments"},
        {"type \"\"", "the text to type is empty"},
        {"type a b", "too many arguments: \"b\""},
        {"key", "expected more arguments"},
        {"key escape", "\"escape\" is not a key"},
        {"key \"enter\"", "is not a key"},
        {"key Enter", "is not a key"},
        {"key tab tab", "too many arguments"},
        {"wait-until-seen \"x\" later", "\"later\" is not a duration"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.line);
        auto result = parseScript(c.line, "t.txt");
        ASSERT_EQ(result.errors.size(), 1u);
        EXPECT_TRUE(result.script.commands.empty());
        EXPECT_EQ(result.errors[0].line, 1);
        EXPECT_NE(result.errors[0].message.find(c.message_part), std::string::npos)
            << result.errors[0].message;
    }
}

// Skipped and faulty lines still count. Of the eight lines, 3, 6 and 8 give commands, 5 and 7 give
// errors, and the rest are blank or comments.
TEST(ScriptParser, KeepsLineNumbersAcrossCommentsBlanksAndWindowsLineEnds) {
    const std::string text =
        "\xEF\xBB\xBF# demo script\r\n"
        "\r\n"
        "tap 1 2\r\n"
        "   # indented comment\n"
        "wait nope\n"
        "expect-seen \"안녕\"  # greet\n"
        "bogus\n"
        "back";
    auto result = parseScript(text, "demo.txt");
    ASSERT_EQ(result.script.commands.size(), 3u);
    EXPECT_EQ(result.script.commands[0].line, 3);
    // source is the line as a report shows it: the \r is gone here, and below the trailing comment
    // with the spaces before it.
    EXPECT_EQ(result.script.commands[0].source, "tap 1 2");
    EXPECT_EQ(result.script.commands[1].line, 6);
    EXPECT_EQ(result.script.commands[1].source, "expect-seen \"안녕\"");
    EXPECT_EQ(result.script.commands[2].line, 8);
    EXPECT_EQ(result.script.commands[2].kind, ScriptCommandKind::Back);

    // The errors come in the order of their lines, and the good lines after each of them were
    // still parsed.
    ASSERT_EQ(result.errors.size(), 2u);
    EXPECT_EQ(result.errors[0].line, 5);
    EXPECT_EQ(result.errors[1].line, 7);
    const std::string report = formatScriptParseErrors(result);
    EXPECT_NE(report.find("demo.txt:5: wait nope"), std::string::npos) << report;
    EXPECT_NE(report.find("demo.txt:7: bogus"), std::string::npos) << report;
}

// A script with nothing to do is no fault, but a file that cannot be read is.
TEST(ScriptParser, EmptyScriptIsValidAndMissingFileIsAnError) {
    EXPECT_TRUE(parseScript("").ok());
    EXPECT_TRUE(parseScript("# only comments\n\n").script.commands.empty());

    auto missing = loadScriptFile("/nonexistent/catcorp/script.txt");
    ASSERT_FALSE(missing.ok());
    // Lines count from 1, so 0 marks an error about the file as a whole.
    EXPECT_EQ(missing.errors[0].line, 0);
    EXPECT_NE(missing.errors[0].message.find("cannot open"), std::string::npos);
}

// Searches both folders with their subfolders. Loading through loadScriptFile resolves the
// includes as well, so a script that includes a renamed file fails here. The build must define
// CATCORP_SOURCE_DIR, which makes the search independent of the working directory.
TEST(ScriptParser, EveryShippedScriptParses) {
    // The scripts `make run`, the game's checks and the end-to-end tests play must never rot.
    namespace fs = std::filesystem;
    int found = 0;
    for (const char* folder : {"assets/scripts", "tests/e2e/data"}) {
        for (const auto& entry :
             fs::recursive_directory_iterator(fs::path(CATCORP_SOURCE_DIR) / folder)) {
            // Other kinds of files may lie beside the scripts. A .txt file that is meant just for
            // including is still loaded by itself, so it has to parse alone and hold at least one
            // command.
            if (entry.path().extension() != ".txt") {
                continue;
            }
            SCOPED_TRACE(entry.path().string());
            ++found;
            auto result = loadScriptFile(entry.path().string());
            EXPECT_TRUE(result.ok()) << formatScriptParseErrors(result);
            // An emptied script would parse without errors, hence this second check.
            EXPECT_FALSE(result.script.commands.empty());
        }
    }
    // Without a lower bound the test would pass when the search finds nothing.
    EXPECT_GE(found, 2) << "assets/scripts/demo.txt and tests/e2e/data/demo.txt at least";
}

}  // namespace
}  // namespace catcorp
