#pragma once

#include <cstddef>
#include <string>
#include <string_view>

// Small UTF-8 helpers for text the player types: counting and removing whole characters, so
// that a field's length limit counts what the player sees and a backspace never leaves half a
// Korean syllable (three bytes) behind.
namespace catcorp::utf8 {

// Keeps the well-formed characters of `text` and drops broken byte sequences and control
// characters (new lines, tabs, escapes): a single-line field takes printable text only.
std::string cleanLine(std::string_view text);

// Number of characters (code points) of well-formed UTF-8.
std::size_t length(std::string_view text);

// The first `count` characters.
std::string_view prefix(std::string_view text, std::size_t count);

// Byte length of the last character as the player sees it: one code point, together with the
// combining marks, variation selectors and joiners that lean on it (an accent typed after its
// letter, a joined emoji, a syllable spelled in separate jamo).
std::size_t lastCharacterBytes(std::string_view text);

}  // namespace catcorp::utf8
