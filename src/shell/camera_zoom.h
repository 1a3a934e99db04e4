#pragma once

// The mouse wheel and a two-finger pinch zoom the camera as the zoom button does: the camera
// knows two sights, the whole building and its floors, so a gesture goes from one to the
// other, never to a size in between. Spreading the fingers or turning the wheel up goes in to
// the floors; pinching or turning it down goes out to the whole building; a gesture towards
// the sight already shown does nothing. Neither acts over the interface or while a dialog or a
// full-screen panel is open.

#include <functional>
#include <utility>

#include "platform/geometry.h"
#include "platform/main_loop.h"

namespace catcorp {

struct PanelContext;

// What both gestures share: where they may act, and the zoom toggle they end in.
class ZoomGesture {
  public:
    ZoomGesture(PanelContext& context, std::function<void()> toggle)
        : ctx_(context), toggle_(std::move(toggle)) {}
    // Over the building (nothing of the interface under the point) with nothing open.
    bool canZoomAt(Vec2 screen) const;
    // Toggles when the camera shows the other sight.
    void zoom(bool in) const;
    PanelContext& context() const { return ctx_; }

  private:
    PanelContext& ctx_;
    std::function<void()> toggle_;
};

// Two fingers whose distance grows or shrinks by kPinchUnits zoom once per touch.
class PinchZoom {
  public:
    // About 7 mm on a phone: a deliberate pinch, not two fingers resting.
    static constexpr float kPinchUnits = 120.0f;

    PinchZoom(PanelContext& context, std::function<void()> toggle);
    ~PinchZoom();
    PinchZoom(const PinchZoom&) = delete;
    PinchZoom& operator=(const PinchZoom&) = delete;

  private:
    void update();

    ZoomGesture gesture_;
    LoopHandle update_;
    bool pinching_ = false;  // two fingers are down and measured
    bool spent_ = false;     // this touch zoomed, or began over the interface
    float startDistance_ = 0.0f;
};

// One whole notch of the wheel (a touchpad's fractions add up) zooms.
class ZoomInOut {
  public:
    ZoomInOut(PanelContext& context, std::function<void()> toggle);
    ~ZoomInOut();
    ZoomInOut(const ZoomInOut&) = delete;
    ZoomInOut& operator=(const ZoomInOut&) = delete;

  private:
    void update();

    ZoomGesture gesture_;
    LoopHandle update_;
    float notches_ = 0.0f;
};

}  // namespace catcorp
