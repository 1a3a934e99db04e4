#pragma once

// What the game's logic asks of its screens. Panels are known by name (each panel class has its
// kName) and shown through the shell's dialog stack; a shown panel reads what it shows from the
// game's state, and Refresh says that state changed. The small dialogs are messages (a title, a
// body, buttons), all shown by one message dialog. Every method must be implemented: a screen
// cannot forget one and silently do nothing.

#include <string>
#include <string_view>

#include "core/message.h"

namespace catcorp {

class GameView {
  public:
    virtual ~GameView() = default;

    // Shows or hides a panel (a plain show: the start-up road's screens). Unknown names are
    // logged.
    virtual void Show(std::string_view panel, bool show) = 0;
    // Opens a panel as a button does: the input block, the click, the pop, the dim.
    virtual void Open(std::string_view panel) = 0;
    virtual bool IsShown(std::string_view panel) const = 0;
    // The state a panel shows has changed: it reads it again.
    virtual void Refresh(std::string_view panel) = 0;
    // Shows a message dialog; an open one of the same name is replaced. Show(name, false)
    // closes it.
    virtual void ShowMessage(const Message& message) = 0;

    // The text of a localisation key in the current language.
    virtual std::string Localize(const std::string& key) = 0;
    virtual void ApplyLanguage(int languageNumber) = 0;
    virtual void SetMusicPlaying(bool playing) = 0;

    virtual void ReloadScene() = 0;
    // Reloads the scene on the session of the linked account `playerId`, already signed in:
    // the new road goes on without asking for the account again.
    virtual void ReloadSceneSignedIn(const std::string& playerId) = 0;
    virtual void QuitApplication() = 0;
};

// The screens of a game that has none (the logic alone, in a tool or a test that does not
// look): everything is accepted and nothing is shown.
class NoScreens final : public GameView {
  public:
    void Show(std::string_view, bool) override {}
    void Open(std::string_view) override {}
    bool IsShown(std::string_view) const override { return false; }
    void Refresh(std::string_view) override {}
    void ShowMessage(const Message&) override {}
    std::string Localize(const std::string& key) override { return key; }
    void ApplyLanguage(int) override {}
    void SetMusicPlaying(bool) override {}
    void ReloadScene() override {}
    void ReloadSceneSignedIn(const std::string&) override {}
    void QuitApplication() override {}
};

}  // namespace catcorp
