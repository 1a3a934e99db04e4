#pragma once

// GameManager's every-frame step, on the scene's side: the daily reset, the back key with the
// game-end dialog and its double press, touch tracking, and a short touch on a scene object
// turned into a tap dispatched by the object's tag. Later screens register what a tap on their
// objects does ("Arrange", "Poster", "ImmediateBtn") and the construction's per-frame step.

#include <functional>
#include <map>
#include <string>

#include "platform/main_loop.h"

namespace catcorp {

class Node;
struct PanelContext;

class GameFrameStep {
  public:
    // A touch held this long or longer is a drag, not a tap.
    static constexpr double kTapSeconds = 0.2;
    // A second back press within this window takes the game-end dialog away again.
    static constexpr double kBackDoublePressSeconds = 1.0;

    GameFrameStep() = default;
    ~GameFrameStep() { Stop(); }
    // Runs from the next frame on, until stopped.
    void Start(PanelContext& context);
    void Stop();
    GameFrameStep(const GameFrameStep&) = delete;
    GameFrameStep& operator=(const GameFrameStep&) = delete;

    // What a tap on a scene object with this tag does; one handler a tag.
    void onTap(const std::string& tag, std::function<void(Node& target)> handler);
    // Called every frame after the input (the construction countdown).
    std::function<void()> onConstructionStep;

    // The back key's work for one frame (public for the back button of the interface).
    void BackKey(bool pressedThisFrame);
    // Ends the double-press window.
    void DoubleClick();

  private:
    void step();
    void trackTouch();
    void dispatchTap(Node& target);

    PanelContext* ctx_ = nullptr;
    LoopHandle update_;
    LoopHandle doubleClick_;
    std::map<std::string, std::function<void(Node&)>> taps_;
    Node* touchTarget_ = nullptr;
    bool touching_ = false;
};

}  // namespace catcorp
