/*
 * Tests the checker that compares sprite names used in source code and in a manifest with the SVG
 * files on disk. findSpriteReferences pulls names out of code, parseManifest and expandBraces read
 * the manifest, and svgProblems looks for features that are not supported. checkSprites brings
 * these kinds of input together and returns a list of problems, where an empty list means success.
 * The text functions are tested from tables of cases, and the SpriteRoot fixture builds small
 * sprite folders for the combined check.
 */
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <ostream>
#include <string>
#include <vector>

#include "sprite_check.h"

namespace fs = std::filesystem;
using catcorp::art::SpriteReference;

namespace {

// A literal counts as a sprite name only when its first path part is one of these, which is why
// chatJson/chatData is passed over.
const std::set<std::string> kFolders = {"Common", "Reward", "World", "Event"};

struct RefCase {
    const char* what;
    std::string source;
    // Each reference holds the name as written, whether it stands for a family of names, and the
    // line where it was found, counted from 1.
    std::vector<SpriteReference> expected;
};

// GoogleTest finds this overload by the argument's namespace, so it must stay beside RefCase. It
// makes a failing parameter print as its description.
void PrintTo(const RefCase& c, std::ostream* os) {
    *os << c.what;
}

class SpriteReferences : public ::testing::TestWithParam<RefCase> {};

TEST_P(SpriteReferences, AreFoundInCodeOnly) {
    const RefCase& c = GetParam();
    EXPECT_EQ(catcorp::art::findSpriteReferences(c.source, kFolders), c.expected) << c.what;
}

// A name is a family when a + follows the literal, even on the next line, or when it holds a
// placeholder such as {}. Comments, escaped quotes, character literals and raw strings are
// included because each can hold quotes that would throw a simple scan out of step; the name after
// them must still be found, on the right line.
INSTANTIATE_TEST_SUITE_P(
    Cases, SpriteReferences,
    ::testing::Values(
        RefCase{"plain literal",
                R"(setSprite("Common/btn-screen01");)",
                {{"Common/btn-screen01", false, 1}}},
        RefCase{"line number of a later line",
                "int a;\n\nshow(\"Common/clear\");",
                {{"Common/clear", false, 3}}},
        RefCase{"continued by + is a family",
                R"(s = "Reward/item-" + kind;)",
                {{"Reward/item-", true, 1}}},
        RefCase{"continued after whitespace",
                "s = \"Event/startup-package-btn0\"\n    + n;",
                {{"Event/startup-package-btn0", true, 1}}},
        RefCase{"format placeholder is a family",
                R"(fmt("Common/speech-bubble0{}", e + 1);)",
                {{"Common/speech-bubble0{}", true, 1}}},
        RefCase{"line comment ignored", "// uses \"Common/gone\"\nx();", {}},
        RefCase{"block comment ignored, lines still counted",
                "/* \"Common/gone\"\n */ f(\"Common/dim\");",
                {{"Common/dim", false, 2}}},
        RefCase{"unknown folder is not a sprite", R"(load("chatJson/chatData");)", {}},
        RefCase{"urls and paths are not sprites",
                R"(get("http://host/Common/x"); open("/Common/x");)",
                {}},
        RefCase{"spaces mean text, not a name", R"(say("Common/ is a folder");)", {}},
        RefCase{"escaped quote does not end the literal",
                R"(f("say \"hi\" Common/x"); g("World/poster");)",
                {{"World/poster", false, 1}}},
        RefCase{"character literal with a quote",
                R"(c = '"'; f("Common/dim");)",
                {{"Common/dim", false, 1}}},
        RefCase{"raw string is read whole",
                "auto t = R\"x(\"Common/inside\")x\"; f(\"Common/after\");",
                {{"Common/after", false, 1}}},
        RefCase{"raw string that is itself a name",
                "f(R\"(World/poster)\");",
                {{"World/poster", false, 1}}},
        RefCase{"name without a folder is not checked", R"x(f("profile-bg(N)");)x", {}}));

struct BraceCase {
    const char* entry;
    bool ok;
    // Expected output, which is empty for an entry that is refused: expandBraces must leave no
    // partial results behind.
    std::vector<std::string> names;
};

void PrintTo(const BraceCase& c, std::ostream* os) {
    *os << c.entry;
}

class ManifestBraces : public ::testing::TestWithParam<BraceCase> {};

TEST_P(ManifestBraces, Expand) {
    const BraceCase& c = GetParam();
    std::vector<std::string> out;
    EXPECT_EQ(catcorp::art::expandBraces(c.entry, out), c.ok) << c.entry;
    EXPECT_EQ(out, c.names) << c.entry;
}

// A range keeps the zero padding of its start, so 08..10 gives n08, n09 and n10. With two groups
// the later one changes fastest: W/{a,b}/f{1..2} gives both a names before the b names. Unclosed,
// stray, empty, nested, descending and non-numeric range groups are refused.
INSTANTIATE_TEST_SUITE_P(
    Cases, ManifestBraces,
    ::testing::Values(BraceCase{"Common/clear", true, {"Common/clear"}},
                      BraceCase{"item/big-item({1..3})",
                                true,
                                {"item/big-item(1)", "item/big-item(2)", "item/big-item(3)"}},
                      BraceCase{"n{08..10}", true, {"n08", "n09", "n10"}},
                      BraceCase{"Common/tab-{on,off}", true, {"Common/tab-on", "Common/tab-off"}},
                      BraceCase{"W/{a,b}/f{1..2}", true, {"W/a/f1", "W/a/f2", "W/b/f1", "W/b/f2"}},
                      BraceCase{"bad{1..", false, {}}, BraceCase{"bad}x", false, {}},
                      BraceCase{"bad{3..1}", false, {}}, BraceCase{"bad{a..b}", false, {}},
                      BraceCase{"bad{}", false, {}}, BraceCase{"bad{{a}}", false, {}}));

TEST(Manifest, ReadsNamesExclusionsAndReportsBadLines) {
    const auto m = catcorp::art::parseManifest(
        "# comment\n"
        "\n"
        "Common/clear   # why it is needed\n"
        "  Reward/item-{gem,can}\n"
        "!Animation/*\n"
        "two names\n"
        "broken{1..\n");
    EXPECT_EQ(m.names,
              (std::vector<std::string>{"Common/clear", "Reward/item-gem", "Reward/item-can"}));
    EXPECT_EQ(m.notSprites, (std::vector<std::string>{"Animation/*"}));
    ASSERT_EQ(m.errors.size(), 2u);
    EXPECT_EQ(m.errors[0].rfind("line 6:", 0), 0u) << m.errors[0];
    EXPECT_EQ(m.errors[1].rfind("line 7:", 0), 0u) << m.errors[1];
}

// The default attributes give a valid size, so a case about the content does not also trip the
// size check. Callers replace them to change the size or add a marker.
std::string svgDoc(const std::string& inner,
                   const std::string& rootAttrs = R"(width="10" height="10" viewBox="0 0 10 10")") {
    return R"(<svg xmlns="http://www.w3.org/2000/svg" )" + rootAttrs + ">" + inner + "</svg>";
}

struct SvgCase {
    const char* what;
    std::string svg;
    const char* problem;  // expected substring of the one problem, or nullptr for none
};

void PrintTo(const SvgCase& c, std::ostream* os) {
    *os << c.what;
}

class SvgFeatures : public ::testing::TestWithParam<SvgCase> {};

// Only the first reported problem is compared, so a failing document should break one rule, or
// break the expected one first.
TEST_P(SvgFeatures, UnsupportedOnesAreReported) {
    const SvgCase& c = GetParam();
    const auto problems = catcorp::art::svgProblems(c.svg);
    if (!c.problem) {
        EXPECT_TRUE(problems.empty())
            << c.what << ": " << (problems.empty() ? "" : problems.front());
        return;
    }
    ASSERT_FALSE(problems.empty()) << c.what;
    EXPECT_NE(problems.front().find(c.problem), std::string::npos)
        << c.what << ": " << problems.front();
}

// The raw string needs the delimiter x because the text contains a closing bracket followed by a
// quote, which would end a plain raw string early. The fill refers to id a, the id used by the
// gradient cases.
const std::string kRect = R"x(<rect width="10" height="10" fill="url(#a)"/>)x";

// Gradient coordinates in the default units must be percentages: x2="1" and cx="0.35" are
// reported, while 100% passes. Zero is accepted without a unit, and so are plain numbers under
// userSpaceOnUse.
INSTANTIATE_TEST_SUITE_P(
    Cases, SvgFeatures,
    ::testing::Values(
        SvgCase{"plain shapes", svgDoc(R"(<rect x="1" y="1" width="8" height="8" rx="2"/>)"),
                nullptr},
        SvgCase{"text", svgDoc(R"(<text x="0" y="5">hi</text>)"), "<text>"},
        SvgCase{"use", svgDoc(R"(<use href="#a"/>)"), "<use>"},
        SvgCase{"clip path element",
                svgDoc(R"(<clipPath id="c"><rect width="5" height="5"/></clipPath>)"),
                "<clipPath>"},
        SvgCase{"clip path attribute", svgDoc(R"x(<g clip-path="url(#c)"></g>)x"), "clip-path"},
        SvgCase{"filter", svgDoc(R"(<filter id="f"/>)"), "<filter>"},
        SvgCase{"embedded image", svgDoc(R"(<image href="data:image/png;base64,AAAA"/>)"),
                "<image>"},
        SvgCase{
            "unitless gradient fractions",
            svgDoc(
                R"(<defs><linearGradient id="a" x1="0" y1="0" x2="1" y2="0"><stop offset="0"/></linearGradient></defs>)" +
                kRect),
            "x2=\"1\""},
        SvgCase{"unitless radial centre",
                svgDoc(R"(<defs><radialGradient id="a" cx="0.35"/></defs>)" + kRect),
                "cx=\"0.35\""},
        SvgCase{
            "percentage gradient",
            svgDoc(
                R"(<defs><linearGradient id="a" x1="0%" y1="0%" x2="100%" y2="0%"><stop offset="0"/></linearGradient></defs>)" +
                kRect),
            nullptr},
        SvgCase{
            "user-space gradient",
            svgDoc(
                R"(<defs><linearGradient id="a" gradientUnits="userSpaceOnUse" x1="0" x2="10"/></defs>)" +
                kRect),
            nullptr},
        SvgCase{"zero needs no unit",
                svgDoc(R"(<defs><linearGradient id="a" x1="0" x2="100%"/></defs>)" + kRect),
                nullptr},
        SvgCase{"external link", svgDoc(R"(<a href="other.svg"><rect width="1" height="1"/></a>)"),
                "external"},
        SvgCase{"no size",
                R"(<svg xmlns="http://www.w3.org/2000/svg"><rect width="1" height="1"/></svg>)",
                "size"}));

// A sprite root in a temporary folder, torn down after each test.
class SpriteRoot : public ::testing::Test {
  protected:
    void SetUp() override {
        // The process id and the test name together give each test its own folder, even when
        // several run at once in separate processes.
        dir_ = fs::temp_directory_path() /
               ("catcorp-spritecheck-" + std::to_string(::getpid()) + "-" +
                ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(dir_);
        fs::create_directories(dir_);
    }
    void TearDown() override { fs::remove_all(dir_); }

    std::string root(const std::string& sub = "a") const { return (dir_ / sub).string(); }
    // The first argument picks the sprite root and the name is relative to it, without the .svg
    // ending, which is how references spell it.
    void put(const std::string& sub, const std::string& name, const std::string& text) const {
        const fs::path p = dir_ / sub / (name + ".svg");
        fs::create_directories(p.parent_path());
        std::ofstream(p) << text;
    }
    static std::string drawn() {
        return svgDoc(R"(<rect x="1" y="1" width="8" height="8" fill="#FF8C7A"/>)");
    }

    // Looks for the text in any problem, so the tests do not depend on the order in which
    // checkSprites reports them.
    static bool mentions(const std::vector<std::string>& problems, const std::string& what) {
        for (const auto& p : problems)
            if (p.find(what) != std::string::npos)
                return true;
        return false;
    }

    fs::path dir_;
};

TEST_F(SpriteRoot, PassesWhenEveryNamedSpriteDraws) {
    // This picture draws nothing, and the data-catcorp-blank mark is what lets it through. The
    // same kind of file without the mark is reported in the next test.
    put("a", "Common/clear",
        svgDoc("", R"(width="4" height="4" viewBox="0 0 4 4" data-catcorp-blank="true")"));
    put("a", "Reward/item-gem", drawn());
    catcorp::art::CheckInput in;
    in.roots = {root()};
    in.required = {"Common/clear", "Reward/item-gem"};
    in.references = {{"Reward/item-", true, 3}, {"Common/clear", false, 4}};
    // Runs parallel to references: entry i tells where reference i was found and is put in front
    // of its problem, so the two lists must keep the same length and order.
    in.where = {"x.cpp:3", "x.cpp:4"};
    EXPECT_TRUE(catcorp::art::checkSprites(in).empty());
}

TEST_F(SpriteRoot, ReportsMissingBrokenBlankAndUnsupported) {
    // No name in the input refers to these three files, yet each must be reported, because the
    // check also goes through the files found in the roots.
    put("a", "Common/garbage", "this is not svg");
    put("a", "Common/empty", svgDoc(""));
    // The rectangle makes sure something is drawn, so the complaint is about the text element and
    // not about a blank picture.
    put("a", "Common/words", svgDoc(R"(<rect width="5" height="5"/><text>hi</text>)"));
    catcorp::art::CheckInput in;
    in.roots = {root()};
    in.required = {"Common/absent"};
    in.references = {{"Reward/item-", true, 7}, {"Common/typo", false, 9}};
    in.where = {"store.cpp:7", "shell.cpp:9"};
    const auto problems = catcorp::art::checkSprites(in);
    EXPECT_TRUE(mentions(problems, "required sprite missing: Common/absent"));
    EXPECT_TRUE(mentions(problems, "store.cpp:7: no sprite matches \"Reward/item-\""));
    EXPECT_TRUE(mentions(problems, "shell.cpp:9: sprite missing: \"Common/typo\""));
    EXPECT_TRUE(mentions(problems, "Common/garbage:"));
    EXPECT_TRUE(mentions(problems, "Common/empty: draws nothing"));
    EXPECT_TRUE(mentions(problems, "Common/words: uses <text>"));
}

TEST_F(SpriteRoot, LaterRootsFillInAndExclusionsAreSkipped) {
    put("a", "Common/dim", drawn());
    put("b", "Reward/item-can", drawn());
    catcorp::art::CheckInput in;
    // Each required sprite lives in a different root and must be found in either one. The last
    // root does not exist and must not add a problem of its own.
    in.roots = {root("a"), root("b"), root("missing-root")};
    in.required = {"Common/dim", "Reward/item-can"};
    in.references = {{"Common/anim/walk", false, 1}, {"Common/speech-bubble0{}", true, 2}};
    in.where = {"a.cpp:1", "a.cpp:2"};
    // This pattern covers Common/anim/walk, which has no file, so the reference is skipped and the
    // unmatched speech bubble is the one problem left.
    in.notSprites = {"Common/anim/*"};
    const auto problems = catcorp::art::checkSprites(in);
    ASSERT_EQ(problems.size(), 1u);
    // The dots after the closing quote mark a family reference, as opposed to an exact name.
    EXPECT_EQ(problems[0], "a.cpp:2: no sprite matches \"Common/speech-bubble0{}\"...");
}

// An exact name must match in full, and a family without placeholders matches as a prefix. With a
// placeholder, the text around it must still fit: speech-bubble0{} takes 08 but not 10, and
// store-coin({0}) needs its closing bracket. The printf forms %s and %d work the same way. The
// line number, 0 here, plays no part.
TEST(ReferenceMatching, PatternsAndExactNames) {
    struct Case {
        SpriteReference ref;
        const char* name;
        bool match;
    };
    const Case cases[] = {
        {{"Common/clear", false, 0}, "Common/clear", true},
        {{"Common/clear", false, 0}, "Common/clear2", false},
        {{"Reward/item-", true, 0}, "Reward/item-gem", true},
        {{"Reward/item-", true, 0}, "Store/item-gem", false},
        {{"Common/speech-bubble0{}", true, 0}, "Common/speech-bubble08", true},
        {{"Common/speech-bubble0{}", true, 0}, "Common/speech-bubble10", false},
        {{"Store/store-coin({0})", true, 0}, "Store/store-coin(3)", true},
        {{"Store/store-coin({0})", true, 0}, "Store/store-coin(3", false},
        {{"World/%s/floor%d", true, 0}, "World/sea/floor6", true},
    };
    for (const Case& c : cases)
        EXPECT_EQ(catcorp::art::referenceMatches(c.ref, c.name), c.match)
            << c.ref.text << " vs " << c.name;
}

}  // namespace
