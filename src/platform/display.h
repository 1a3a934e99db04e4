#pragma once

#include <filesystem>
#include <string>

#include "platform/geometry.h"
#include "platform/scene/draw_list.h"

namespace catcorp {

// The window (or the headless frame buffer) the game draws into. Implemented by the window
// layer with SDL; the engine asks it for the size each frame and hands it the draw list when
// the picture changed.
class Display {
  public:
    virtual ~Display() = default;

    // Drawable size in pixels.
    virtual Vec2 size() const = 0;
    // The part of the window not covered by notches or system bars, pixels, top-left origin.
    // The default is the whole window.
    virtual Rect safeArea() const {
        Vec2 s = size();
        return {0, 0, s.x, s.y};
    }
    // Clears, draws the commands in order (letterbox bars around `viewport` stay dark) and
    // presents.
    virtual void render(const DrawList& commands, const Rect& viewport) = 0;
    // Writes the last rendered frame as PNG. Returns an empty string on success, else the reason.
    virtual std::string screenshot(const std::filesystem::path& file) = 0;
    // Honours DeviceInfo's keep-screen-awake switch (screen saver off while set).
    virtual void setKeepScreenAwake(bool /*awake*/) {}
    // A text field has the keyboard focus (active) or lost it: start or stop taking text from
    // the keyboard, and show or hide the on-screen keyboard. `area` is the field, window
    // pixels, so that the keyboard (or its candidate window) keeps clear of it.
    virtual void setTextInput(bool /*active*/, const Rect& /*area*/) {}
};

}  // namespace catcorp
