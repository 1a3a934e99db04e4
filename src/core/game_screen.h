#pragma once

// The game scene's interface: the loading panel, the start-up dialogs, the play screen's top
// bar and buttons, the settings with the account link, the error dialog and, in developer
// builds, the hidden developer panel. It shows what the core tells it (GameView) and hands the
// player's presses to GameManager and ServerLogin.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/game_view.h"

namespace catcorp {

class Engine;
class GameManager;
class Node;
class ServerLogin;
class Text;
class Image;
class DebugSetting;
class InputField;

class GameScreen final : public GameView {
  public:
    GameScreen(Engine& engine, Node& canvas, Node& world);
    ~GameScreen() override;

    // Builds the nodes once the core exists; call before the road starts.
    void Build(GameManager& game, ServerLogin& login);
    // Removes every node of this screen (scene reload).
    void Destroy();

    Node& root() { return *root_; }
    Node* signInDialog() { return signInDialog_; }
    Node& canvasRoot() { return *root_; }

    void ShowVersion(const std::string& version) override;
    void ShowLoadingPanel(bool show) override;
    void SetLoadingGauge(float percent, const std::string& text) override;
    void ShowLoadingFailure(bool show, const std::string& messageKey) override;
    void ShowUpdateDialog(const std::string& required, const std::string& installed) override;
    void ShowMaintenanceDialog(const std::string& endText) override;
    void ShowTermsDialog(bool show) override;
    void SetTermsMarks(bool privacy, bool terms) override;
    void RefreshTopBar() override;
    void ShowPlayScreen(bool show) override;
    void SetSettingsId(const std::string& text) override;
    void ShowStory() override;
    void LoadTutorial(int number) override;
    void ShowErrorModal(const std::string& text) override;
    void ShowMergeDialog(bool show) override;
    void ShowAccountChoice(bool show, const std::string& companyName) override;
    void ReloadSceneSignedIn(const std::string& playerId) override;
    std::string Localize(const std::string& key) override;
    void ApplyLanguage(int languageNumber) override;
    void QuitApplication() override;
    void ReloadScene() override;

    // Set by the host: what ReloadScene and QuitApplication do.
    std::function<void()> onReload;
    // Reload on the linked account's session that is already signed in (no new sign-in).
    std::function<void(const std::string& playerId)> onReloadSignedIn;
    std::function<void()> onQuit;
    // The language was forced on the command line: the game's choice does not override it.
    bool languageForced = false;

    // The zoom toggle between the whole building and the floors inside.
    void CameraZoomClick();

  private:
    void BuildWorld();
    void BuildPlayScreen();
    void BuildLoading();
    void BuildDialogs();
    void BuildSettings();
    void BuildDebugSetting();
    InputField& TextField(Node& parent, const std::string& name, float y,
                          const std::string& hintKey, bool password);

    Engine& engine_;
    Node& canvas_;
    Node& worldParent_;
    GameManager* gm_ = nullptr;
    ServerLogin* login_ = nullptr;

    Node* root_ = nullptr;
    Node* world_ = nullptr;
    Node* exterior_ = nullptr;
    Node* windows_ = nullptr;
    Node* floors_ = nullptr;
    std::vector<Node*> playControls_;
    Text* coinText_ = nullptr;
    Text* diaText_ = nullptr;
    Text* canText_ = nullptr;
    Text* levelText_ = nullptr;
    Text* nameText_ = nullptr;
    Image* zoomPicture_ = nullptr;
    Node* loadingPanel_ = nullptr;
    Node* loadingFill_ = nullptr;
    Text* loadingText_ = nullptr;
    Text* loadingVersion_ = nullptr;
    Node* termsDialog_ = nullptr;
    Image* privacyMark_ = nullptr;
    Image* termsMark_ = nullptr;
    Node* failurePanel_ = nullptr;
    Text* failureMessage_ = nullptr;
    Node* updateDialog_ = nullptr;
    Text* updateText_ = nullptr;
    Node* maintenanceDialog_ = nullptr;
    Text* maintenanceText_ = nullptr;
    Node* errorModal_ = nullptr;
    Text* errorText_ = nullptr;
    Node* settingsPanel_ = nullptr;
    Text* settingsId_ = nullptr;
    Node* mergeDialog_ = nullptr;
    Node* storyPanel_ = nullptr;
    Node* signInDialog_ = nullptr;
    Node* accountChoiceDialog_ = nullptr;
    Text* accountChoiceText_ = nullptr;
    Node* debugPanel_ = nullptr;
#ifdef CATCORP_DEVELOPER
    std::unique_ptr<DebugSetting> debug_;
#endif
};

}  // namespace catcorp
