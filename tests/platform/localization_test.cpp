/*
 * Checks the path from a language table to the text on screen. Tables are loaded from JSON per
 * language, text and format look a key up in the current language, and substituteTokens fills in
 * the numbered values. A failed lookup gives the key back and logs it, and a Text in a scene
 * resolves its key again after a language switch. The last test compares the tables in assets/lang
 * with the Korean one, which serves as the reference.
 */
#include "platform/localization.h"

#include <gtest/gtest.h>

#include <regex>
#include <set>

#include "log_capture.h"
#include "platform/scene/scene.h"
#include "platform/scene/text.h"

namespace catcorp {
namespace {

TEST(Tokens, AreReplacedByPosition) {
    // Eleven values make index 10 valid, so "{10}" must be read as one two-digit number and not as
    // "{1" followed by something else.
    std::vector<std::string> eleven;
    for (int i = 0; i <= 10; ++i)
        eleven.push_back("t" + std::to_string(i));
    struct Case {
        const char* pattern;
        std::vector<std::string> tokens;
        const char* expected;
    } cases[] = {
        {"{0}코인 획득", {"1.5K"}, "1.5K코인 획득"},
        {"{1} / {0} / {1}", {"a", "b"}, "b / a / b"},
        {"Lv.{0} → {2}", {"3"}, "Lv.3 → {2}"},  // no value: left as written
        {"{10}-{1}", eleven, "t10-t1"},
        {"{x} {} { 0} {0", {"v"}, "{x} {} { 0} {0"},
        {"{{0}}", {"v"}, "{v}"},
        {"", {"v"}, ""},
    };
    // A brace pair that doesn't hold just digits is copied through. In "{{0}}" the inner "{0}" is
    // replaced and the outer braces stay, which gives "{v}".
    for (const auto& c : cases)
        EXPECT_EQ(substituteTokens(c.pattern, c.tokens), c.expected) << c.pattern;
}

TEST(LanguageCodes, RoundTrip) {
    for (Language l : kAllLanguages)
        EXPECT_EQ(languageFromCode(languageCode(l)), l);
    EXPECT_FALSE(languageFromCode("kr").has_value());
    EXPECT_FALSE(languageFromCode("").has_value());
}

// Korean is the current language until a test switches it. Japanese is left without a table on
// purpose, for the test of missing keys.
class Tables : public ::testing::Test {
  protected:
    void SetUp() override {
        ASSERT_TRUE(lang.loadJson(Language::Korean, R"({"ok":"확인","coins":"{0}코인"})"));
        ASSERT_TRUE(lang.loadJson(Language::English, R"({"ok":"OK","coins":"{0} coins"})"));
    }
    Localization lang;
};

TEST_F(Tables, MissingKeyShowsItselfAndIsLoggedOncePerLanguage) {
    test::LogCapture log;
    EXPECT_EQ(lang.text("tutorial_item9"), "tutorial_item9");
    EXPECT_EQ(lang.text("tutorial_item9"), "tutorial_item9");
    // A missing key also serves as the pattern, so its own "{0}" is still filled in.
    EXPECT_EQ(lang.format("chat{0}", {"7"}), "chat7");
    EXPECT_EQ(log.count("tutorial_item9"), 1u);
    EXPECT_EQ(log.count("chat{0}"), 1u);
    lang.setLanguage(Language::English);
    EXPECT_EQ(lang.text("tutorial_item9"), "tutorial_item9");
    EXPECT_EQ(log.count("tutorial_item9"), 2u);
    EXPECT_EQ(lang.text("ok"), "OK");
    // Three lines in all: tutorial_item9 in Korean, chat{0} in Korean and tutorial_item9 in
    // English. Repeated lookups and the found key "ok" add none.
    EXPECT_EQ(log.lines.size(), 3u);
    // A language with no table at all answers with keys too.
    lang.setLanguage(Language::Japanese);
    EXPECT_EQ(lang.format("coins", {"5"}), "coins");
}

TEST_F(Tables, BadTablesAreRefusedAndTheOldOneKept) {
    test::LogCapture log;
    // An array, a number as a value, an object cut short, no input and a null value. A refused
    // load must leave the loaded Korean table whole, and it logs one line.
    for (const char* bad : {"[1,2]", "{\"ok\": 5}", "{\"ok\": \"x\"", "", "{\"ok\": null}"}) {
        EXPECT_FALSE(lang.loadJson(Language::Korean, bad)) << bad;
        EXPECT_EQ(lang.text("ok"), "확인") << bad;
    }
    EXPECT_EQ(log.lines.size(), 5u);
}

TEST_F(Tables, TextsFollowALanguageSwitchAndTheSceneRedraws) {
    Scene scene;
    // The scene is given a pointer to the fixture's lang, which outlives this local scene.
    scene.setLocalization(&lang);
    Node& n = scene.canvasRoot().createChild("Coins");
    auto& text = n.add<Text>();
    text.setKey("coins", {"1.2K"});
    EXPECT_EQ(text.resolved(&lang), "1.2K코인");
    // Clears the redraw flag first, so that the switch below is what sets it again.
    scene.markDrawn();
    EXPECT_FALSE(scene.needsRedraw());
    lang.setLanguage(Language::English);
    EXPECT_TRUE(scene.needsRedraw());
    EXPECT_EQ(text.resolved(&lang), "1.2K coins");
    // New tokens keep the key, so the English pattern is used again with "3". A literal, in
    // contrast, is shown as it stands, braces included.
    text.setTokens({"3"});
    EXPECT_EQ(text.resolved(&lang), "3 coins");
    text.setLiteral("{0} stays");
    EXPECT_EQ(text.resolved(&lang), "{0} stays");
    ASSERT_EQ(scene.visibleTexts().size(), 1u);
    EXPECT_EQ(scene.visibleTexts()[0].text, "{0} stays");
}

// The shipped tables: every language has every key, with the same numeric tokens.
TEST(ShippedTables, AllLanguagesHaveTheSameKeysAndTokens) {
    Localization lang;
    ASSERT_TRUE(lang.loadDirectory(std::filesystem::path(CATCORP_SOURCE_DIR) / "assets" / "lang"));
    auto korean = lang.keys(Language::Korean);
    // Without this check an empty Korean table would make the comparisons with the reference pass
    // without testing anything.
    ASSERT_FALSE(korean.empty());
    std::set<std::string> reference(korean.begin(), korean.end());
    std::regex token(R"(\{(\d+)\})");
    // Collects the token numbers as a set, so a translation may reorder or repeat them: "{1} / {0}
    // / {1}" gives 0 and 1.
    auto tokensOf = [&](const std::string& s) {
        std::set<std::string> out;
        for (std::sregex_iterator it(s.begin(), s.end(), token), end; it != end; ++it) {
            out.insert((*it)[1].str());
        }
        return out;
    };
    for (Language l : kAllLanguages) {
        auto keys = lang.keys(l);
        std::set<std::string> have(keys.begin(), keys.end());
        for (const auto& k : reference) {
            EXPECT_TRUE(have.count(k)) << languageCode(l) << " lacks \"" << k << "\"";
        }
        for (const auto& k : have) {
            EXPECT_TRUE(reference.count(k)) << languageCode(l) << " has extra \"" << k << "\"";
        }
        for (const auto& k : reference) {
            // Already reported above. Looking it up would return the key itself and compare the
            // wrong text.
            if (!have.count(k))
                continue;
            // text() reads the current language, so the loop switches to Korean for the expected
            // tokens and back to l for the rest of the checks.
            lang.setLanguage(Language::Korean);
            auto want = tokensOf(lang.text(k));
            lang.setLanguage(l);
            EXPECT_EQ(tokensOf(lang.text(k)), want) << languageCode(l) << " \"" << k << "\"";
            EXPECT_FALSE(lang.text(k).empty()) << languageCode(l) << " \"" << k << "\"";
        }
    }
}

}  // namespace
}  // namespace catcorp
