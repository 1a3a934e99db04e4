#pragma once

#include "platform/geometry.h"

namespace catcorp {

// Maps the interface canvas (reference units, origin bottom-left, y up) to the window.
// The canvas is always kReferenceWidth x kReferenceHeight units; it is scaled uniformly to
// fit the window and centred, leaving bars on the sides or top/bottom (letterboxing).
class Canvas {
  public:
    static constexpr float kReferenceWidth = 1080.0f;
    static constexpr float kReferenceHeight = 1920.0f;

    // Window size in pixels and the safe area (window pixels, top-left origin).
    void setWindow(Vec2 windowSize, Rect safeAreaPixels);
    void setWindow(Vec2 windowSize) {
        setWindow(windowSize, Rect{0, 0, windowSize.x, windowSize.y});
    }

    Vec2 windowSize() const { return window_; }
    // The letterboxed area of the window that shows the game, pixels.
    const Rect& viewport() const { return viewport_; }
    // Pixels per canvas unit.
    float scale() const { return scale_; }

    Vec2 canvasToScreen(Vec2 canvas) const;
    Vec2 screenToCanvas(Vec2 screen) const;
    // The safe area in canvas units, clipped to the canvas.
    const Rect& safeArea() const { return safeCanvas_; }
    // The safe area as anchors (0..1) of the canvas, for SafeAreaFitter.
    Vec2 safeAnchorMin() const;
    Vec2 safeAnchorMax() const;

    // Fits a width/height ratio into a window, centred.
    static Rect letterbox(Vec2 windowSize, float aspect);

  private:
    Vec2 window_{kReferenceWidth, kReferenceHeight};
    Rect viewport_{0, 0, kReferenceWidth, kReferenceHeight};
    float scale_ = 1.0f;
    Rect safeCanvas_{0, 0, kReferenceWidth, kReferenceHeight};
};

}  // namespace catcorp
