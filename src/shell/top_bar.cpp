#include "shell/top_bar.h"

#include <string>

#include "core/game_manager.h"
#include "core/ui_kit.h"
#include "platform/scene/node.h"
#include "platform/scene/text.h"
#include "shell/coin_status_move.h"
#include "shell/save_mark.h"
#include "shell/tables/play_buttons.h"

namespace catcorp {
namespace {

// The top bar's numbers stand out from the bar's picture in a thin paper-coloured ring.
constexpr float kOutline = 3.0f;
constexpr Vec2 kBarSize{1080, 140};
constexpr Vec2 kIconSize{64, 64};
constexpr Vec2 kNumberSize{160, 60};
// While a collection counts up, the coin counter's middle stands this far below the bar's.
constexpr float kExpandedDrop = 230.0f;
// From a counter's icon to its number, across the bar.
constexpr float kNumberGap = 0.111f;

}  // namespace

TopBar::TopBar(GameManager& game, MainLoop& loop, Node& parent) : gm_(game) {
    bar_ = &ui::Place(parent, "TopBar", {0.5f, 0.962f}, kBarSize);
    ui::PinToSafeArea(*bar_, {0.5f, 0.962f}, true);  // along the top, across the whole width
    ui::Picture(*bar_, "Common/topbar");
    Text* texts[3] = {};
    Node* icons[3] = {};
    for (std::size_t i = 0; i < std::size(kTopBarCounters); ++i) {
        const TopBarCounter& c = kTopBarCounters[i];
        const std::string name(c.name);
        icons[i] = &ui::Place(*bar_, name + "Icon", {c.x, 0.5f}, kIconSize);
        ui::Picture(*icons[i], std::string(c.icon));
        // The number starts right beside its own icon and ends before the next one, so it
        // never reads as the next counter's.
        Text& text =
            ui::Label(*bar_, name + "Text", {c.x + kNumberGap, 0.5f}, kNumberSize, "", 36, true);
        text.setAlignment(HAlign::Left);
        text.setBold(true);
        text.setAutoSize(24);
        text.setOutline(ui::kPaper, kOutline);
        texts[i] = &text;
    }
    coin_ = texts[0];
    // The coin counter spans its icon's left edge to its number's right edge; it grows about
    // that middle and glides to the middle of the screen's width, below the bar.
    const float coinX = kTopBarCounters[0].x * kBarSize.x;
    const float numberX = (kTopBarCounters[0].x + kNumberGap) * kBarSize.x;
    const float middle = ((coinX - kIconSize.x / 2) + (numberX + kNumberSize.x / 2)) / 2;
    coinMove_ = &bar_->add<CoinStatusMove>(
        loop,
        std::vector<CoinStatusMove::Part>{{icons[0], {coinX - middle, 0}},
                                          {&coin_->node(), {numberX - middle, 0}}},
        Vec2{kBarSize.x / 2 - middle, -kExpandedDrop});
    coinMove_->onReset = [this] { refresh(); };
    dia_ = texts[1];
    can_ = texts[2];
    level_ = &ui::Label(*bar_, "CompanyLevelText", {0.85f, 0.7f}, {280, 56}, "", 36, true);
    level_->setBold(true);
    level_->setOutline(ui::kPaper, kOutline);
    name_ = &ui::Label(*bar_, "CompanyNameText", {0.85f, 0.3f}, {280, 52}, "", 30, true);
    name_->setWrap(false);  // one line that shrinks: two would spill out of the bar
    name_->setAutoSize(20);
    // Out-of-range levels are refused at load, but whatever the number, it stays on one line
    // inside its box.
    level_->setWrap(false);
    level_->setAutoSize(24);

    // Under the bar, below the level: "saving…" / "offline" while saves wait.
    Text& mark =
        ui::Label(*bar_, "SaveMark", {0.85f, -0.2f}, {280, 44}, "save_mark_saving", 26, false);
    mark.setWrap(false);
    mark.setAutoSize(18);
    mark.setOutline(ui::kPaper, kOutline);
    mark.node().setActive(false);
    bar_->add<SaveMark>(gm_, mark);

    EventBus& events = gm_.events();
    subscriptions_.push_back(events.subscribe<AccountLoaded>([this](const auto&) { refresh(); }));
    subscriptions_.push_back(events.subscribe<CurrencyChanged>([this](const auto&) { refresh(); }));
    subscriptions_.push_back(events.subscribe<CompanyLevelUp>([this](const auto&) { refresh(); }));
}

void TopBar::refresh() {
    // While the counter counts a collection up, the count writes it.
    if (!coinMove_->expanded()) {
        coin_->setLiteral(gm_.NumberFormat(gm_.CoinAmount));
    }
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
