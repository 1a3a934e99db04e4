// Every panel of the game scene, in drawing order: later ones draw above earlier ones. Adding a
// panel is its class in its subsystem's folder and one line here. The small dialogs need no
// line: they are messages (core/message.h), shown by the one message dialog.
#include "shell/panel_table.h"

#include "cats/cat_profile_dialog.h"
#include "cats/collection_book.h"
#include "cats/collection_cat_page.h"
#include "cats/seat_desks.h"
#include "cats/seat_dialog.h"
#include "core/debug_setting_panel.h"
#include "core/loading_panel.h"
#include "core/sign_in_dialog.h"
#include "core/terms_dialog.h"
#include "core/terms_text_dialog.h"
#include "economy/building_view.h"
#include "economy/calculate_dialog.h"
#include "economy/coin_collect_panel.h"
#include "economy/construction_site.h"
#include "economy/immediate_dialog.h"
#include "economy/level_up_dialog.h"
#include "economy/level_up_success_dialog.h"
#include "economy/map_cover.h"
#include "economy/reward_animation.h"
#include "economy/worldmap_panel.h"
#include "gacha/class_draw_dialog.h"
#include "gacha/free_draw_button.h"
#include "gacha/gacha_card_panel.h"
#include "gacha/odds_panel.h"
#include "gacha/picked_cat_dialog.h"
#include "gacha/scout_dialog.h"
#include "shell/menu_dialog.h"
#include "shell/play_screen.h"
#include "shell/settings_dialog.h"
#include "shell/story_panel.h"
#include "store/store_panel.h"

namespace catcorp {
namespace {

template <class P>
void Add(std::vector<std::unique_ptr<Panel>>& panels, PanelContext& context) {
    panels.push_back(std::make_unique<P>(context));
}

}  // namespace

std::vector<std::unique_ptr<Panel>> MakePanels(PanelContext& context) {
    std::vector<std::unique_ptr<Panel>> panels;
    Add<BuildingView>(panels, context);
    // The desks and the seated cats, over the floors.
    Add<SeatDesks>(panels, context);
    // In front of the building: the poster of the next floor and the construction site.
    Add<ConstructionSite>(panels, context);
    Add<PlayScreen>(panels, context);
    Add<FreeDrawButton>(panels, context);
    Add<MenuDialog>(panels, context);
    // Over the play screen: the count-up flies to its top bar.
    Add<CoinCollectPanel>(panels, context);
    Add<CalculateDialog>(panels, context);
    Add<LevelUpDialog>(panels, context);
    Add<LevelUpSuccessDialog>(panels, context);
    Add<ImmediateDialog>(panels, context);
    Add<SettingsDialog>(panels, context);
    Add<Worldmap>(panels, context);
    // The store, its draw dialogs over it, and the odds over those.
    Add<StorePanel>(panels, context);
    for (GachaClass c : {GachaClass::Normal, GachaClass::Business, GachaClass::First}) {
        panels.push_back(std::make_unique<ClassDrawDialog>(context, c));
    }
    Add<ScoutDialog>(panels, context);
    Add<OddsPanel>(panels, context);
    // The profile opens over the book.
    Add<CollectionBook>(panels, context);
    // A cat's page opens over the book, from its slot.
    Add<CollectionCatPage>(panels, context);
    Add<CatProfileDialog>(panels, context);
    Add<CatLevelUpDialog>(panels, context);
    Add<SeatDialog>(panels, context);
    // A draw's cards, over the store and its draw dialogs.
    Add<GachaCardPanel>(panels, context);
    Add<PickedCatDialog>(panels, context);
    Add<RewardAnimation>(panels, context);
    // Over everything of play while a building's map loads.
    Add<CatLoadingPanel>(panels, context);
    Add<LoadingPanel>(panels, context);
    Add<TermsDialog>(panels, context);
    Add<TermsTextDialog>(panels, context);
    Add<StoryPanel>(panels, context);
    Add<SignInDialog>(panels, context);
#ifdef CATCORP_DEVELOPER
    Add<DebugSettingPanel>(panels, context);
#endif
    return panels;
}

}  // namespace catcorp
