#pragma once

// The camera's vertical drag over the floors of the building. While one finger is down on the
// building the camera follows it; after the release it coasts on, slowing along an S-curve,
// and it always stays between the top floor and the ground. It follows GameManager's vertical
// scroll switch every step: switched off (the building seen whole, a dialog open) it neither
// drags nor coasts, and a coast in progress stops at once.

#include "platform/geometry.h"
#include "platform/input.h"
#include "platform/main_loop.h"

namespace catcorp {

class Engine;
class GameManager;

class CameraDrag {
  public:
    // How far the mouse's vertical axis counts one step: a hundred canvas units, so that a
    // mouse drag over the whole screen moves the camera about as far as a finger's does.
    static constexpr float kMouseAxisUnits = 100.0f;

    CameraDrag(Engine& engine, GameManager& gm);
    ~CameraDrag();
    CameraDrag(const CameraDrag&) = delete;
    CameraDrag& operator=(const CameraDrag&) = delete;

    // Camera units a finger moves the camera per screen height it travels (up moves it down).
    float touchPanSpeed = -5.0f;
    // Camera units per step of the mouse's vertical axis.
    float mousePanSpeed = -0.3f;
    // How far along the coasting curve each fixed step goes; set again at every release.
    float speedRate = 0.02f;
    // The camera's highest and lowest height over the building.
    float maxCameraPosition = -1.0f;
    float minCameraPosition = -6.83f;

    // Where (window pixels) and when (game seconds) the finger went down.
    Vec2 startPos;
    double startTime = 0.0;
    // The coasting speed of the last release, camera units per second.
    float speed = 0.0f;
    // Progress along the coasting curve, 0 to 1.
    float speedSum = 1.0f;
    // The finger is up and the camera coasts.
    bool isTouchEnded = false;

  private:
    // What the current touch may do to the camera.
    enum class Finger {
        Up,       // no finger down
        Drag,     // one finger that went down on the building: the camera follows it
        Ignored,  // over the interface, two fingers, or scrolling off: nothing until it lifts
    };

    void followFinger();
    void coast(double step);
    void touchBegan(Vec2 screen);
    // The finger moved this far down the screen (window pixels).
    void touchMoved(float screenDy, PointerSource source);
    void touchEnded(Vec2 screen, PointerSource source);
    // Scrolling was switched off: no drag, no coast.
    void stop();
    void moveBy(float dy);

    Engine& engine_;
    GameManager& gm_;
    LoopHandle update_;
    LoopHandle fixedStep_;
    Finger finger_ = Finger::Up;
    // The finger has gone further than a tap's tremble: the camera follows it.
    bool following_ = false;
};

}  // namespace catcorp
