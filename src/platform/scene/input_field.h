#pragma once

#include <cstddef>
#include <functional>
#include <string>

#include "platform/input.h"
#include "platform/scene/component.h"

namespace catcorp {

class Text;
class TextMeasurer;

// A single-line text entry: an account name, a password, a company name. Its node needs a
// raycast-target graphic (the field's background Image) to be tapped; a tap focuses it, and
// while it is focused the keyboard's text and editing keys come to it (the scene routes them)
// and the on-screen keyboard is asked for. Editing happens at the end of the text: typing
// appends, backspace removes the last character (a whole syllable or accented letter).
//
// It shows its content through a Text it is given (`setTextComponent`), and a second Text
// (`setPlaceholder`, usually a localisation key) while the content is empty. A password field
// shows one "•" per character. The caret is a thin child node the field places after the
// text and blinks while focused.
class InputField : public Component {
  public:
    using TextHandler = std::function<void(const std::string&)>;

    InputField() = default;

    const std::string& text() const { return text_; }
    // Replaces the content (cleaned to one line and cut to the length limit). Calls
    // onValueChanged when the content changed and notify is set.
    void setText(std::string text, bool notify = false);

    // Most characters the field holds (0 = no limit). Counts characters, not bytes.
    std::size_t maxLength() const { return maxLength_; }
    void setMaxLength(std::size_t characters);

    // Masks the shown text with "•".
    bool password() const { return password_; }
    void setPassword(bool password);

    bool interactable() const { return interactable_; }
    // A non-interactable field ignores taps and gives up the focus.
    void setInteractable(bool interactable);

    void setTextComponent(Text* text);
    void setPlaceholder(Text* placeholder);
    // Used to place the caret after the text; without one a rule-of-thumb width is used.
    void setTextMeasurer(const TextMeasurer* measurer) { measurer_ = measurer; }

    // The text as shown (masked for passwords) with the composition after it. The content Text
    // shows its end, as much as fits in its box.
    std::string displayedText() const;
    const std::string& composition() const { return composition_; }

    bool focused() const;
    // Takes the keyboard focus from whichever field has it (needs the node in a scene).
    void focus();
    void blur();

    // Editing, as the scene delivers it to the focused field.
    void insert(std::string_view typed);
    void setComposition(std::string_view composing);
    void backspace();
    // Enter: gives up the focus and calls onSubmit.
    void submit();

    TextHandler onValueChanged;
    TextHandler onSubmit;
    std::function<void(bool focused)> onFocusChanged;

    bool wantsPress() const override { return true; }
    void pointerClick(const PointerInfo&) override;
    void update(double dt) override;

    // Seconds the caret stays shown, then hidden.
    static constexpr double kCaretBlinkSeconds = 0.5;
    static constexpr float kCaretWidth = 4.0f;

  private:
    friend class Scene;
    void focusChangedByScene(bool focused);
    void refresh();
    void placeCaret();
    float measureWidth(const std::string& text) const;
    std::string visibleText() const;
    Node* caret();

    std::string text_;
    std::string composition_;
    std::size_t maxLength_ = 0;
    bool password_ = false;
    bool interactable_ = true;
    bool focused_ = false;
    Text* textComponent_ = nullptr;
    Text* placeholder_ = nullptr;
    const TextMeasurer* measurer_ = nullptr;
    Node* caret_ = nullptr;
    double blink_ = 0;
};

}  // namespace catcorp
