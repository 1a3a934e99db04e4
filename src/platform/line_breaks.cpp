#include "platform/line_breaks.h"

#include <cstddef>
#include <cstdint>
#include <vector>

namespace catcorp {
namespace {

struct Glyph {
    char32_t cp = 0;
    std::size_t begin = 0;  // byte offset in the paragraph
    std::size_t end = 0;
};

// The characters of one paragraph; a broken byte counts as a character of its own.
std::vector<Glyph> decode(std::string_view s) {
    std::vector<Glyph> out;
    std::size_t i = 0;
    while (i < s.size()) {
        const auto b = static_cast<unsigned char>(s[i]);
        std::size_t len = 1;
        char32_t cp = b;
        if (b >= 0xF0 && b < 0xF8) {
            len = 4;
            cp = b & 0x07;
        } else if (b >= 0xE0) {
            len = 3;
            cp = b & 0x0F;
        } else if (b >= 0xC0) {
            len = 2;
            cp = b & 0x1F;
        }
        if (len > 1) {
            bool ok = i + len <= s.size();
            for (std::size_t k = 1; ok && k < len; ++k) {
                const auto c = static_cast<unsigned char>(s[i + k]);
                ok = (c & 0xC0) == 0x80;
                cp = (cp << 6) | (c & 0x3F);
            }
            if (!ok) {
                len = 1;
                cp = 0xFFFD;
            }
        }
        out.push_back({cp, i, i + len});
        i += len;
    }
    return out;
}

bool isSpace(char32_t c) {
    return c == U' ' || c == U'\t' || c == 0x3000;
}

bool inList(char32_t c, std::u32string_view list) {
    return list.find(c) != std::u32string_view::npos;
}

// Never at the start of a line.
bool closing(char32_t c) {
    return inList(c,
                  U",.!?:;)]}%、。，．！？：；）］｝」』】〉》〕〗〙〛・ー…‥〜～％"
                  U"ぁぃぅぇぉっゃゅょゎゕゖァィゥェォッャュョヮヵヶ々ゝゞヽヾ”’");
}

// Never at the end of a line.
bool opening(char32_t c) {
    return inList(c, U"([{（［｛「『【〈《〔〖〘〚“‘");
}

// Chinese and Japanese writing (and its full-width forms), which may break between any two
// characters.
bool ideographic(char32_t c) {
    return (c >= 0x2E80 && c <= 0x9FFF) || (c >= 0xF900 && c <= 0xFAFF) ||
           (c >= 0xFF00 && c <= 0xFFEF) || (c >= 0x20000 && c <= 0x3FFFF);
}

// Whether a line may end after `a` and go on with `b`.
bool breakBetween(char32_t a, char32_t b) {
    if (isSpace(a)) {
        return true;
    }
    if (isSpace(b) || closing(b) || opening(a)) {
        return false;
    }
    // Words of Latin letters, numbers and Hangul hold together; only Chinese and Japanese
    // characters part from their neighbours.
    return ideographic(a) || ideographic(b);
}

// One paragraph (no '\n'), broken into lines of at most `width`.
void breakParagraph(std::string_view p, float width,
                    const std::function<float(std::string_view)>& measure, std::string& out) {
    if (measure(p) <= width) {
        out.append(p);
        return;
    }
    const std::vector<Glyph> g = decode(p);
    const std::size_t n = g.size();
    auto byteAt = [&](std::size_t index) { return index < n ? g[index].begin : p.size(); };
    // The piece from glyph `from` to glyph `to` (exclusive) without its trailing spaces.
    auto piece = [&](std::size_t from, std::size_t to) {
        while (to > from && isSpace(g[to - 1].cp)) {
            --to;
        }
        return p.substr(byteAt(from), byteAt(to) - byteAt(from));
    };
    std::size_t start = 0;
    bool first = true;
    while (start < n) {
        while (start < n && isSpace(g[start].cp)) {
            ++start;
        }
        if (start >= n) {
            break;
        }
        std::size_t end = 0;  // where this line ends (exclusive); 0: nothing fits
        for (std::size_t k = start + 1; k <= n; ++k) {
            if (k < n && !breakBetween(g[k - 1].cp, g[k].cp)) {
                continue;
            }
            if (measure(piece(start, k)) > width) {
                break;
            }
            end = k;
        }
        if (end == 0) {
            // A piece wider than the line by itself: cut it where the width ends, one
            // character at least.
            end = start + 1;
            while (end < n && measure(piece(start, end + 1)) <= width) {
                ++end;
            }
        }
        if (!first) {
            out.push_back('\n');
        }
        out.append(piece(start, end));
        first = false;
        start = end;
    }
}

}  // namespace

std::string breakLines(std::string_view text, float width,
                       const std::function<float(std::string_view)>& measure) {
    if (width <= 0) {
        return std::string(text);
    }
    std::string out;
    out.reserve(text.size() + 8);
    std::size_t from = 0;
    while (true) {
        const std::size_t nl = text.find('\n', from);
        breakParagraph(text.substr(from, nl == std::string_view::npos ? nl : nl - from), width,
                       measure, out);
        if (nl == std::string_view::npos) {
            break;
        }
        out.push_back('\n');
        from = nl + 1;
    }
    return out;
}

}  // namespace catcorp
