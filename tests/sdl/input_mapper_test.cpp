/*
 * Feeds hand-made SDL events to InputMapper and compares the game events that come out. Small
 * builders make one SDL event each, play sends a list of them through one mapper, and describe
 * turns every result into a short string, so a whole gesture can be compared as a list of words.
 * The mapper remembers presses between events, so the order within a list matters and each case
 * starts with a new mapper.
 */
#include "platform/sdl/input_mapper.h"

#include <gtest/gtest.h>

#include <string>
#include <variant>
#include <vector>

namespace catcorp::sdl {
namespace {

// The defaults stand for an ordinary left click. Passing SDL_TOUCH_MOUSEID as `which` marks an
// event that SDL made up from a touch.
SDL_Event mouseButton(Uint32 type, int x, int y, Uint8 button = SDL_BUTTON_LEFT, Uint32 which = 0) {
    SDL_Event e{};
    e.type = type;
    e.button.button = button;
    e.button.which = which;
    e.button.x = x;
    e.button.y = y;
    return e;
}

SDL_Event mouseMotion(int x, int y, Uint32 which = 0) {
    SDL_Event e{};
    e.type = SDL_MOUSEMOTION;
    e.motion.which = which;
    e.motion.x = x;
    e.motion.y = y;
    return e;
}

// Positions are fractions of the window from 0 to 1, as SDL reports touches, unlike the mouse
// builders, which take window units.
SDL_Event finger(Uint32 type, SDL_FingerID id, float x, float y) {
    SDL_Event e{};
    e.type = type;
    e.tfinger.fingerId = id;
    e.tfinger.x = x;
    e.tfinger.y = y;
    return e;
}

SDL_Event key(SDL_Keycode sym, Uint8 repeat = 0, Uint16 mod = KMOD_NONE) {
    SDL_Event e{};
    e.type = SDL_KEYDOWN;
    e.key.keysym.sym = sym;
    e.key.keysym.mod = mod;
    e.key.repeat = repeat;
    return e;
}

// Committed text and a composition in progress live in different members of the event union, so
// the type decides which one is filled. The buffers have a fixed size; the copy is cut to fit and
// always terminated.
SDL_Event typed(Uint32 type, const char* utf8) {
    SDL_Event e{};
    e.type = type;
    if (type == SDL_TEXTINPUT) {
        SDL_strlcpy(e.text.text, utf8, sizeof(e.text.text));
    } else {
        SDL_strlcpy(e.edit.text, utf8, sizeof(e.edit.text));
    }
    return e;
}

SDL_Event wheel(float y, bool flipped) {
    SDL_Event e{};
    e.type = SDL_MOUSEWHEEL;
    // Both the precise and the whole-number field are filled, as SDL does for a real wheel.
    e.wheel.preciseY = y;
    e.wheel.y = static_cast<Sint32>(y);
    e.wheel.direction = flipped ? SDL_MOUSEWHEEL_FLIPPED : SDL_MOUSEWHEEL_NORMAL;
    return e;
}

SDL_Event focusLost() {
    SDL_Event e{};
    e.type = SDL_WINDOWEVENT;
    e.window.event = SDL_WINDOWEVENT_FOCUS_LOST;
    return e;
}

// One game event written compactly: "P0 began 10,20 mouse", "hover 5,5", "wheel 1", "back".
std::string describe(const InputEvent& ev) {
    auto pt = [](Vec2 p) {
        // Cuts off fractions, so the expected strings hold whole pixels.
        return std::to_string(static_cast<int>(p.x)) + "," + std::to_string(static_cast<int>(p.y));
    };
    if (const auto* p = std::get_if<PointerEvent>(&ev)) {
        // Indexed by the enum's value, so the words must stay in the order of the phases; the same
        // holds for the key names below.
        static const char* phases[] = {"began", "moved", "still", "ended", "cancelled"};
        return "P" + std::to_string(p->finger) + " " + phases[static_cast<int>(p->phase)] + " " +
               pt(p->position) + (p->source == PointerSource::Mouse ? " mouse" : " touch");
    }
    if (const auto* h = std::get_if<HoverEvent>(&ev)) {
        return "hover " + pt(h->position);
    }
    if (const auto* w = std::get_if<WheelEvent>(&ev)) {
        return "wheel " + std::to_string(static_cast<int>(w->delta));
    }
    if (const auto* t = std::get_if<TextInputEvent>(&ev)) {
        return "text " + t->text;
    }
    if (const auto* c = std::get_if<TextCompositionEvent>(&ev)) {
        return "composing " + c->text;
    }
    if (const auto* k = std::get_if<EditKeyEvent>(&ev)) {
        static const char* keys[] = {"backspace", "enter", "tab"};
        return std::string("key ") + keys[static_cast<int>(k->key)] + (k->shift ? " shift" : "");
    }
    // Reached when none of the other event kinds matched.
    return "back";
}

// Appends the results of all events to one list, so an event that yields nothing leaves no trace
// and one that yields several, such as losing focus, adds them in order.
std::vector<std::string> play(InputMapper& m, const std::vector<SDL_Event>& events) {
    std::vector<InputEvent> out;
    for (const SDL_Event& e : events) {
        m.translate(e, out);
    }
    std::vector<std::string> text;
    for (const InputEvent& ev : out) {
        text.push_back(describe(ev));
    }
    return text;
}

struct Case {
    const char* name;
    std::vector<SDL_Event> events;
    std::vector<std::string> expected;
};

TEST(InputMapper, SdlEventsBecomeTheGamesUnifiedInput) {
    // Touch fractions are multiplied by the 720x1280 window: (0.5, 0.25) becomes 360,320 and (0.2,
    // 0.1) becomes 144,128. A second finger stays P1 even after the first has lifted; a new finger
    // becomes P0 only once no press is left. In the focus case the mouse already holds P0, so the
    // touch joins as P1, and the late mouse release yields nothing because its press was
    // cancelled. The letter key gives no key event, as letters arrive as typed text.
    const Case cases[] = {
        {"mouse press, drag, release is finger 0",
         {mouseButton(SDL_MOUSEBUTTONDOWN, 10, 20), mouseMotion(15, 25),
          mouseButton(SDL_MOUSEBUTTONUP, 15, 30)},
         {"P0 began 10,20 mouse", "P0 moved 15,25 mouse", "P0 ended 15,30 mouse"}},
        {"motion without a button is hover; other buttons are ignored",
         {mouseMotion(5, 6), mouseButton(SDL_MOUSEBUTTONDOWN, 5, 6, SDL_BUTTON_RIGHT),
          mouseButton(SDL_MOUSEBUTTONUP, 5, 6, SDL_BUTTON_RIGHT)},
         {"hover 5,6"}},
        {"a release without a press is dropped", {mouseButton(SDL_MOUSEBUTTONUP, 1, 1)}, {}},
        {"mouse events SDL made from touches are not doubled",
         {mouseButton(SDL_MOUSEBUTTONDOWN, 1, 1, SDL_BUTTON_LEFT, SDL_TOUCH_MOUSEID),
          mouseMotion(2, 2, SDL_TOUCH_MOUSEID)},
         {}},
        {"touches are normalised to pixels; second finger for pinching, a third ignored",
         {finger(SDL_FINGERDOWN, 7, 0.5f, 0.25f), finger(SDL_FINGERDOWN, 8, 0.1f, 0.1f),
          finger(SDL_FINGERDOWN, 9, 0.9f, 0.9f), finger(SDL_FINGERMOTION, 9, 0.8f, 0.8f),
          finger(SDL_FINGERMOTION, 8, 0.2f, 0.1f), finger(SDL_FINGERUP, 7, 0.5f, 0.5f),
          finger(SDL_FINGERUP, 8, 0.2f, 0.1f)},
         {"P0 began 360,320 touch", "P1 began 72,128 touch", "P1 moved 144,128 touch",
          "P0 ended 360,640 touch", "P1 ended 144,128 touch"}},
        {"after the primary lifts, a new finger is primary again",
         {finger(SDL_FINGERDOWN, 1, 0.0f, 0.0f), finger(SDL_FINGERUP, 1, 0.0f, 0.0f),
          finger(SDL_FINGERDOWN, 2, 1.0f, 1.0f)},
         {"P0 began 0,0 touch", "P0 ended 0,0 touch", "P0 began 720,1280 touch"}},
        {"Escape and the Android back key are the back key; held-key repeats are not",
         {key(SDLK_ESCAPE), key(SDLK_ESCAPE, 1), key(SDLK_AC_BACK), key(SDLK_SPACE)},
         {"back", "back"}},
        {"typed text and the composition in the making travel as UTF-8",
         {typed(SDL_TEXTEDITING, "가"), typed(SDL_TEXTEDITING, "강"), typed(SDL_TEXTEDITING, ""),
          typed(SDL_TEXTINPUT, "강"), typed(SDL_TEXTINPUT, "a")},
         {"composing 가", "composing 강", "composing ", "text 강", "text a"}},
        {"editing keys: backspace repeats while held, enter and tab do not; shift travels",
         {key(SDLK_BACKSPACE), key(SDLK_BACKSPACE, 1), key(SDLK_RETURN), key(SDLK_RETURN, 1),
          key(SDLK_KP_ENTER), key(SDLK_TAB, 0, KMOD_LSHIFT), key(SDLK_TAB, 1), key(SDLK_a)},
         {"key backspace", "key backspace", "key enter", "key enter", "key tab shift"}},
        {"wheel up is positive, also on flipped (natural) scrolling",
         {mouseMotion(3, 4), wheel(2, false), wheel(-1, true)},
         {"hover 3,4", "wheel 2", "wheel 1"}},
        {"losing focus mid-press cancels every press",
         {mouseButton(SDL_MOUSEBUTTONDOWN, 10, 10), finger(SDL_FINGERDOWN, 4, 0.5f, 0.5f),
          focusLost(), mouseButton(SDL_MOUSEBUTTONUP, 10, 10)},
         {"P0 began 10,10 mouse", "P1 began 360,640 touch", "P0 cancelled 10,10 mouse",
          "P1 cancelled 360,640 touch"}},
    };
    for (const Case& c : cases) {
        // A new mapper for each case, so a press left open by one, such as the text or focus
        // cases, cannot change the next.
        InputMapper m;
        // Window and drawable sizes are equal here, so mouse positions pass through unscaled.
        m.setWindowSize(720, 1280, 720, 1280);
        EXPECT_EQ(play(m, c.events), c.expected) << c.name;
    }
}

TEST(InputMapper, MouseCoordinatesScaleToDrawablePixelsOnDenseScreens) {
    InputMapper m;
    m.setWindowSize(360, 640, 720, 1280);  // two pixels per window unit
    // The mouse at 100,200 is doubled to 200,400. The touch is a fraction of the window, so it
    // goes straight to drawable pixels, 0.5 x 720 = 360, and must not be doubled again.
    EXPECT_EQ(play(m, {mouseButton(SDL_MOUSEBUTTONDOWN, 100, 200),
                       finger(SDL_FINGERDOWN, 1, 0.5f, 0.5f)}),
              (std::vector<std::string>{"P0 began 200,400 mouse", "P1 began 360,640 touch"}));
}

}  // namespace
}  // namespace catcorp::sdl
