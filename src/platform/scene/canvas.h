#pragma once

#include "platform/geometry.h"

namespace catcorp {

// Maps the interface canvas (reference units, origin bottom-left, y up) to the window.
// The canvas keeps the reference width or the reference height, whichever fits, and extends
// the other side to the window's shape: a 20:9 phone gets a canvas 1080 wide and 2400 high, a
// 4:3 tablet one 1440 wide and 1920 high. Only a window beyond those shapes (wider than 4:3,
// taller than 21:9) is letterboxed, at the nearest of them.
class Canvas {
  public:
    static constexpr float kReferenceWidth = 1080.0f;
    static constexpr float kReferenceHeight = 1920.0f;
    // The widest and the tallest shapes the canvas fills (width / height).
    static constexpr float kWidestAspect = 3.0f / 4.0f;
    static constexpr float kTallestAspect = 9.0f / 21.0f;

    // Window size in pixels and the safe area (window pixels, top-left origin).
    void setWindow(Vec2 windowSize, Rect safeAreaPixels);
    void setWindow(Vec2 windowSize) {
        setWindow(windowSize, Rect{0, 0, windowSize.x, windowSize.y});
    }

    Vec2 windowSize() const { return window_; }
    // The area of the window that shows the game, pixels: the whole window between 4:3 and
    // 21:9.
    const Rect& viewport() const { return viewport_; }
    // The canvas in its units: the reference size extended along one side.
    Vec2 size() const { return size_; }
    // The reference 1080 x 1920 rectangle in the middle of the canvas, canvas units: what a
    // 9:16 phone shows.
    Rect referenceRect() const;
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
    Vec2 size_{kReferenceWidth, kReferenceHeight};
    float scale_ = 1.0f;
    Rect safeCanvas_{0, 0, kReferenceWidth, kReferenceHeight};
};

}  // namespace catcorp
