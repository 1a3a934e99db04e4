/*
 * Translates SDL events into the game's input events, keeping track of which presses are in
 * progress. Mouse and touch share pointer 0: a held mouse button keeps fingers out of slot 0, and
 * a finger in slot 0 keeps the mouse from starting a press. Moves and releases are passed on as
 * pointer events only for a press that was accepted, so each Began is followed by Ended or
 * Cancelled once the release or focus loss arrives. Positions come out in drawing-surface pixels,
 * so setWindowSize has to be called before translate and again when the size changes.
 */
#include "platform/sdl/input_mapper.h"

#include <algorithm>

namespace catcorp::sdl {

void InputMapper::setHints() {
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    // Android's back key arrives as SDLK_AC_BACK instead of quitting the activity.
    SDL_SetHint(SDL_HINT_ANDROID_TRAP_BACK_BUTTON, "1");
}

// The lower bound of 1 keeps fromWindow from dividing by zero when a size is reported as 0.
void InputMapper::setWindowSize(int windowW, int windowH, int pixelW, int pixelH) {
    windowW_ = std::max(1, windowW);
    windowH_ = std::max(1, windowH);
    pixelW_ = std::max(1, pixelW);
    pixelH_ = std::max(1, pixelH);
}

// With a window 360 units wide and a surface of 720 pixels, x = 100 becomes 100 * 720 / 360 = 200.
Vec2 InputMapper::fromWindow(int x, int y) const {
    return {static_cast<float>(x) * static_cast<float>(pixelW_) / static_cast<float>(windowW_),
            static_cast<float>(y) * static_cast<float>(pixelH_) / static_cast<float>(windowH_)};
}

Vec2 InputMapper::fromTouch(float nx, float ny) const {
    return {nx * static_cast<float>(pixelW_), ny * static_cast<float>(pixelH_)};
}

// The fingerDown_ test matters because finger_ keeps the old id after a finger lifts, and both
// entries start as 0, which could equal a real id.
int InputMapper::slotOf(SDL_FingerID id) const {
    for (int i = 0; i < 2; ++i) {
        if (fingerDown_[i] && finger_[i] == id) {
            return i;
        }
    }
    return -1;
}

void InputMapper::translate(const SDL_Event& e, std::vector<InputEvent>& out) {
    switch (e.type) {
        case SDL_MOUSEBUTTONDOWN:
            // The SDL_TOUCH_MOUSEID test drops mouse events that SDL makes out of touches, should
            // any arrive despite setHints.
            if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT ||
                mouseDown_ || fingerDown_[0]) {
                break;
            }
            mouseDown_ = true;
            mouse_ = fromWindow(e.button.x, e.button.y);
            out.push_back(PointerEvent{0, TouchPhase::Began, mouse_, PointerSource::Mouse});
            break;
        case SDL_MOUSEMOTION:
            if (e.motion.which == SDL_TOUCH_MOUSEID) {
                break;
            }
            // Stored even when no button is held, because wheel events carry no position of their
            // own here and use mouse_.
            mouse_ = fromWindow(e.motion.x, e.motion.y);
            if (mouseDown_) {
                out.push_back(PointerEvent{0, TouchPhase::Moved, mouse_, PointerSource::Mouse});
            } else if (!fingerDown_[0]) {
                out.push_back(HoverEvent{mouse_});
            }
            break;
        case SDL_MOUSEBUTTONUP:
            // Without mouseDown_ the release belongs to a press that was refused or already
            // cancelled, so it must not produce an Ended.
            if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT ||
                !mouseDown_) {
                break;
            }
            mouseDown_ = false;
            mouse_ = fromWindow(e.button.x, e.button.y);
            out.push_back(PointerEvent{0, TouchPhase::Ended, mouse_, PointerSource::Mouse});
            break;
        case SDL_MOUSEWHEEL: {
            // A flipped wheel reports the opposite sign, so negating it gives one direction for
            // both settings. A purely horizontal scroll has dy = 0 and yields no event.
            float dy = e.wheel.preciseY;
            if (e.wheel.direction == SDL_MOUSEWHEEL_FLIPPED) {
                dy = -dy;
            }
            if (dy != 0.0f) {
                out.push_back(WheelEvent{dy, mouse_});
            }
            break;
        }
        case SDL_FINGERDOWN: {
            // A second down event for a finger already tracked would otherwise take the other slot
            // too.
            if (slotOf(e.tfinger.fingerId) >= 0) {
                break;
            }
            // The mouse owns the primary slot while its button is held.
            const int slot = !fingerDown_[0] && !mouseDown_ ? 0 : !fingerDown_[1] ? 1 : -1;
            // Both slots are taken, or slot 0 is blocked by the mouse and slot 1 is in use. The
            // finger gets no slot, so its later motion and release are ignored as well.
            if (slot < 0) {
                break;
            }
            fingerDown_[slot] = true;
            finger_[slot] = e.tfinger.fingerId;
            fingerPos_[slot] = fromTouch(e.tfinger.x, e.tfinger.y);
            out.push_back(PointerEvent{slot, TouchPhase::Began, fingerPos_[slot]});
            break;
        }
        case SDL_FINGERMOTION: {
            const int slot = slotOf(e.tfinger.fingerId);
            if (slot < 0) {
                break;
            }
            fingerPos_[slot] = fromTouch(e.tfinger.x, e.tfinger.y);
            out.push_back(PointerEvent{slot, TouchPhase::Moved, fingerPos_[slot]});
            break;
        }
        case SDL_FINGERUP: {
            const int slot = slotOf(e.tfinger.fingerId);
            if (slot < 0) {
                break;
            }
            // Frees the slot at once. If finger 0 lifts while finger 1 stays down, finger 1 keeps
            // its number and the next finger to land becomes 0.
            fingerDown_[slot] = false;
            fingerPos_[slot] = fromTouch(e.tfinger.x, e.tfinger.y);
            out.push_back(PointerEvent{slot, TouchPhase::Ended, fingerPos_[slot]});
            break;
        }
        case SDL_KEYDOWN:
            // Repeats of a held Escape fall to translateEditKey, which has no case for them, so
            // one press gives one BackKeyEvent.
            if (e.key.repeat == 0 &&
                (e.key.keysym.sym == SDLK_ESCAPE || e.key.keysym.sym == SDLK_AC_BACK)) {
                out.push_back(BackKeyEvent{});
            } else {
                translateEditKey(e.key, out);
            }
            break;
        case SDL_TEXTINPUT:
            out.push_back(TextInputEvent{e.text.text});
            break;
        case SDL_TEXTEDITING:
            out.push_back(TextCompositionEvent{e.edit.text});
            break;
        case SDL_WINDOWEVENT:
            if (e.window.event == SDL_WINDOWEVENT_FOCUS_LOST) {
                // The releases may go to another window, and a press left open would block new
                // ones.
                cancelAll(out);
            }
            break;
        default:
            break;
    }
}

// Enter and Tab act once per press, so their repeats are dropped; both Enter keys give the same
// event.
void InputMapper::translateEditKey(const SDL_KeyboardEvent& key, std::vector<InputEvent>& out) {
    const bool shift = (key.keysym.mod & KMOD_SHIFT) != 0;
    switch (key.keysym.sym) {
        case SDLK_BACKSPACE:
            // Held down, it goes on deleting.
            out.push_back(EditKeyEvent{EditKey::Backspace, shift});
            break;
        case SDLK_RETURN:
        case SDLK_KP_ENTER:
            if (key.repeat == 0) {
                out.push_back(EditKeyEvent{EditKey::Enter, shift});
            }
            break;
        case SDLK_TAB:
            if (key.repeat == 0) {
                out.push_back(EditKeyEvent{EditKey::Tab, shift});
            }
            break;
        default:
            break;
    }
}

// Uses the last known positions, since no event supplies new ones. Clearing the flags means a
// second call adds nothing, and late motion or release events for these presses produce no pointer
// events.
void InputMapper::cancelAll(std::vector<InputEvent>& out) {
    if (mouseDown_) {
        mouseDown_ = false;
        out.push_back(PointerEvent{0, TouchPhase::Cancelled, mouse_, PointerSource::Mouse});
    }
    for (int slot = 0; slot < 2; ++slot) {
        if (fingerDown_[slot]) {
            fingerDown_[slot] = false;
            out.push_back(PointerEvent{slot, TouchPhase::Cancelled, fingerPos_[slot]});
        }
    }
}

}  // namespace catcorp::sdl
