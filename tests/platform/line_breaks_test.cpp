// Lines broken where a reader of each language expects them.

#include <gtest/gtest.h>

#include <string>

#include "platform/line_breaks.h"

namespace catcorp {
namespace {

// Every character is one unit wide: the widths below count characters.
float Characters(std::string_view s) {
    float n = 0;
    for (unsigned char c : s) {
        // UTF-8 continuation bytes have the top bits 10, so skipping them counts one unit per
        // character: "뽑기" is six bytes but measures 2.
        n += (c & 0xC0) != 0x80 ? 1.0f : 0.0f;
    }
    return n;
}

// The width is in the units of Characters, and the expected lines are joined by '\n', the form
// breakLines returns.
struct BreakCase {
    const char* what;
    const char* text;
    float width;
    const char* lines;
};

class LineBreaks : public ::testing::TestWithParam<BreakCase> {};

TEST_P(LineBreaks, FollowTheLanguagesRules) {
    const BreakCase& c = GetParam();
    EXPECT_EQ(breakLines(c.text, c.width, Characters), c.lines) << c.what;
}

// Widths are chosen so that the plain cut lands on the rule under test. "Use ticket" is exactly 10
// and still fits. Seven characters of the full stop case end at ン, but 。 would then start a line,
// so ン moves down and six remain. In the small kana case the second line would be トチケ, leaving ッ
// first, so ケ moves down too. In the number case six kana leave room for one digit, so the whole
// 10 moves. The long word has no break to use and is cut 6 + 6 + 4.
INSTANTIATE_TEST_SUITE_P(
    Texts, LineBreaks,
    ::testing::Values(BreakCase{"a text that fits stays whole", "Draw 1", 10, "Draw 1"},
                      BreakCase{"English breaks between words, dropping the space",
                                "Use ticket now", 10, "Use ticket\nnow"},
                      BreakCase{"Korean breaks between words, never inside one",
                                "티켓을 사용해 뽑기", 7, "티켓을 사용해\n뽑기"},
                      BreakCase{"Japanese may break between any two characters", "全部めくろう", 4,
                                "全部めく\nろう"},
                      BreakCase{"a full stop never starts a line: its character goes down with it",
                                "ゲージが満タン。次へ", 7, "ゲージが満タ\nン。次へ"},
                      BreakCase{"nor a comma, in Chinese", "每张卡，都有机会", 3,
                                "每张\n卡，都\n有机会"},
                      BreakCase{"a small kana and the long-vowel mark stay with what they follow",
                                "スカウトチケット", 3, "スカウ\nトチ\nケット"},
                      BreakCase{"an opening bracket never ends a line", "猫が「新人」です", 3,
                                "猫が\n「新\n人」で\nす"},
                      BreakCase{"a number stays whole beside Japanese", "クラスガチャ10回で", 7,
                                "クラスガチャ\n10回で"},
                      BreakCase{"a price stays whole", "价格 x3.6K", 6, "价格\nx3.6K"},
                      BreakCase{"a word longer than the line is cut where the width ends",
                                "Supercalifragile", 6, "Superc\nalifra\ngile"},
                      BreakCase{"the text's own line ends are kept", "첫 줄\n둘째 줄입니다", 4,
                                "첫 줄\n둘째\n줄입니다"},
                      BreakCase{"no width: nothing changes", "全部めくろう", 0, "全部めくろう"}));

}  // namespace
}  // namespace catcorp
