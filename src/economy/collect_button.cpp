/*
 * Runs the collect button: a press collects the coins and starts a cool-down, during which the
 * button is disabled and its label gives way to a countdown. Calculate() stores the time of the
 * press and the length of the cool-down in GameManager; update() works out what is left from those
 * two and the clock, and showCooling() and CoinStatusNormal() switch the look. AttachCoin() builds
 * the parts and adds the Coin to the button's node.
 */
#include "economy/collect_button.h"
#include "shell/sound_effect_player.h"

#include <cmath>

#include "core/game_manager.h"
#include "core/ui_kit.h"
#include "economy/building_view.h"
#include "economy/collection.h"
#include "economy/time_format.h"
#include "platform/log.h"
#include "platform/scene/button.h"
#include "platform/scene/image.h"
#include "platform/scene/node.h"
#include "platform/scene/text.h"
#include "shell/dialog_stack.h"

namespace catcorp {
namespace {

// The cooling button and its icon are greyed and half see-through.
constexpr Color kCoolingGrey = Color::rgb8(137, 137, 137, 171);

}  // namespace

Coin::Coin(PanelContext& context, Button& button, Image& icon, Text& label, Text& coolTime)
    : ctx_(context), button_(button), icon_(icon), label_(label), coolTime_(coolTime) {
    button_.disabledTint = kCoolingGrey;
    ctx_.gm.CoinTimer = 0;
}

float Coin::CooldownSeconds() const {
    // The callback may be unset, which counts as no tutorial.
    return tutorialRunning && tutorialRunning() ? kTutorialCollectCooldownSeconds
                                                : kCollectCooldownSeconds;
}

void Coin::Calculate() {
    GameManager& gm = ctx_.gm;
    // A press that slips through while the button is still cooling must not restart the
    // cool-down: nothing is paid and nothing changes.
    if (gm.CollectCooldownLeft() >= 1) {
        logWarning("salary", "the collect button was pressed while cooling down");
        return;
    }
    if (auto* building = ctx_.dialogs.get<BuildingView>(BuildingView::kName)) {
        building->SetExteriorShown(false);
    }
    ctx_.dialogs.BtnClickBlock();
    gm.addCoin();
    gm.LastCollectTime = gm.Now();
    gm.CoinTimer = CooldownSeconds();
    gm.SoundEffectPlayer_->CashSound();
    // Disables the button at once, not on the next frame; it must follow the two assignments
    // above, whose values it reads.
    update(0);
}

void Coin::update(double /*dt*/) {
    GameManager& gm = ctx_.gm;
    if (gm.CoinTimer > 1) {
        // CoinTimer keeps the full length and is not counted down, so uneven frames add no error:
        // 10 with 3.4 s gone leaves 6.6.
        RemainCoinSeconds = gm.CoinTimer - SecondsBetween(gm.LastCollectTime, gm.Now());
        if (RemainCoinSeconds > 0) {
            showCooling(RemainCoinSeconds);
        } else {
            CoinStatusNormal();
        }
    }
    // Usable again for the last second, as soon as no whole second is left.
    if (std::trunc(RemainCoinSeconds) == 0) {
        CoinStatusNormal();
    }
}

void Coin::showCooling(double remaining) {
    coolTime_.setLiteral(FormatCollectCooldown(remaining));
    // The text is renewed on every call, but the look is switched only on entering the cool-down.
    if (cooling_) {
        return;
    }
    cooling_ = true;
    button_.setInteractable(false);
    icon_.setColor(kCoolingGrey);
    label_.node().setActive(false);
    coolTime_.node().setActive(true);
}

void Coin::CoinStatusNormal() {
    if (!cooling_) {
        return;
    }
    cooling_ = false;
    button_.setInteractable(true);
    icon_.setColor(Color::white());
    coolTime_.node().setActive(false);
    label_.node().setActive(true);
}

Coin& AttachCoin(PanelContext& context, Button& button) {
    Node& node = button.node();
    Image& icon =
        ui::Picture(ui::Place(node, "Icon", {0.15f, 0.54f}, {96, 96}), "Common/icon-collect");
    icon.setRaycastTarget(false);
    icon.setPreserveAspect(true);
    // The label and the cool-down share the room right of the icon.
    Node* labelNode = node.find("Label");
    Text* label = labelNode != nullptr ? labelNode->get<Text>() : nullptr;
    // A button built without a label gets an empty one, so the Coin can switch it on and off
    // without a null check.
    if (label == nullptr) {
        label = &ui::Label(node, "Label", {0.5f, 0.5f}, {260, 100}, "", 44, true);
        labelNode = &label->node();
    }
    labelNode->setSize({-140, 0});
    labelNode->setPosition(Vec2{54, 0});
    Text& coolTime = ui::Label(node, "CoolTimeText", {0.5f, 0.5f}, {260, 100}, "", 48, true);
    coolTime.node().setPosition(Vec2{54, 0});
    coolTime.setBold(true);
    coolTime.setWrap(false);
    coolTime.setRaycastTarget(false);
    coolTime.node().setActive(false);
    return node.add<Coin>(context, button, icon, *label, coolTime);
}

}  // namespace catcorp
