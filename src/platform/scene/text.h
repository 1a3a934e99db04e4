#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/scene/graphic.h"

namespace catcorp {

class Localization;

enum class HAlign { Left, Center, Right };
enum class VAlign { Top, Middle, Bottom };

// A text drawn inside a box: the node's rectangle on the canvas, or `boxSize` (local units)
// centred on the node in the world. The content is a literal, or a localisation key with
// tokens that replace "{0}", "{1}", ... (numbers already formatted by the game). Texts are not
// raycast targets by default.
class Text : public Graphic {
  public:
    Text() : Graphic(false) {}
    explicit Text(std::string literal, float fontSize = 40.0f);

    // Shows exactly this text.
    void setLiteral(std::string text);
    // Shows the text of `key` in the current language, tokens substituted; follows language
    // switches by itself.
    void setKey(std::string key, std::vector<std::string> tokens = {});
    void setTokens(std::vector<std::string> tokens);
    bool usesKey() const { return usesKey_; }
    const std::string& source() const { return source_; }  // the literal or the key
    const std::vector<std::string>& tokens() const { return tokens_; }

    // The text as shown. `lang` may be null (keys then show themselves).
    const std::string& resolved(const Localization* lang) const;

    float fontSize() const { return fontSize_; }
    void setFontSize(float size);
    bool bold() const { return bold_; }
    void setBold(bool bold);
    HAlign hAlign() const { return hAlign_; }
    VAlign vAlign() const { return vAlign_; }
    void setAlignment(HAlign h, VAlign v = VAlign::Middle);
    // Wrap at the box width (on by default); off: one line per '\n', overflowing the box.
    bool wrap() const { return wrap_; }
    void setWrap(bool wrap);
    // Shrinks the font (down to minFontSize) until the text fits its box. 0 turns it off.
    float minFontSize() const { return minFontSize_; }
    void setAutoSize(float minFontSize);
    // A line of `color` drawn `width` canvas units wide around every glyph (numbers over a busy
    // picture stay readable). A width of 0 draws none.
    Color outlineColor() const { return outlineColor_; }
    float outlineWidth() const { return outlineWidth_; }
    void setOutline(Color color, float width);
    Vec2 boxSize() const { return boxSize_; }
    void setBoxSize(Vec2 size);
    // The box in the node's local space.
    Rect box() const;

  private:
    std::string source_;
    std::vector<std::string> tokens_;
    bool usesKey_ = false;
    float fontSize_ = 40.0f;
    float minFontSize_ = 0.0f;
    Color outlineColor_;
    float outlineWidth_ = 0.0f;
    bool bold_ = false;
    bool wrap_ = true;
    HAlign hAlign_ = HAlign::Center;
    VAlign vAlign_ = VAlign::Middle;
    Vec2 boxSize_{400.0f, 100.0f};
    // Cache of the resolved text, keyed by the localisation table's revision.
    mutable std::string cache_;
    mutable std::uint64_t cacheRevision_ = 0;
    mutable const Localization* cacheLang_ = nullptr;
    mutable bool cacheValid_ = false;
};

}  // namespace catcorp
