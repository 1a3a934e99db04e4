/*
 * Runs the game's work for each frame and turns back presses and short touches into actions. Start
 * subscribes to the main loop; an update advances the free draw's timer, then step() handles the
 * daily reset, the back key, the touch and the construction hook, in that order. trackTouch
 * remembers across frames what a touch began on, and dispatchTap hands a matching release to the
 * handler registered under the object's tag.
 */
#include "shell/frame_step.h"

#include "core/game_manager.h"
#include "gacha/gacha_offers.h"
#include "platform/engine.h"
#include "platform/log.h"
#include "platform/scene/node.h"
#include "shell/dialog_stack.h"
#include "shell/game_end_dialog.h"
#include "shell/panel.h"

namespace catcorp {

void GameFrameStep::Start(PanelContext& context) {
    Stop();
    ctx_ = &context;
    update_ = ctx_->engine.loop().onUpdate([this](double dt) {
        ctx_->gm.gacha().Step(dt);  // the free draw's timer beats in game time
        step();
    });
}

// ctx_ is kept after the handles are cleared, so the context must outlive the last call, which the
// destructor makes.
void GameFrameStep::Stop() {
    if (ctx_ != nullptr) {
        ctx_->engine.loop().cancel(update_);
        ctx_->engine.loop().cancel(doubleClick_);
    }
    update_ = {};
    doubleClick_ = {};
}

void GameFrameStep::onTap(const std::string& tag, std::function<void(Node&)> handler) {
    taps_[tag] = std::move(handler);
}

void GameFrameStep::step() {
    GameManager& gm = ctx_->gm;
    gm.CheckDailyReset();
    BackKey(ctx_->engine.input().backPressedThisFrame());
    trackTouch();
    if (onConstructionStep) {
        onConstructionStep();
    }
}

void GameFrameStep::BackKey(bool pressedThisFrame) {
    GameManager& gm = ctx_->gm;
    if (pressedThisFrame) {
        if (ctx_->dialogs.BackModalClose()) {
            return;
        }
        gm.BackCountInt += 1;
        // The window runs from its first counted press and later ones do not extend it: presses
        // counted at 0.0 s and 0.6 s share one window, which DoubleClick ends about 1.0 s after
        // the first.
        if (doubleClick_.id == 0) {
            doubleClick_ =
                ctx_->engine.loop().after(kBackDoublePressSeconds, [this] { DoubleClick(); });
        }
        ctx_->view.ShowMessage(GameEndDialog(gm));
        return;
    }
    // A press returns above, so a count of 2 is acted on in the next call without one.
    if (gm.BackCountInt == 2) {
        // The second press of a double press: the game-end dialog goes again.
        ctx_->view.Show(kGameEndModal, false);
        gm.BackCountInt = 0;
    }
}

void GameFrameStep::DoubleClick() {
    doubleClick_ = {};
    ctx_->gm.BackCountInt = 0;
}

void GameFrameStep::trackTouch() {
    GameManager& gm = ctx_->gm;
    const Input& input = ctx_->engine.input();
    const Touch* first = input.touch(0);
    if (first == nullptr) {
        return;
    }
    Scene& scene = ctx_->engine.scene();
    if (first->phase == TouchPhase::Began) {
        // What the finger came down on: the interface (nothing below it is touched), or a
        // scene object, or nothing.
        gm.isUITouch = scene.isPointerOverUI(first->position);
        touching_ = true;
        touchTarget_ = gm.isUITouch ? nullptr : scene.raycast(first->position);
        gm.TouchStartTime = gm.Now();
        return;
    }
    if (first->phase == TouchPhase::Cancelled) {
        touching_ = false;
        touchTarget_ = nullptr;
        return;
    }
    if (first->phase != TouchPhase::Ended || !touching_) {
        return;
    }
    touching_ = false;
    gm.TouchEndTime = gm.Now();
    gm.TouchTotalSeconds = SecondsBetween(gm.TouchStartTime, gm.TouchEndTime);
    const bool began = !gm.isUITouch;
    // The start node is compared with the new hit but not dereferenced, as it may have gone during
    // the touch.
    Node* start = std::exchange(touchTarget_, nullptr);
    if (!began || scene.isPointerOverUI(first->position) || gm.TouchTotalSeconds >= kTapSeconds) {
        return;
    }
    // A tap is a short touch that ends on what it began on.
    Node* hit = scene.raycast(first->position);
    if (hit != nullptr && hit == start && !hit->destroyPending()) {
        dispatchTap(*hit);
    }
}

void GameFrameStep::dispatchTap(Node& target) {
    auto it = taps_.find(target.tag());
    if (it == taps_.end()) {
        return;
    }
    it->second(target);
    // Cleared after the handler, which can still read the flag; a tap with no handler leaves it
    // unchanged.
    ctx_->gm.is_bubble_click = false;
}

}  // namespace catcorp
