/*
 * Filters, counts and cuts UTF-8 text by whole code points, and finds where the last visible
 * character begins. Both directions rely on decodeAt(): forward walks add the length it reports,
 * while startBefore() steps back over continuation bytes and then decodes to confirm its guess. A
 * broken byte counts as a unit one byte long, so the walks always make progress.
 */
#include "platform/utf8.h"

#include <cstdint>

namespace catcorp::utf8 {
namespace {

// Lies above 0x10FFFF, so no decoded character can equal it.
constexpr char32_t kInvalid = 0xFFFFFFFF;
constexpr char32_t kZeroWidthJoiner = 0x200D;

// Decodes the character at `i`; sets `bytes` to its length (1 for a broken byte).
char32_t decodeAt(std::string_view text, std::size_t i, std::size_t& bytes) {
    // Where plain char is signed, bytes from 0x80 up would be negative and pass the ASCII test
    // below.
    const auto b0 = static_cast<unsigned char>(text[i]);
    bytes = 1;
    if (b0 < 0x80) {
        return b0;
    }
    std::size_t need = 0;
    char32_t cp = 0;
    char32_t min = 0;
    if ((b0 & 0xE0) == 0xC0) {
        need = 1;
        cp = b0 & 0x1F;
        // The smallest value that needs this many bytes. C0 AF decodes to 0x2F, below 0x80, and is
        // refused as overlong.
        min = 0x80;
    } else if ((b0 & 0xF0) == 0xE0) {
        need = 2;
        cp = b0 & 0x0F;
        min = 0x800;
    } else if ((b0 & 0xF8) == 0xF0) {
        need = 3;
        cp = b0 & 0x07;
        min = 0x10000;
    } else {
        return kInvalid;
    }
    if (i + need >= text.size()) {
        return kInvalid;
    }
    for (std::size_t k = 1; k <= need; ++k) {
        const auto b = static_cast<unsigned char>(text[i + k]);
        if ((b & 0xC0) != 0x80) {
            return kInvalid;
        }
        // Each continuation byte adds six bits: EA B0 80 goes 0x0A, 0x2B0, 0xAC00.
        cp = (cp << 6) | (b & 0x3F);
    }
    // Overlong forms, UTF-16 surrogates and values past Unicode's end are not characters.
    if (cp < min || (cp >= 0xD800 && cp <= 0xDFFF) || cp > 0x10FFFF) {
        return kInvalid;
    }
    // Until here the length stays 1, so after a failure callers skip one byte and try again at the
    // next.
    bytes = need + 1;
    return cp;
}

bool isControl(char32_t cp) {
    return cp < 0x20 || (cp >= 0x7F && cp <= 0x9F) || cp == 0x2028 || cp == 0x2029;
}

// Characters that are drawn together with the one before them.
bool leansOnPrevious(char32_t cp) {
    return (cp >= 0x0300 && cp <= 0x036F) ||    // combining accents
           (cp >= 0x1AB0 && cp <= 0x1AFF) ||    //
           (cp >= 0x1DC0 && cp <= 0x1DFF) ||    //
           (cp >= 0x20D0 && cp <= 0x20FF) ||    // combining marks for symbols (keycaps)
           (cp >= 0xFE20 && cp <= 0xFE2F) ||    //
           (cp >= 0x3099 && cp <= 0x309A) ||    // kana voicing marks
           (cp >= 0x1160 && cp <= 0x11FF) ||    // Hangul vowel and final jamo
           (cp >= 0xD7B0 && cp <= 0xD7FF) ||    //
           (cp >= 0xFE00 && cp <= 0xFE0F) ||    // variation selectors
           (cp >= 0xE0100 && cp <= 0xE01EF) ||  //
           (cp >= 0x1F3FB && cp <= 0x1F3FF) ||  // skin tones
           cp == kZeroWidthJoiner;
}

// Start of the code point that ends at `end` (> 0).
std::size_t startBefore(std::string_view text, std::size_t end) {
    std::size_t i = end - 1;
    // Three steps back are enough, as a sequence has at most four bytes.
    for (int k = 0; k < 3 && i > 0 && (static_cast<unsigned char>(text[i]) & 0xC0) == 0x80; ++k) {
        --i;
    }
    std::size_t bytes = 0;
    // For "a" followed by a stray 0x80, the guess lands on "a", which ends one byte short of
    // `end`; the stray byte then stands alone.
    if (decodeAt(text, i, bytes) == kInvalid || i + bytes != end) {
        return end - 1;
    }
    return i;
}

char32_t codePointAt(std::string_view text, std::size_t i) {
    std::size_t bytes = 0;
    return decodeAt(text, i, bytes);
}

}  // namespace

std::string cleanLine(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    std::size_t i = 0;
    while (i < text.size()) {
        std::size_t bytes = 0;
        const char32_t cp = decodeAt(text, i, bytes);
        if (cp != kInvalid && !isControl(cp)) {
            out.append(text.substr(i, bytes));
        }
        i += bytes;
    }
    return out;
}

std::size_t length(std::string_view text) {
    std::size_t count = 0;
    std::size_t i = 0;
    while (i < text.size()) {
        std::size_t bytes = 0;
        decodeAt(text, i, bytes);
        i += bytes;
        ++count;
    }
    return count;
}

// The result is a view into the caller's text, and is the whole text when that has fewer
// characters.
std::string_view prefix(std::string_view text, std::size_t count) {
    std::size_t i = 0;
    while (i < text.size() && count > 0) {
        std::size_t bytes = 0;
        decodeAt(text, i, bytes);
        i += bytes;
        --count;
    }
    return text.substr(0, i);
}

std::size_t lastCharacterBytes(std::string_view text) {
    if (text.empty()) {
        return 0;
    }
    std::size_t start = startBefore(text, text.size());
    while (start > 0) {
        const std::size_t before = startBefore(text, start);
        // Joiners bind both neighbours, so the character before is tested too. For two 4-byte
        // emoji around a 3-byte joiner, start goes 7, 4, 0 and the result is 11.
        if (!leansOnPrevious(codePointAt(text, start)) &&
            codePointAt(text, before) != kZeroWidthJoiner) {
            break;
        }
        start = before;
    }
    return text.size() - start;
}

}  // namespace catcorp::utf8
