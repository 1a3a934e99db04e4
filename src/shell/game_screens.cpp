/*
 * Gives the game's logic one interface to the screens: panel calls go to the dialog stack by name,
 * language and music calls to the engine, and reload and quit to callbacks the host sets. Build
 * creates the stack, the button handler and the frame step and ties them together in a
 * PanelContext; the calls that reach for a panel need it to have run first.
 */
#include "shell/game_screens.h"

#include "core/sign_in_dialog.h"
#include "core/ui_kit.h"
#include "platform/engine.h"
#include "platform/log.h"
#include "platform/scene/node.h"
#include "shell/button_click.h"
#include "shell/dialog_stack.h"
#include "shell/frame_step.h"

namespace catcorp {

GameScreens::GameScreens(Engine& engine) : engine_(engine) {}

GameScreens::~GameScreens() = default;

void GameScreens::Build(GameManager& game, ServerLogin& login) {
    dialogs_ = std::make_unique<DialogStack>();
    buttons_ = std::make_unique<ButtonClick>();
    frame_ = std::make_unique<GameFrameStep>();
    // PanelContext holds references, so the stack, the buttons and the frame step must exist
    // before it. Declared ahead of them in the class, context_ is destroyed after them, and the
    // frame step's destructor still uses it.
    context_ = std::make_unique<PanelContext>(
        PanelContext{engine_, game, login, *dialogs_, *this, *buttons_, *frame_});
    frame_->Start(*context_);
    buttons_->Bind(*context_, *frame_);
    root_ = &ui::Fill(engine_.scene().canvasRoot(), "Game");
    dialogs_->Build(*context_, *root_);
}

void GameScreens::Destroy() {
    if (frame_ != nullptr) {
        frame_->Stop();
    }
    if (dialogs_ != nullptr) {
        dialogs_->Destroy();
    }
    root_ = nullptr;
}

Node* GameScreens::signInDialog() {
    Panel* panel = dialogs_->find(SignInDialog::kName);
    return panel != nullptr ? panel->root() : nullptr;
}

// The two directions differ: showing has no animation or sound, while hiding takes the ordinary
// close.
void GameScreens::Show(std::string_view panel, bool show) {
    if (show) {
        dialogs_->show(panel);
    } else {
        dialogs_->close(panel);
    }
}

void GameScreens::Open(std::string_view panel) {
    dialogs_->open(panel);
}

bool GameScreens::IsShown(std::string_view panel) const {
    return dialogs_->isOpen(panel);
}

// A hidden panel is refreshed as well.
void GameScreens::Refresh(std::string_view panel) {
    if (Panel* p = dialogs_->find(panel)) {
        p->refresh();
    } else {
        logWarning("dialogs", "no panel named " + std::string(panel) + " to refresh");
    }
}

void GameScreens::ShowMessage(const Message& message) {
    dialogs_->showMessage(message);
}

std::string GameScreens::Localize(const std::string& key) {
    return engine_.localization().text(key);
}

void GameScreens::ApplyLanguage(int languageNumber) {
    // Numbers 0 to 3 index kAllLanguages; -1 or 4 returns here and leaves the language as it is.
    if (languageForced || languageNumber < 0 || languageNumber > 3) {
        return;
    }
    engine_.localization().setLanguage(kAllLanguages[languageNumber]);
}

void GameScreens::SetMusicPlaying(bool playing) {
    engine_.audio().setMusicEnabled(playing);
}

void GameScreens::ReloadScene() {
    if (onReload) {
        onReload();
    }
}

void GameScreens::ReloadSceneSignedIn(const std::string& playerId) {
    if (onReloadSignedIn) {
        onReloadSignedIn(playerId);
    } else {
        // Without the signed-in callback this becomes a plain reload, and playerId is dropped.
        ReloadScene();
    }
}

void GameScreens::QuitApplication() {
    if (onQuit) {
        onQuit();
    }
}

}  // namespace catcorp
