#pragma once

// The game scene's screens as the game's logic sees them (GameView): the dialog stack with every
// panel of the panel table, under the interface root "Canvas/Game". The host makes one per run
// of the scene and says what reloading and quitting do.

#include <functional>
#include <memory>
#include <string>

#include "core/game_view.h"

namespace catcorp {

class Engine;
class GameManager;
class Node;
class ServerLogin;
class DialogStack;
class ButtonClick;
class GameFrameStep;
struct PanelContext;

class GameScreens final : public GameView {
  public:
    explicit GameScreens(Engine& engine);
    ~GameScreens() override;

    // Builds every panel once the game's state exists; call before the road starts.
    void Build(GameManager& game, ServerLogin& login);
    // Removes every node of these screens (scene reload).
    void Destroy();

    Node& root() { return *root_; }
    DialogStack& dialogs() { return *dialogs_; }
    ButtonClick& buttons() { return *buttons_; }
    GameFrameStep& frame() { return *frame_; }
    // The nodes of the sign-in sheet, for the host's AccountSignInDialog.
    Node* signInDialog();

    void Show(std::string_view panel, bool show) override;
    void Open(std::string_view panel) override;
    bool IsShown(std::string_view panel) const override;
    void Refresh(std::string_view panel) override;
    void ShowMessage(const Message& message) override;
    std::string Localize(const std::string& key) override;
    void ApplyLanguage(int languageNumber) override;
    void SetMusicPlaying(bool playing) override;
    void ReloadScene() override;
    void ReloadSceneSignedIn(const std::string& playerId) override;
    void QuitApplication() override;

    // Set by the host: what ReloadScene and QuitApplication do.
    std::function<void()> onReload;
    // Reload on the linked account's session that is already signed in (no new sign-in).
    std::function<void(const std::string& playerId)> onReloadSignedIn;
    std::function<void()> onQuit;
    // The language was forced on the command line: the game's choice does not override it.
    bool languageForced = false;

  private:
    Engine& engine_;
    std::unique_ptr<PanelContext> context_;
    std::unique_ptr<DialogStack> dialogs_;
    std::unique_ptr<ButtonClick> buttons_;
    std::unique_ptr<GameFrameStep> frame_;
    Node* root_ = nullptr;
};

}  // namespace catcorp
