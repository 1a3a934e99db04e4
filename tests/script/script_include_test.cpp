/*
 * Checks how include lines are resolved while a script is parsed: where the included commands
 * land, which position they carry and how faults are reported. Most cases give the parser a reader
 * over a map of in-memory files, so a path has to match a map key once it has been resolved
 * against the including file. One case passes no reader, and there an include must fail. The last
 * case uses loadScriptFile on a temporary folder, to cover reading from disk.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "../platform/temp_dir.h"
#include "platform/script/script.h"

namespace catcorp {
namespace {

using Files = std::map<std::string, std::string>;

// Parses files[entry] with a reader over the same in-memory files.
ScriptParseResult parseFrom(const Files& files, const std::string& entry) {
    // A path that is no key gives nullopt, which the parser reports as a file it cannot open. An
    // empty string would instead pass for an empty script. Capturing by reference is enough
    // because the parse ends before parseFrom returns.
    ScriptFileReader read = [&files](const std::string& path) -> std::optional<std::string> {
        auto found = files.find(path);
        if (found == files.end()) {
            return std::nullopt;
        }
        return found->second;
    };
    // at() throws for an unknown entry name, so a mistyped entry stops the test instead of looking
    // like an include fault. The name goes along because include paths are resolved from its
    // folder.
    return parseScript(files.at(entry), entry, read);
}

// Seven commands are expected: three echoes from main.txt, plus a tap and a nested wait for each
// of its two includes. "../common/settle.txt" is written in game/ and so must resolve to
// common/settle.txt.
TEST(ScriptInclude, PlaysTheIncludedLinesInPlace) {
    const Files files = {
        {"game/main.txt",
         "echo start\n"
         "include consent.txt   # the terms\n"
         "echo between\n"
         "include \"consent.txt\"\n"  // twice is no cycle
         "echo end"},
        {"game/consent.txt",
         "# ticks both boxes\n"
         "tap 1 2\n"
         "include ../common/settle.txt\n"},
        {"common/settle.txt", "wait 0.2s"},
    };
    const auto result = parseFrom(files, "game/main.txt");
    ASSERT_TRUE(result.ok()) << formatScriptParseErrors(result);

    struct Expected {
        const char* source;
        const char* file;
        int line;
        const char* includedFrom;
    };
    const std::vector<Expected> expected = {
        {"echo start", "game/main.txt", 1, ""},
        {"tap 1 2", "game/consent.txt", 2, "game/main.txt:2"},
        {"wait 0.2s", "common/settle.txt", 1, "game/consent.txt:3 < game/main.txt:2"},
        {"echo between", "game/main.txt", 3, ""},
        {"tap 1 2", "game/consent.txt", 2, "game/main.txt:4"},
        {"wait 0.2s", "common/settle.txt", 1, "game/consent.txt:3 < game/main.txt:4"},
        {"echo end", "game/main.txt", 5, ""},
    };
    // Must be an ASSERT: the loop indexes commands by the length of expected and would run past
    // the end of a shorter list.
    ASSERT_EQ(result.script.commands.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        SCOPED_TRACE(i);
        const ScriptCommand& got = result.script.commands[i];
        EXPECT_EQ(got.source, expected[i].source);
        EXPECT_EQ(got.file, expected[i].file);
        EXPECT_EQ(got.line, expected[i].line);
        EXPECT_EQ(got.includedFrom, expected[i].includedFrom);
    }
    EXPECT_EQ(result.script.name, "game/main.txt");
}

// A fault belongs to the line that holds it, in the file that holds it. The include lines leading
// there add no errors of their own, they appear as "included from" in the report.
TEST(ScriptInclude, FaultsAreSyntaxErrorsOnTheLineTheyAreIn) {
    struct Case {
        const char* what;
        Files files;
        const char* file;  // where the faulty line is
        int line;
        const char* message;
        const char* report;  // a part of the formatted report
    };
    const std::vector<Case> cases = {
        {"a missing file",
         {{"main.txt", "echo a\ninclude steps/nope.txt\necho b"}},
         "main.txt",
         2,
         "cannot open the script file steps/nope.txt",
         "main.txt:2: include steps/nope.txt"},
        {"a file including itself",
         {{"main.txt", "include main.txt"}},
         "main.txt",
         1,
         "a cycle, main.txt -> main.txt",
         "main.txt:1: include main.txt"},
        {"a cycle through another file",
         {{"main.txt", "echo a\ninclude steps/b.txt"},
          {"steps/b.txt", "echo b\ninclude ../main.txt"}},
         "steps/b.txt",
         2,
         "a cycle, main.txt -> steps/b.txt -> main.txt",
         "steps/b.txt:2: include ../main.txt\n    include: a cycle"},
        {"a bad line inside an included file",
         {{"main.txt", "echo a\ninclude b.txt"}, {"b.txt", "echo b\nwait soon"}},
         "b.txt",
         2,
         "\"soon\" is not a duration",
         "b.txt:2: wait soon\n    wait: \"soon\" is not a duration (write e.g. 90s, 30m, 8h, "
         "2d, 250ms, 1.5s, 1h30m)\n    included from main.txt:2\n"},
        {"no file to include",
         {{"main.txt", "include"}},
         "main.txt",
         1,
         "expected one file, got 0 arguments (usage: include FILE)",
         "main.txt:1: include"},
        {"two files on one line",
         {{"main.txt", "include a.txt b.txt"}, {"a.txt", "echo a"}},
         "main.txt",
         1,
         "expected one file, got 2 arguments",
         "main.txt:1: include a.txt b.txt"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const auto result = parseFrom(c.files, "main.txt");
        ASSERT_EQ(result.errors.size(), 1u) << formatScriptParseErrors(result);
        EXPECT_EQ(result.errors[0].file, c.file);
        EXPECT_EQ(result.errors[0].line, c.line);
        EXPECT_NE(result.errors[0].message.find(c.message), std::string::npos)
            << result.errors[0].message;
        // The report adds the position, the source line and the include chain to the bare message,
        // so it is checked separately.
        const std::string report = formatScriptParseErrors(result);
        EXPECT_NE(report.find(c.report), std::string::npos) << report;
    }
}

// Giving the script a name does not make it a file: without a reader there is nothing to load
// from, and the include line itself is the error.
TEST(ScriptInclude, AScriptParsedFromMemoryCannotInclude) {
    const auto result = parseScript("echo a\ninclude consent.txt", "typed.txt");
    ASSERT_EQ(result.errors.size(), 1u);
    EXPECT_EQ(result.errors[0].line, 2);
    EXPECT_NE(result.errors[0].message.find("not read from a file"), std::string::npos)
        << result.errors[0].message;
}

// The include names no folder, so it must be found beside launch.txt and not in the working
// directory of the test run.
TEST(ScriptInclude, ScriptFilesIncludeFilesBesideThem) {
    test::TempDir dir;
    std::filesystem::create_directories(dir / "game");
    test::writeText(dir / "game" / "launch.txt", "include consent.txt\necho done\n");
    test::writeText(dir / "game" / "consent.txt", "tap 1 2\n");
    const auto result = loadScriptFile((dir / "game" / "launch.txt").string());
    ASSERT_TRUE(result.ok()) << formatScriptParseErrors(result);
    ASSERT_EQ(result.script.commands.size(), 2u);
    EXPECT_EQ(result.script.commands[0].kind, ScriptCommandKind::Tap);
    EXPECT_EQ(result.script.commands[0].file, (dir / "game" / "consent.txt").string());
    EXPECT_EQ(result.script.commands[1].kind, ScriptCommandKind::Echo);

    std::filesystem::remove(dir / "game" / "consent.txt");
    const auto missing = loadScriptFile((dir / "game" / "launch.txt").string());
    ASSERT_EQ(missing.errors.size(), 1u);
    EXPECT_EQ(missing.errors[0].line, 1);
    EXPECT_EQ(missing.errors[0].file, (dir / "game" / "launch.txt").string());
}

}  // namespace
}  // namespace catcorp
