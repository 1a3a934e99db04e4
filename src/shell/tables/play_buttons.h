#pragma once

// The buttons of the play screen: where each sits, its picture and its label. What a press
// does is the play screen's (PlayScreen::press, by the button's action).

#include <string_view>

#include "platform/geometry.h"

namespace catcorp {

enum class PlayAction { Collect, Menu, Shop, MiniGame, Zoom };

struct PlayButton {
    std::string_view name;  // node name
    PlayAction action;
    Vec2 anchor;
    Vec2 size;
    std::string_view picture;
    std::string_view labelKey;  // empty: a picture only
};

inline constexpr PlayButton kPlayButtons[] = {
    {"CollectBtn",
     PlayAction::Collect,
     {0.5f, 0.075f},
     {400, 140},
     "Common/btn-bg01",
     "btn_collect"},
    {"MenuBtn", PlayAction::Menu, {0.11f, 0.075f}, {180, 140}, "Common/btn-round01", "btn_menu"},
    {"ShopBtn", PlayAction::Shop, {0.89f, 0.075f}, {180, 140}, "Common/btn-round01", "btn_shop"},
    {"MiniGameBtn",
     PlayAction::MiniGame,
     {0.11f, 0.165f},
     {180, 140},
     "Common/btn-round01",
     "btn_minigame"},
    {"ZoomBtn", PlayAction::Zoom, {0.89f, 0.165f}, {140, 140}, "Common/btn-screen03", ""},
};

// The top bar's counters: the icon, and where the number starts (just right of the icon).
struct TopBarCounter {
    std::string_view name;
    std::string_view icon;
    float x;  // the icon's anchor across the bar
};

inline constexpr TopBarCounter kTopBarCounters[] = {
    {"Coin", "Common/icon-coin", 0.05f},
    {"Dia", "Common/icon-dia", 0.265f},
    {"Can", "Common/icon-can", 0.48f},
};

}  // namespace catcorp
