#pragma once

// The buttons of the play screen and its menu: each operation opens or closes one dialog or
// full-screen panel through the dialog stack and hands over to the part that owns it. It holds
// no state of its own; every flag it touches lives in GameManager.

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
    // The mini-game's own screens come with it; until then its button does nothing.
    void MiniGameClick() {}
    // A test build's button: diamonds through the reward.
    void DiaAddTest(int amount);

  private:
    PanelContext* ctx_ = nullptr;
    GameFrameStep* frame_ = nullptr;
};

}  // namespace catcorp
