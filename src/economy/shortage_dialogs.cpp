/*
 * Builds the two not-enough messages, each with one icon, one button and a body text picked by
 * `is_kind`.
 */
#include "economy/shortage_dialogs.h"

namespace catcorp {

Message ShortCoinDialog(const std::string& is_kind) {
    Message m;
    m.name = kShortCoinModal;
    m.titleKey = "short_coin_title";
    // A kind not named here, the empty string included, falls through to the general text, so the
    // dialog always has a body.
    m.bodyKey = is_kind == "company"    ? "short_coin_company"
                : is_kind == "minigame" ? "short_coin_minigame"
                                        : "short_coin_message";
    m.rewards = {{"Common/icon-coin", ""}};
    m.buttons = {{"btn_ok", {}, true}};
    return m;
}

Message ShortDiaDialog(const std::string& is_kind) {
    Message m;
    m.name = kShortDiaModal;
    m.titleKey = "short_dia_title";
    m.bodyKey = is_kind == "shop" ? "short_dia_shop" : "short_dia_message";
    m.rewards = {{"Common/icon-dia", ""}};
    m.buttons = {{"btn_ok", {}, true}};
    return m;
}

}  // namespace catcorp
