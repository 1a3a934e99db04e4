/*
 * Builds the loading cover once and keeps pointers to the three parts that change. A refresh then
 * copies the current progress and the app version into them, so build must come before refresh.
 */
#include "core/loading_panel.h"

#include "core/game_manager.h"
#include "core/server_login.h"
#include "core/ui_kit.h"
#include "platform/scene/image.h"
#include "platform/scene/node.h"
#include "platform/scene/text.h"

namespace catcorp {

void LoadingPanel::build(Node& parent) {
    Node& panel = makeLayer(parent);
    ui::Background(panel, "Common/loading-cover");
    Node& cat = ui::Place(panel, "Cat", {0.5f, 0.56f}, {420, 420});
    ui::Picture(cat, "Common/loading-cat");
    ui::PinToMiddle(cat, {0.5f, 0.56f});
    Node& gauge = ui::Place(panel, "Gauge", {0.5f, 0.32f}, {720, 52});
    ui::PinToMiddle(gauge, {0.5f, 0.32f});
    ui::Picture(gauge, "Common/gauge-bg");
    fill_ = &ui::Picture(ui::Fill(gauge, "Fill"), "Common/gauge-fill");
    // Half full and "50%" match the values Loading starts with, so the cover is right before its
    // first refresh.
    fill_->setFillAmount(0.5f);
    percent_ = &ui::Label(panel, "LoadingText", {0.5f, 0.27f}, {400, 60}, "50%", 36, true);
    percent_->setBold(true);
    ui::PinToMiddle(percent_->node(), {0.5f, 0.27f});
    version_ = &ui::Label(panel, "Version", {0.5f, 0.05f}, {600, 50}, "", 28, true);
    ui::PinToSafeArea(version_->node(), {0.5f, 0.05f});
}

void LoadingPanel::refresh() {
    const Loading& loading = ctx_.login.loading;
    // The slider counts to 100 and the fill to 1: 75 becomes 0.75.
    fill_->setFillAmount(loading.LoadingSlider / 100.0f);
    percent_->setLiteral(loading.LoadingText());
    version_->setLiteral("v" + ctx_.gm.services().device.appVersion);
}

}  // namespace catcorp
