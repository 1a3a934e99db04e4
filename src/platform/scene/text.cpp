/*
 * Holds a text's content and style, and works out the string to show. The content is either a
 * literal or a key with tokens, and resolved() turns a key into text on demand, keeping the result
 * until the content or the language table changes. Setters return early when nothing differs, so
 * only real changes mark the text dirty.
 */
#include "platform/scene/text.h"

#include "platform/localization.h"
#include "platform/scene/node.h"

namespace catcorp {

Text::Text(std::string literal, float fontSize)
    : Graphic(false), source_(std::move(literal)), fontSize_(fontSize) {}

void Text::setLiteral(std::string text) {
    // The mode is compared as well: a literal spelled the same as the current key is still a
    // change.
    if (!usesKey_ && source_ == text)
        return;
    source_ = std::move(text);
    usesKey_ = false;
    tokens_.clear();
    cacheValid_ = false;
    markDirty();
}

void Text::setKey(std::string key, std::vector<std::string> tokens) {
    if (usesKey_ && source_ == key && tokens_ == tokens)
        return;
    source_ = std::move(key);
    tokens_ = std::move(tokens);
    usesKey_ = true;
    cacheValid_ = false;
    markDirty();
}

void Text::setTokens(std::vector<std::string> tokens) {
    if (tokens_ == tokens)
        return;
    tokens_ = std::move(tokens);
    cacheValid_ = false;
    markDirty();
}

// The reference points into this object, so a later setter or a call with another table can change
// the string behind it.
const std::string& Text::resolved(const Localization* lang) const {
    if (!usesKey_)
        return source_;
    std::uint64_t rev = lang ? lang->revision() : 0;
    // The table's address is checked beside its revision because two tables may have equal
    // revision numbers.
    if (!cacheValid_ || cacheLang_ != lang || cacheRevision_ != rev) {
        // Without a table the key itself serves as the pattern that the tokens are put into.
        cache_ = lang ? lang->format(source_, tokens_) : substituteTokens(source_, tokens_);
        cacheLang_ = lang;
        cacheRevision_ = rev;
        cacheValid_ = true;
    }
    return cache_;
}

void Text::setFontSize(float size) {
    if (fontSize_ == size)
        return;
    fontSize_ = size;
    markDirty();
}

void Text::setBold(bool bold) {
    if (bold_ == bold)
        return;
    bold_ = bold;
    markDirty();
}

void Text::setAlignment(HAlign h, VAlign v) {
    if (hAlign_ == h && vAlign_ == v)
        return;
    hAlign_ = h;
    vAlign_ = v;
    markDirty();
}

void Text::setWrap(bool wrap) {
    if (wrap_ == wrap)
        return;
    wrap_ = wrap;
    markDirty();
}

void Text::setAutoSize(float minFontSize) {
    if (minFontSize_ == minFontSize)
        return;
    minFontSize_ = minFontSize;
    markDirty();
}

void Text::setOutline(Color color, float width) {
    // Negative widths become 0 before the comparison, so repeating one does not count as a change.
    width = width > 0.0f ? width : 0.0f;
    if (outlineColor_ == color && outlineWidth_ == width)
        return;
    outlineColor_ = color;
    outlineWidth_ = width;
    markDirty();
}

void Text::setBoxSize(Vec2 size) {
    if (boxSize_ == size)
        return;
    boxSize_ = size;
    markDirty();
}

Rect Text::box() const {
    if (node().isUI())
        return node().localRect();
    // Centred on the node's origin: a 400 by 100 box starts at (-200, -50).
    return Rect{-boxSize_.x * 0.5f, -boxSize_.y * 0.5f, boxSize_.x, boxSize_.y};
}

}  // namespace catcorp
