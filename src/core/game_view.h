#pragma once

// What the game core shows the player. The game scene implements it with its panels and
// widgets; the core only says what to show. Every method has an empty default so a scene can
// grow screen by screen.

#include <string>

namespace catcorp {

class GameView {
  public:
    virtual ~GameView() = default;

    // Loading.
    virtual void ShowVersion(const std::string& /*version*/) {}
    virtual void ShowLoadingPanel(bool /*show*/) {}
    virtual void SetLoadingGauge(float /*percent*/, const std::string& /*text*/) {}
    // The loading-failure panel with its restart and exit buttons; `messageKey` is a
    // localisation key naming what went wrong (empty: the panel's own text only).
    virtual void ShowLoadingFailure(bool /*show*/, const std::string& /*messageKey*/ = {}) {}
    virtual void ShowUpdateDialog(const std::string& /*required*/,
                                  const std::string& /*installed*/) {}
    virtual void ShowMaintenanceDialog(const std::string& /*endText*/) {}

    // Terms consent.
    virtual void ShowTermsDialog(bool /*show*/) {}
    virtual void SetTermsMarks(bool /*privacy*/, bool /*terms*/) {}

    // Play screen.
    virtual void RefreshTopBar() {}
    virtual void ShowPlayScreen(bool /*show*/) {}
    virtual void ApplySettingsLooks() {}
    virtual void SetSettingsId(const std::string& /*text*/) {}
    virtual void HideStarterCat() {}
    virtual void ShowGuide() {}

    // End of loading hooks of later screens.
    virtual void ShowStory() {}
    virtual void ShowWeeklyAttendance(int /*round*/, int /*day*/) {}
    virtual void PrepareMonthlyAttendance(int /*round*/, int /*day*/) {}
    virtual void LoadTutorial(int /*number*/) {}

    // The text of a localisation key in the current language.
    virtual std::string Localize(const std::string& key) { return key; }
    virtual void ApplyLanguage(int /*languageNumber*/) {}

    // Dialogs.
    virtual void ShowErrorModal(const std::string& /*text*/) {}
    virtual void ShowMergeDialog(bool /*show*/) {}
    // The account being linked already holds a company (named): keep it or replace it.
    virtual void ShowAccountChoice(bool /*show*/, const std::string& /*companyName*/) {}

    // Sound.
    virtual void SetMusicPlaying(bool /*playing*/) {}

    // Application.
    virtual void ReloadScene() {}
    // Reloads the scene on the session of the linked account `playerId`, already signed in:
    // the new road goes on without asking for the account again.
    virtual void ReloadSceneSignedIn(const std::string& /*playerId*/) { ReloadScene(); }
    virtual void QuitApplication() {}
};

}  // namespace catcorp
