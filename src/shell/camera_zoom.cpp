/*
 * Two per-frame watchers, one for touches and one for the wheel, turn raw input into at most one
 * call of the shared zoom toggle. Each first asks ZoomGesture whether the place allows zooming,
 * gathers movement up to a threshold, then names the direction it wants.
 */
#include "shell/camera_zoom.h"

#include <utility>
#include <vector>

#include "core/game_manager.h"
#include "platform/engine.h"
#include "shell/dialog_stack.h"
#include "shell/panel.h"

namespace catcorp {

bool ZoomGesture::canZoomAt(Vec2 screen) const {
    return ctx_.dialogs.openPanels().empty() && !ctx_.engine.scene().isPointerOverUI(screen);
}

void ZoomGesture::zoom(bool in) const {
    // State 1 (just back from the world map) counts as zoomed in, as it does for the toggle.
    const bool zoomedIn = ctx_.gm.CameraCondition != 0;
    // The toggle only flips the view, so it is called only when the wanted view differs: zooming
    // in with CameraCondition at 1 does nothing, zooming out flips.
    if (in != zoomedIn && toggle_) {
        toggle_();
    }
}

PinchZoom::PinchZoom(PanelContext& context, std::function<void()> toggle)
    : gesture_(context, std::move(toggle)) {
    update_ = context.engine.loop().onUpdate([this](double) { update(); });
}

PinchZoom::~PinchZoom() {
    gesture_.context().engine.loop().cancel(update_);
}

void PinchZoom::update() {
    Engine& engine = gesture_.context().engine;
    const std::vector<Touch>& touches = engine.input().touches();
    if (touches.empty()) {
        pinching_ = false;
        // Cleared only when all fingers are up, so lifting one finger and putting it back cannot
        // zoom a second time in the same touch.
        spent_ = false;
        return;
    }
    if (touches.size() != 2) {
        pinching_ = false;
        return;
    }
    const float pixelsPerUnit = engine.scene().canvas().scale();
    if (pixelsPerUnit <= 0.0f) {
        return;
    }
    // Measured in canvas units so the threshold does not depend on resolution: at scale 2, fingers
    // 240 pixels apart count as 120.
    const float distance = (touches[1].position - touches[0].position).length() / pixelsPerUnit;
    if (!pinching_) {
        pinching_ = true;
        startDistance_ = distance;
        if (!gesture_.canZoomAt(touches[0].startPosition) ||
            !gesture_.canZoomAt(touches[1].startPosition)) {
            spent_ = true;
        }
        return;
    }
    if (spent_) {
        return;
    }
    // From a start of 200 units, 320 zooms in and 80 zooms out.
    if (distance - startDistance_ >= kPinchUnits) {
        spent_ = true;
        gesture_.zoom(true);
    } else if (startDistance_ - distance >= kPinchUnits) {
        spent_ = true;
        gesture_.zoom(false);
    }
}

ZoomInOut::ZoomInOut(PanelContext& context, std::function<void()> toggle)
    : gesture_(context, std::move(toggle)) {
    update_ = context.engine.loop().onUpdate([this](double) { update(); });
}

ZoomInOut::~ZoomInOut() {
    gesture_.context().engine.loop().cancel(update_);
}

void ZoomInOut::update() {
    Engine& engine = gesture_.context().engine;
    const float wheel = engine.input().wheelDelta();
    if (wheel == 0.0f) {
        return;
    }
    if (!gesture_.canZoomAt(engine.input().pointerPosition())) {
        // Over a list the wheel scrolls the list.
        notches_ = 0.0f;
        return;
    }
    // A change of direction drops what was gathered: 0.6 followed by -0.3 gives -0.3, not 0.3.
    if ((wheel > 0.0f) != (notches_ > 0.0f)) {
        notches_ = 0.0f;
    }
    notches_ += wheel;
    if (notches_ >= 1.0f || notches_ <= -1.0f) {
        gesture_.zoom(notches_ > 0.0f);
        // The excess is dropped too: three turns of 0.4 zoom once at 1.2, and counting begins
        // again from 0.
        notches_ = 0.0f;
    }
}

}  // namespace catcorp
