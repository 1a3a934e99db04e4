/*
 * Fills in the message for a level-up refused for lack of cats, with the cats needed first and the
 * cats present second.
 */
#include "economy/company_level_dialogs.h"

#include <string>

#include "economy/company_rules.h"

namespace catcorp {

Message NotEnoughCatsDialog(int level, int cats) {
    Message m;
    m.name = kShortCatModal;
    m.titleKey = "short_cat_title";
    m.bodyKey = "short_cat_message";
    m.bodyArgs = {std::to_string(CatsNeededForLevelUp(level)), std::to_string(cats)};
    m.buttons = {{"btn_ok", {}, true}};
    return m;
}

}  // namespace catcorp
