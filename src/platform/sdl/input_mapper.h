#pragma once

#include "platform/host_only.h"

#include <SDL2/SDL.h>

#include <vector>

#include "platform/input.h"

// Turns SDL's mouse, touch, wheel and key events into the game's unified input: the primary
// finger (or the left mouse button) as finger 0, a second finger as finger 1 for pinching, the
// wheel, the back key (Escape on desktop, the Android back key), and for text fields the typed
// text, the input method's composition and the editing keys (backspace, enter, tab).
namespace catcorp::sdl {

class InputMapper {
  public:
    // Window size in the units of mouse events, and the size of the drawing surface in pixels
    // (they differ on high-density screens). Touch events come normalised to 0..1.
    void setWindowSize(int windowW, int windowH, int pixelW, int pixelH);

    // Appends the game events for one SDL event (none for events the game does not use).
    void translate(const SDL_Event& event, std::vector<InputEvent>& out);

    // Ends every press in progress as Cancelled (the window lost focus mid-drag).
    void cancelAll(std::vector<InputEvent>& out);

    // SDL hints that stop SDL from turning touches into fake mouse events and back, so each
    // physical action arrives once. Call before SDL_Init.
    static void setHints();

  private:
    static void translateEditKey(const SDL_KeyboardEvent& key, std::vector<InputEvent>& out);
    Vec2 fromWindow(int x, int y) const;
    Vec2 fromTouch(float nx, float ny) const;
    int slotOf(SDL_FingerID id) const;

    int windowW_ = 1, windowH_ = 1, pixelW_ = 1, pixelH_ = 1;
    bool mouseDown_ = false;
    Vec2 mouse_;
    // Fingers by game slot: slot 0 is the primary finger, slot 1 the second. Others are ignored.
    SDL_FingerID finger_[2] = {0, 0};
    bool fingerDown_[2] = {false, false};
    Vec2 fingerPos_[2];
};

}  // namespace catcorp::sdl
