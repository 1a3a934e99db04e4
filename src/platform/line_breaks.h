#pragma once

// Where a text that must fit a width goes onto its next line, by the rules readers of our four
// languages expect: English and Korean break between words (at spaces); Chinese and Japanese
// between any two characters, except that a line never starts with closing punctuation ("。",
// "、", "）", a small kana, the long-vowel mark) nor ends with an opening one ("「", "（"); and a
// number or a Latin word ("x3.6K", "10", "OK") is never split. Only a piece that cannot fit on
// a line by itself is cut where the width ends.

#include <functional>
#include <string>
#include <string_view>

namespace catcorp {

// The text with a '\n' wherever a line has to end to keep every line within `width`, as
// `measure` reports the width of a piece of text. The spaces at a break are dropped; the text's
// own line ends are kept. A width of 0 or less leaves the text as it is.
std::string breakLines(std::string_view text, float width,
                       const std::function<float(std::string_view)>& measure);

}  // namespace catcorp
