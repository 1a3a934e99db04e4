#include "shell/top_bar.h"

#include <string>

#include "core/game_manager.h"
#include "core/ui_kit.h"
#include "platform/scene/node.h"
#include "platform/scene/text.h"
#include "shell/tables/play_buttons.h"

namespace catcorp {
namespace {

// The top bar's numbers stand out from the bar's picture in a thin paper-coloured ring.
constexpr float kOutline = 3.0f;

}  // namespace

TopBar::TopBar(GameManager& game, Node& parent) : gm_(game) {
    bar_ = &ui::Place(parent, "TopBar", {0.5f, 0.962f}, {1080, 140});
    ui::PinToSafeArea(*bar_, {0.5f, 0.962f}, true);  // along the top, across the whole width
    ui::Picture(*bar_, "Common/topbar");
    Text* texts[3] = {};
    for (std::size_t i = 0; i < std::size(kTopBarCounters); ++i) {
        const TopBarCounter& c = kTopBarCounters[i];
        const std::string name(c.name);
        ui::Picture(ui::Place(*bar_, name + "Icon", {c.x, 0.5f}, {64, 64}), std::string(c.icon));
        // The number starts right beside its own icon and ends before the next one, so it
        // never reads as the next counter's.
        Text& text = ui::Label(*bar_, name + "Text", {c.x + 0.111f, 0.5f}, {160, 60}, "", 36, true);
        text.setAlignment(HAlign::Left);
        text.setBold(true);
        text.setAutoSize(24);
        text.setOutline(ui::kPaper, kOutline);
        texts[i] = &text;
    }
    coin_ = texts[0];
    dia_ = texts[1];
    can_ = texts[2];
    level_ = &ui::Label(*bar_, "CompanyLevelText", {0.85f, 0.7f}, {280, 56}, "", 36, true);
    level_->setBold(true);
    level_->setOutline(ui::kPaper, kOutline);
    name_ = &ui::Label(*bar_, "CompanyNameText", {0.85f, 0.3f}, {280, 52}, "", 30, true);
    name_->setWrap(false);  // one line that shrinks: two would spill out of the bar
    name_->setAutoSize(20);

    EventBus& events = gm_.events();
    subscriptions_.push_back(events.subscribe<AccountLoaded>([this](const auto&) { refresh(); }));
    subscriptions_.push_back(events.subscribe<CurrencyChanged>([this](const auto&) { refresh(); }));
    subscriptions_.push_back(events.subscribe<CompanyLevelUp>([this](const auto&) { refresh(); }));
}

void TopBar::refresh() {
    coin_->setLiteral(gm_.NumberFormat(gm_.CoinAmount));
    dia_->setLiteral(gm_.NumberFormat(gm_.DiaAmount));
    can_->setLiteral(gm_.NumberFormat(gm_.CanAmount));
    level_->setKey("company_level", {std::to_string(gm_.CompanyLevel)});
    if (gm_.CompanyName.empty()) {
        name_->setKey("company_unnamed");
    } else {
        name_->setLiteral(gm_.CompanyName);
    }
}

}  // namespace catcorp
