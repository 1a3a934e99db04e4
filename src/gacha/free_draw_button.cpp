/*
 * Shows a button for the free draw on the play screen and starts that draw when it is tapped.
 * Visibility comes from two conditions, the play screen being up and the offers reporting the draw
 * ready, and apply() brings the node in line with both, on demand and once a frame. The button
 * keeps no timer of its own.
 */
#include "gacha/free_draw_button.h"

#include "core/game_manager.h"
#include "core/ui_kit.h"
#include "gacha/gacha_offers.h"
#include "platform/engine.h"
#include "platform/scene/button.h"
#include "platform/scene/image.h"
#include "platform/scene/node.h"
#include "platform/scene/text.h"
#include "shell/dialog_stack.h"
#include "shell/sound_effect_player.h"

namespace catcorp {
namespace {

// Above the zoom button, in the play screen's right-hand column.
constexpr Vec2 kAnchor{0.89f, 0.262f};
constexpr Vec2 kSize{170, 190};

}  // namespace

FreeDrawButton::~FreeDrawButton() {
    // The frame callback captures this, so it must not outlive the button.
    ctx_.engine.loop().cancel(follow_);
}

void FreeDrawButton::build(Node& parent) {
    Button& button = ui::MakeButton(parent, std::string(kName), kAnchor, kSize, "Common/clear", "",
                                    [this] { TimeFreeGachaClick(); });
    root_ = &button.node();
    Image& icon =
        ui::Picture(ui::Place(*root_, "Icon", {0.5f, 0.62f}, {140, 140}), "Common/icon-gacha");
    icon.setPreserveAspect(true);
    icon.setRaycastTarget(false);
    Node& pill = ui::Place(*root_, "Pill", {0.5f, 0.14f}, {180, 56});
    ui::Picture(pill, "Common/counter-bg").setRaycastTarget(false);
    Text& label = ui::Label(pill, "Label", {0.5f, 0.5f}, {164, 52}, "store_free_draw", 28);
    label.setBold(true);
    label.setWrap(false);
    label.setAutoSize(16);
    label.setRaycastTarget(false);
    ui::PinToSafeArea(*root_, kAnchor);
    // Hidden until apply() finds both conditions met.
    root_->setActive(false);
    // The offers run the draw's timer on the game's time; the button only follows it.
    follow_ = ctx_.engine.loop().onUpdate([this](double) { apply(); });
}

void FreeDrawButton::setShown(bool shown) {
    playScreenShown_ = shown;
    apply();
}

void FreeDrawButton::apply() {
    // setShown and refresh can be called before build has made the node; the shown flag is kept
    // and takes effect later.
    if (root_ == nullptr) {
        return;
    }
    const bool on = playScreenShown_ && ctx_.gm.gacha().freeReady();
    // This runs every frame, so the node is touched only when its state changes.
    if (root_->active() != on) {
        root_->setActive(on);
    }
}

void FreeDrawButton::TimeFreeGachaClick() {
    // Checked again at the tap, as the button's look is only as fresh as the last apply().
    if (!ctx_.gm.gacha().freeReady()) {
        return;
    }
    ctx_.dialogs.BtnClickBlock();
    ctx_.gm.SoundEffectPlayer_->ClickOPen();
    ctx_.gm.gacha().TimeFreeGacha();
    // Brings the button up to date at once instead of on the next frame.
    apply();
}

}  // namespace catcorp
