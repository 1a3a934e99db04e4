/*
 * Types into text fields as a player would and checks the stored text, the shown text, the focus
 * and the requests for a keyboard. The form tests hand events straight to a scene, so their effect
 * is there when the call returns; updates are run where a vanished field or the caret's blinking
 * needs them. The last test sends its events through a running engine, where they wait for a
 * frame, and watches the calls that reach the display. Typed text goes to the focused field, so a
 * test has to focus one first.
 */
#include "platform/scene/input_field.h"

#include <gtest/gtest.h>

#include <string>
#include <variant>
#include <vector>

#include "platform/engine.h"
#include "platform/scene/button.h"
#include "platform/scene/text.h"
#include "scene_fixture.h"
#include "temp_dir.h"

namespace catcorp {
namespace {

using test::screenOf;
using test::uiBox;

// A sign-in form on a 540x960 window (half scale): two fields stacked in a dialog, and a
// button below them.
class Form : public ::testing::Test {
  protected:
    void SetUp() override {
        scene.setWindow({540, 960});
        dialog = &scene.canvasRoot().createChild("Dialog");
        dialog->stretchToParent();
        name = &field(*dialog, "Name", {0, 200});
        password = &field(*dialog, "Password", {0, 0});
        password->setPassword(true);
        uiBox(*dialog, "Ok", {0, -300}, {300, 120}).add<Button>([this] { ++clicks; });
    }
    // Builds a field from three nodes: the box that takes the taps, a Text child for the shown
    // string and a Placeholder child for the hint. The child names matter, because shown(),
    // hintShown() and the caret test look them up.
    InputField& field(Node& parent, const char* label, Vec2 at) {
        Node& n = uiBox(parent, label, at, {600, 100});
        InputField& f = n.add<InputField>();
        Node& textNode = n.createChild("Text");
        textNode.stretchToParent();
        Text& shown = textNode.add<Text>("", 40.0f);
        shown.setAlignment(HAlign::Left);
        Node& hint = n.createChild("Placeholder");
        hint.stretchToParent();
        hint.add<Text>(std::string("enter ") + label, 40.0f);
        f.setTextComponent(&shown);
        f.setPlaceholder(hint.get<Text>());
        return f;
    }
    // Press and release at one spot, which clicks a button or focuses a field. dispatch() acts at
    // once, so no frame is needed in between.
    void tap(Vec2 canvas) {
        Vec2 at = screenOf(scene, canvas);
        scene.dispatch(PointerEvent{0, TouchPhase::Began, at, PointerSource::Touch});
        scene.dispatch(PointerEvent{0, TouchPhase::Ended, at, PointerSource::Touch});
    }
    void type(const std::string& text) { scene.dispatch(TextInputEvent{text}); }
    void key(EditKey k, bool shift = false) { scene.dispatch(EditKeyEvent{k, shift}); }
    // What the player sees, which can differ from the field's value: dots for a password, a
    // syllable still being composed, or just the tail of a long text.
    static std::string shown(const InputField& f) {
        return f.node().find("Text")->get<Text>()->source();
    }
    static bool hintShown(const InputField& f) { return f.node().find("Placeholder")->active(); }

    // Field centres in canvas units (bottom-left origin): the dialog fills the 1080x1920 canvas.
    static constexpr Vec2 kName{540, 1160};
    static constexpr Vec2 kPassword{540, 960};
    // The centres are the canvas middle (540, 960) plus the offsets given in SetUp(), here 960 -
    // 300 = 660.
    static constexpr Vec2 kOk{540, 660};

    Scene scene;
    Node* dialog = nullptr;
    // The scene owns the nodes and their fields; these pointers are borrowed, so a test that
    // destroys a node must not use its pointer again.
    InputField* name = nullptr;
    InputField* password = nullptr;
    int clicks = 0;
};

// What typing and backspace leave behind, character by character as the player sees them.
TEST_F(Form, EditingWorksOnWholeCharactersWithinTheLimit) {
    struct Step {
        enum Kind { Type, Backspace } kind;
        const char* text = "";
    };
    struct Case {
        const char* name;
        // In characters; 0 sets no limit. With 5, "abc" and "defg" give "abcde", a backspace
        // leaves "abcd", and of "xy" just the x still fits.
        std::size_t maxLength;
        std::vector<Step> steps;
        const char* text;
    };
    // Where input is partly unusable, the good characters around the bad ones are kept:
    // "a\nb\tc\r\x01" gives abc, "d\xFF\xC3" adds the d, and "\xE2\x82", a three-byte character
    // cut short, adds nothing. In the jamo case one backspace removes three code points that form
    // a single syllable.
    const std::vector<Case> cases = {
        {"a Korean syllable goes whole", 0, {{Step::Type, "고양이"}, {Step::Backspace}}, "고양"},
        {"a syllable spelled in jamo goes whole",
         0,
         {{Step::Type, "가\u1112\u1161\u11AB"}, {Step::Backspace}},
         "가"},
        {"an accent typed after its letter goes with it",
         0,
         {{Step::Type, "cafe\u0301"}, {Step::Backspace}},
         "caf"},
        {"a joined emoji goes whole",
         0,
         {{Step::Type, "a\U0001F469\u200D\U0001F467"}, {Step::Backspace}},
         "a"},
        {"backspace on an empty field does nothing", 0, {{Step::Backspace}}, ""},
        {"the limit counts characters, not bytes", 4, {{Step::Type, "냥냥상사무소"}}, "냥냥상사"},
        {"typing past the limit keeps what fits",
         5,
         {{Step::Type, "abc"}, {Step::Type, "defg"}, {Step::Backspace}, {Step::Type, "xy"}},
         "abcdx"},
        {"new lines, tabs and broken bytes are not typed",
         0,
         {{Step::Type, "a\nb\tc\r\x01"}, {Step::Type, "d\xFF\xC3"}, {Step::Type, "\xE2\x82"}},
         "abcd"},
        {"overlong and surrogate encodings are not characters",
         0,
         {{Step::Type, "x\xC0\xAF\xED\xA0\x80y"}},
         "xy"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // One field serves the whole table, so the previous case's text is cleared before the new
        // limit is set.
        name->setText("");
        name->setMaxLength(c.maxLength);
        name->focus();
        // Without the focus the steps would type into nothing, and the text checks would fail for
        // a misleading reason.
        ASSERT_TRUE(name->focused());
        for (const Step& s : c.steps) {
            if (s.kind == Step::Type) {
                type(s.text);
            } else {
                key(EditKey::Backspace);
            }
        }
        EXPECT_EQ(name->text(), c.text);
        EXPECT_EQ(shown(*name), c.text);
    }
}

TEST_F(Form, PasswordsShowADotPerCharacterAndThePlaceholderOnlyWhenEmpty) {
    EXPECT_TRUE(hintShown(*password));
    password->focus();
    type("고양이a1");
    EXPECT_EQ(password->text(), "고양이a1");
    EXPECT_EQ(shown(*password), "•••••");
    EXPECT_FALSE(hintShown(*password));

    // A syllable being composed shows after the dots until the keyboard hands it over.
    scene.dispatch(TextCompositionEvent{"ㄱ"});
    EXPECT_EQ(shown(*password), "•••••ㄱ");
    EXPECT_EQ(password->text(), "고양이a1");
    type("강");
    // The finished syllable replaces the composed one instead of joining it: six dots with no
    // letter after them.
    EXPECT_EQ(shown(*password), "••••••");
    key(EditKey::Backspace);
    key(EditKey::Backspace);
    EXPECT_EQ(password->text(), "고양이a");

    password->setText("");
    // The field still has the focus: the hint depends on the text being empty, not on the focus.
    EXPECT_TRUE(hintShown(*password));
    password->setPassword(false);
    password->setText("visible");
    EXPECT_EQ(shown(*password), "visible");
}

TEST_F(Form, TapFocusesTabMovesOnAndAPressElsewhereEndsTheFocus) {
    std::vector<std::string> changes;
    name->onValueChanged = [&](const std::string& t) { changes.push_back(t); };
    type("lost");  // no field has the focus: nothing receives it
    EXPECT_EQ(name->text(), "");

    tap(kName);
    EXPECT_EQ(scene.focusedField(), name);
    EXPECT_TRUE(scene.textInputActive());
    type("c");
    type("eo");
    key(EditKey::Tab);
    EXPECT_EQ(scene.focusedField(), password);
    EXPECT_FALSE(name->focused());
    type("pw");
    key(EditKey::Tab);  // wraps around
    EXPECT_EQ(scene.focusedField(), name);
    key(EditKey::Tab, true);
    EXPECT_EQ(scene.focusedField(), password);
    EXPECT_EQ(name->text(), "ceo");
    EXPECT_EQ(password->text(), "pw");
    // One call per typed event, with the whole text so far: "eo" adds a single entry, not two.
    // Moving the focus adds none.
    EXPECT_EQ(changes, (std::vector<std::string>{"c", "ceo"}));

    // Pressing the button puts the keyboard away, and the click still lands.
    tap(kOk);
    EXPECT_EQ(scene.focusedField(), nullptr);
    EXPECT_FALSE(password->focused());
    EXPECT_EQ(clicks, 1);
    type("x");
    EXPECT_EQ(password->text(), "pw");

    // A field that cannot be used is skipped by tab and ignores taps.
    name->setInteractable(false);
    tap(kName);
    EXPECT_EQ(scene.focusedField(), nullptr);
    key(EditKey::Tab);
    EXPECT_EQ(scene.focusedField(), nullptr) << "tab goes nowhere without a focused field";
    // Called directly, focusNext() can start without a focused field. Name is disabled, so it
    // picks Password.
    EXPECT_TRUE(scene.focusNext());
    EXPECT_EQ(scene.focusedField(), password);
    // Password is the one usable field left, so the search comes round to it again and still
    // reports success.
    EXPECT_TRUE(scene.focusNext());
    EXPECT_EQ(scene.focusedField(), password);
}

TEST_F(Form, EnterSubmitsAndAFieldThatGoesAwayLosesTheFocus) {
    std::vector<std::string> submitted;
    std::vector<bool> focusChanges;
    password->onSubmit = [&](const std::string& t) { submitted.push_back(t); };
    password->onFocusChanged = [&](bool f) { focusChanges.push_back(f); };
    tap(kPassword);
    type("secret");
    key(EditKey::Enter);
    EXPECT_EQ(submitted, (std::vector<std::string>{"secret"}));
    EXPECT_EQ(scene.focusedField(), nullptr);
    EXPECT_EQ(focusChanges, (std::vector<bool>{true, false}));

    tap(kPassword);
    dialog->setActive(false);  // the dialog closes while typing
    // The focus is checked after an update, by which the scene must have noticed that its focused
    // field is hidden.
    scene.update(0.016);
    EXPECT_EQ(scene.focusedField(), nullptr);
    EXPECT_FALSE(password->focused());
    key(EditKey::Enter);
    EXPECT_EQ(submitted.size(), 1u);

    dialog->setActive(true);
    name->focus();
    // The name pointer is not used after this, and the scene has to let go of the field as well.
    name->node().destroy();
    scene.update(0.016);
    EXPECT_EQ(scene.focusedField(), nullptr);
    type("after");  // nobody left to type into, and nothing breaks
}

TEST_F(Form, TheCaretFollowsTheTextAndBlinksOnlyWhileFocused) {
    Node* caret = name->node().find("Text/Caret");
    name->focus();
    caret = name->node().find("Text/Caret");
    ASSERT_NE(caret, nullptr);
    EXPECT_TRUE(caret->active());
    const float emptyX = caret->position().x;
    type("cat");
    const float typedX = caret->position().x;
    EXPECT_GT(typedX, emptyX);
    key(EditKey::Backspace);
    EXPECT_LT(caret->position().x, typedX);
    EXPECT_GT(caret->position().x, emptyX);

    // Just past one blink period the caret is hidden; one more period brings it back.
    name->update(InputField::kCaretBlinkSeconds + 0.01);
    EXPECT_FALSE(caret->active());
    name->update(InputField::kCaretBlinkSeconds);
    EXPECT_TRUE(caret->active());
    type("s");  // typing shows the caret at once
    name->update(0.1);
    EXPECT_TRUE(caret->active());
    name->blur();
    EXPECT_FALSE(caret->active());
    // Three periods are an odd number of switches, so a caret that kept blinking would end up
    // visible.
    name->update(InputField::kCaretBlinkSeconds * 3);
    EXPECT_FALSE(caret->active());

    // Longer than the box, the field shows the end of the text, with the caret inside the box.
    name->focus();
    const std::string longText = "0123456789abcdefghijklmnopqrstuvwxyz-냥냥-ABCDEFGHIJ";
    type(longText);
    const std::string tail = shown(*name);
    EXPECT_EQ(name->text(), "cas" + longText);
    EXPECT_LT(tail.size(), name->text().size());
    ASSERT_FALSE(tail.empty());
    // The shown string has to match the last bytes of the value exactly, so a cut at the wrong end
    // or an added ellipsis would fail.
    EXPECT_EQ(name->text().substr(name->text().size() - tail.size()), tail);
    const Rect box = name->node().find("Text")->localRect();
    EXPECT_LE(caret->position().x, box.w);
    EXPECT_GT(caret->position().x, box.w * 0.5f);
}

// The keyboard is asked for through the display while a field has the focus.
class KeyboardDisplay : public Display {
  public:
    // Half the canvas size in both directions, so canvas lengths halve on screen.
    Vec2 size() const override { return {540, 960}; }
    void render(const DrawList&, const Rect&) override {}
    std::string screenshot(const std::filesystem::path&) override { return "not in tests"; }
    void setTextInput(bool active, const Rect& area) override {
        calls.push_back(active);
        lastArea = area;
    }
    std::vector<bool> calls;
    Rect lastArea;
};

TEST(EngineKeyboard, TheDisplayIsToldWhenAFieldGainsAndLosesTheFocus) {
    test::TempDir dir;
    EngineConfig config;
    config.dataDir = dir.path();
    config.clock = std::make_unique<ManualClock>();
    Engine engine(std::move(config));
    KeyboardDisplay display;
    engine.attachDisplay(&display);
    // A window that takes text by default is told to stop until a field wants it.
    EXPECT_EQ(display.calls, (std::vector<bool>{false}));

    Node& box = uiBox(engine.scene().canvasRoot(), "Field", {0, 0}, {600, 100});
    InputField& f = box.add<InputField>();
    engine.frame(0.016);
    EXPECT_EQ(display.calls.size(), 1u);

    // A tap through the engine's input: press in one frame, release in the next.
    const Vec2 centre = screenOf(engine.scene(), {540, 960});
    engine.input().push(PointerEvent{0, TouchPhase::Began, centre, PointerSource::Touch});
    engine.input().push(PointerEvent{0, TouchPhase::Ended, centre, PointerSource::Touch});
    engine.frame(0.016);
    engine.frame(0.016);
    ASSERT_TRUE(f.focused());
    EXPECT_EQ(display.calls, (std::vector<bool>{false, true}));
    // The field's box in window pixels: 600 x 100 halves to 300 x 50, and around the window's
    // middle (270, 480) it starts at 270 - 150 = 120 and 480 - 25 = 455.
    EXPECT_EQ(display.lastArea, (Rect{120, 455, 300, 50}));

    engine.input().push(TextInputEvent{"냥"});
    // Text and Enter are handled in one frame, in the order pushed. The order matters: Enter takes
    // the focus away, and text after it would reach no field.
    engine.input().push(EditKeyEvent{EditKey::Enter, false});
    engine.frame(0.016);
    EXPECT_EQ(f.text(), "냥");
    EXPECT_EQ(display.calls, (std::vector<bool>{false, true, false}));
    engine.frame(0.016);
    EXPECT_EQ(display.calls.size(), 3u) << "told once per change";
}

}  // namespace
}  // namespace catcorp
