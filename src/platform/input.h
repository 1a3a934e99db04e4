#pragma once

#include <cstdint>
#include <deque>
#include <string>
#include <variant>
#include <vector>

#include "platform/geometry.h"

namespace catcorp {

// Where a pointer came from. The game treats a phone touch and a desktop mouse a little
// differently (taps are timed on phones only), so the source travels with the event.
enum class PointerSource { Touch, Mouse };

enum class TouchPhase { Began, Moved, Stationary, Ended, Cancelled };

// A finger (or the mouse's primary button, which is finger 0) going down, moving or coming up.
// Positions are window pixels, origin top-left, y downwards.
struct PointerEvent {
    int finger = 0;  // 0 = primary, 1 = second finger (pinch)
    TouchPhase phase = TouchPhase::Began;
    Vec2 position;
    PointerSource source = PointerSource::Touch;
};

// Mouse wheel: positive y scrolls up / zooms in (one notch = 1).
struct WheelEvent {
    float delta = 0.0f;
    Vec2 position;
};

// The Android back key; Escape on desktop.
struct BackKeyEvent {};

// Mouse movement with no button down (hover); it moves the pointer position only.
struct HoverEvent {
    Vec2 position;
};

// Text typed on a physical or on-screen keyboard, as UTF-8 (a whole Korean syllable once the
// keyboard has composed it). It goes to the focused text field; without one it is dropped.
struct TextInputEvent {
    std::string text;
};

// The keyboard's text still being composed (a Korean syllable in the making): shown in the
// focused field after its text, not yet part of it. Empty when the composition ended.
struct TextCompositionEvent {
    std::string text;
};

// The editing keys of the focused text field.
enum class EditKey {
    Backspace,  // removes the last character
    Enter,      // submits the field
    Tab,        // moves to the next field (the previous one with shift)
};
struct EditKeyEvent {
    EditKey key = EditKey::Enter;
    bool shift = false;
};

using InputEvent = std::variant<PointerEvent, WheelEvent, BackKeyEvent, HoverEvent, TextInputEvent,
                                TextCompositionEvent, EditKeyEvent>;

// One finger as the game sees it during a frame.
struct Touch {
    int finger = 0;
    TouchPhase phase = TouchPhase::Stationary;
    Vec2 position;
    Vec2 delta;  // movement since the previous frame, pixels
    Vec2 startPosition;
    PointerSource source = PointerSource::Touch;
};

// Input for the frame: the window (or the script) pushes events as they arrive; at the start of
// each frame the engine calls beginFrame(), which applies them and answers the per-frame
// questions below until the next frame. A finger has one phase per frame: a press and release
// that arrive together are seen in two frames (a tap is never lost), and a release that follows
// moves comes a frame after them (a drag always shows a moved frame).
class Input {
  public:
    void push(const InputEvent& event);

    // Applies queued events for this frame and returns them in order (the interface dispatch
    // routes each to buttons, sliders and scroll views). Events that must wait for the next
    // frame stay queued.
    std::vector<InputEvent> beginFrame();

    // Fingers down (or just released) this frame, the primary first.
    const std::vector<Touch>& touches() const { return touches_; }
    int touchCount() const { return static_cast<int>(touches_.size()); }
    const Touch* touch(int finger) const;

    bool primaryDown() const;              // the primary finger/button is held
    bool primaryPressedThisFrame() const;  // went down this frame
    bool primaryReleasedThisFrame() const;
    // Last known pointer position (also while hovering with the mouse).
    Vec2 pointerPosition() const { return pointer_; }
    PointerSource lastSource() const { return lastSource_; }
    float wheelDelta() const { return wheel_; }
    bool backPressedThisFrame() const { return back_; }
    std::size_t queued() const { return queue_.size(); }

  private:
    std::deque<InputEvent> queue_;
    std::vector<Touch> touches_;
    Vec2 pointer_;
    PointerSource lastSource_ = PointerSource::Touch;
    float wheel_ = 0.0f;
    bool back_ = false;
};

}  // namespace catcorp
