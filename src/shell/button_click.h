#pragma once

// The buttons of the play screen and its menu: each operation opens or closes one dialog or
// full-screen panel through the dialog stack and hands over to the part that owns it. It holds
// no state of its own; every flag it touches lives in GameManager.

#include <functional>

namespace catcorp {

struct PanelContext;
class GameFrameStep;

class ButtonClick {
  public:
    ButtonClick() = default;
    ButtonClick(const ButtonClick&) = delete;
    ButtonClick& operator=(const ButtonClick&) = delete;
    void Bind(PanelContext& context, GameFrameStep& frame);

    void MenuBtnClick();
    void MenuModalClose();
    void SettingClick();
    void SettingClose();
    // The settlement dialog's close: the building shows again, the count-up starts.
    void CalculateModalClose();
    void DiaFailModalClose();
    void ErrorModalClose();
    void GameEndModalClose();
    void GameEnd();
    void BackBtnClick();
    void ZoomBtnClick();
    // The world map, from the menu. The first time it shows the map's tutorial page instead,
    // and at level 6 with the world-map lesson pending, the page about locked buildings.
    void WorldMapBtnClick();
    // Back to the building on show, zoomed out, with its music.
    void WorldMapClose();
    // Each building's music, the move there, and the world map put away.
    void MoveMainMap();
    void MoveJungleMap();
    void MoveSeaMap();
    void MoveFoggyForestMap();
    void MoveSpaceMap();
    // The collection book, from the menu: the ready cats recounted, the cards and the pages as
    // the roster stands, the store's music and the book's own sound.
    void CollectionEnter();
    // Back to the building on show, zoomed out, with its music.
    void CollectionExit();
    // The locked-building dialog goes away.
    void NextMapFailClose();
    // The tutorial's pages of the world map, set by the tutorial when it is there to show them;
    // until then the map opens without its lesson and the lesson is still to come.
    std::function<void()> ShowWorldTutorial;
    std::function<void()> ShowWorldMapLockTutorial;

    // The store, from the play screen's shop button: the draws' prices recomputed, the store
    // with its free-ticket buttons as the tickets stand, its music, the play screen put away.
    // The store's own back button leaves it (StorePanel::Back).
    void ShopClick();

    // The mini-game's own screens come with it; until then its button does nothing.
    void MiniGameClick() {}
    // A test build's button: diamonds through the reward.
    void DiaAddTest(int amount);

  private:
    PanelContext* ctx_ = nullptr;
    GameFrameStep* frame_ = nullptr;
};

}  // namespace catcorp
