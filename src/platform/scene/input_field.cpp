/*
 * Keeps committed text and an unfinished composition apart, and joins them only for display.
 * Changes to either end in refresh, which writes the visible part to the content Text, switches
 * the placeholder and places the caret. The scene decides who has the focus: focus and blur ask
 * it, and focusChangedByScene records the result. While focused, update advances blink_, which
 * alone decides whether the caret is in its shown or hidden phase.
 */
#include "platform/scene/input_field.h"

#include <algorithm>
#include <cmath>

#include "platform/assets.h"
#include "platform/scene/image.h"
#include "platform/scene/node.h"
#include "platform/scene/scene.h"
#include "platform/scene/text.h"
#include "platform/utf8.h"

namespace catcorp {
namespace {

constexpr const char* kMaskCharacter = "\xE2\x80\xA2";  // •

}  // namespace

void InputField::setText(std::string text, bool notify) {
    std::string cleaned = utf8::cleanLine(text);
    if (maxLength_ > 0) {
        cleaned = std::string(utf8::prefix(cleaned, maxLength_));
    }
    if (cleaned == text_) {
        return;
    }
    text_ = std::move(cleaned);
    // The display is brought up to date before the handler runs, so a handler sees the field in
    // its new state.
    refresh();
    if (notify && onValueChanged) {
        onValueChanged(text_);
    }
}

void InputField::setMaxLength(std::size_t characters) {
    maxLength_ = characters;
    // Text within the limit is left alone; "abcdef" with a new limit of 4 becomes "abcd". Unlike
    // typing, this cut does not call onValueChanged.
    if (maxLength_ > 0 && utf8::length(text_) > maxLength_) {
        text_ = std::string(utf8::prefix(text_, maxLength_));
        refresh();
    }
}

void InputField::setPassword(bool password) {
    if (password_ == password) {
        return;
    }
    password_ = password;
    refresh();
}

void InputField::setInteractable(bool interactable) {
    interactable_ = interactable;
    if (!interactable_) {
        blur();
    }
}

void InputField::setTextComponent(Text* text) {
    textComponent_ = text;
    // The caret is a child of the previous text's node, so it cannot serve the new one. Clearing
    // the pointer lets refresh make another through caret().
    if (caret_ != nullptr) {
        caret_->destroy();
        caret_ = nullptr;
    }
    refresh();
}

void InputField::setPlaceholder(Text* placeholder) {
    placeholder_ = placeholder;
    refresh();
}

std::string InputField::displayedText() const {
    std::string shown;
    if (password_) {
        const std::size_t n = utf8::length(text_);
        // The mask character takes three bytes in UTF-8, so five characters need 15.
        shown.reserve(n * 3);
        for (std::size_t i = 0; i < n; ++i) {
            shown += kMaskCharacter;
        }
    } else {
        shown = text_;
    }
    // The syllable being composed shows as typed, also in a password: it is masked as soon as
    // the keyboard hands it over.
    return shown + composition_;
}

bool InputField::focused() const {
    return focused_;
}

void InputField::focus() {
    if (Scene* scene = node().scene(); scene != nullptr && interactable_ && enabled()) {
        scene->setFocus(this);
    }
}

void InputField::blur() {
    if (!focused_) {
        return;
    }
    // The scene is asked only while it still names this field. Otherwise, as with a node outside a
    // scene, the state is cleared directly, so focused_ cannot stay set.
    if (Scene* scene = node().scene(); scene != nullptr && scene->focusedField() == this) {
        scene->setFocus(nullptr);
    } else {
        focusChangedByScene(false);
    }
}

void InputField::focusChangedByScene(bool focused) {
    if (focused_ == focused) {
        return;
    }
    focused_ = focused;
    // Restarting the blink puts the caret at the start of a shown phase, so it appears at once on
    // focus.
    blink_ = 0;
    if (!focused_) {
        composition_.clear();
    }
    refresh();
    if (onFocusChanged) {
        onFocusChanged(focused_);
    }
}

void InputField::insert(std::string_view typed) {
    std::string cleaned = utf8::cleanLine(typed);
    if (cleaned.empty()) {
        return;
    }
    // Appended first and cut afterwards: with a limit of 10 and 8 characters held, inserting 5
    // keeps the first 2.
    std::string next = text_ + cleaned;
    if (maxLength_ > 0) {
        next = std::string(utf8::prefix(next, maxLength_));
    }
    composition_.clear();
    if (next == text_) {
        refresh();  // full: the composition is gone all the same
        return;
    }
    text_ = std::move(next);
    blink_ = 0;
    refresh();
    if (onValueChanged) {
        onValueChanged(text_);
    }
}

void InputField::setComposition(std::string_view composing) {
    std::string cleaned = utf8::cleanLine(composing);
    if (maxLength_ > 0 && utf8::length(text_) >= maxLength_) {
        cleaned.clear();  // nothing more fits
    }
    if (cleaned == composition_) {
        return;
    }
    composition_ = std::move(cleaned);
    refresh();
}

void InputField::backspace() {
    if (text_.empty()) {
        return;
    }
    // The size is in bytes, and one character may take several; the check above keeps an empty
    // string from getting here.
    text_.resize(text_.size() - utf8::lastCharacterBytes(text_));
    blink_ = 0;
    refresh();
    if (onValueChanged) {
        onValueChanged(text_);
    }
}

void InputField::submit() {
    // Blurring comes first so that an onSubmit handler that focuses this field again keeps the
    // focus.
    blur();
    if (onSubmit) {
        onSubmit(text_);
    }
}

void InputField::pointerClick(const PointerInfo&) {
    if (interactable_ && enabled()) {
        focus();
    }
}

void InputField::update(double dt) {
    if (!focused_) {
        return;
    }
    // Shown for one blink period, hidden for the next.
    const bool wasShown = std::fmod(blink_, 2 * kCaretBlinkSeconds) < kCaretBlinkSeconds;
    blink_ += dt;
    // The caret node is touched only when the phase flips: going from 0.49 to 0.51 seconds hides
    // it, and passing 1.0 shows it again.
    const bool shown = std::fmod(blink_, 2 * kCaretBlinkSeconds) < kCaretBlinkSeconds;
    if (wasShown != shown && caret_ != nullptr) {
        caret_->setActive(shown);
    }
}

float InputField::measureWidth(const std::string& text) const {
    if (text.empty() || textComponent_ == nullptr) {
        return 0.0f;
    }
    ApproximateTextMeasurer approximate;
    const TextMeasurer& measurer = measurer_ != nullptr ? *measurer_ : approximate;
    return measurer.measure(text, textComponent_->fontSize(), textComponent_->bold(), 0.0f).x;
}

std::string InputField::visibleText() const {
    std::string shown = displayedText();
    if (textComponent_ == nullptr || !textComponent_->node().isUI()) {
        return shown;
    }
    // Two caret widths are kept free, so a box 200 wide leaves 192 for text.
    const float room = textComponent_->box().w - 2 * kCaretWidth;
    if (room <= 0.0f) {
        return shown;
    }
    // A text longer than the box shows its end, where the player is typing.
    while (!shown.empty() && measureWidth(shown) > room) {
        // Drops one whole character from the front, never part of a multi-byte one. Removing at
        // least one byte guarantees that the loop ends.
        shown.erase(0, std::max<std::size_t>(1, utf8::prefix(shown, 1).size()));
    }
    return shown;
}

void InputField::refresh() {
    const bool empty = text_.empty() && composition_.empty();
    if (textComponent_ != nullptr) {
        // This must precede placeCaret, which measures the text held by the component rather than
        // text_.
        textComponent_->setLiteral(visibleText());
    }
    if (placeholder_ != nullptr) {
        placeholder_->node().setActive(empty);
    }
    placeCaret();
    markDirty();
}

// Creates the caret on first need. The result is null only without a text component, which
// placeCaret rules out before calling.
Node* InputField::caret() {
    if (caret_ == nullptr && textComponent_ != nullptr) {
        Node& c = textComponent_->node().createChild("Caret");
        Image& bar = c.add<Image>();
        // An Image is a raycast target by default; left so, the bar could take taps meant for the
        // field.
        bar.setRaycastTarget(false);
        caret_ = &c;
    }
    return caret_;
}

void InputField::placeCaret() {
    if (textComponent_ == nullptr || !node().isUI()) {
        return;
    }
    Node* c = caret();
    if (!focused_) {
        c->setActive(false);
        return;
    }
    const float size = textComponent_->fontSize();
    const float width = measureWidth(textComponent_->source());
    const Rect box = textComponent_->box();
    float x = box.x;
    switch (textComponent_->hAlign()) {
        case HAlign::Left:
            x = box.x + width;
            break;
        case HAlign::Center:
            // Centred text starts at (box.w - width) / 2 and ends one width later. With box.x
            // -100, a box 200 wide and text 80 wide, the end is at -100 + 140 = 40.
            x = box.x + (box.w + width) * 0.5f;
            break;
        case HAlign::Right:
            x = box.x + box.w;
            break;
    }
    // The caret stands right after the last character (its left edge on the text's end), not
    // a caret's width further on.
    x = std::clamp(x + kCaretWidth * 0.5f, box.x, box.x + box.w);
    // The caret is placed in the text's own space: anchored at its bottom-left corner.
    c->setAnchor({0.0f, 0.0f});
    c->setPivot({0.5f, 0.5f});
    c->setSize({kCaretWidth, size * 1.1f});
    // Subtracting box.x gives the distance from the box's left edge: in the centred example, 40 +
    // 2 - (-100) = 142.
    c->setPosition(Vec2{x - box.x, box.h * 0.5f});
    c->get<Image>()->setColor(textComponent_->color());
    // The same phase test as in update, so a refresh during the hidden phase does not bring the
    // caret back early.
    const bool shownNow = std::fmod(blink_, 2 * kCaretBlinkSeconds) < kCaretBlinkSeconds;
    c->setActive(shownNow);
}

}  // namespace catcorp
