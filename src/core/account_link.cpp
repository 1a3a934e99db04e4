// The account link: the running game moves into the linked account.
#include <utility>

#include "core/account_choice_dialog.h"
#include "core/account_link_dialog.h"
#include "core/account_linked_dialog.h"
#include "core/backend_callbacks.h"
#include "core/game_manager.h"
#include "core/preference_keys.h"
#include "core/server_login.h"
#include "core/server_time.h"
#include "economy/rounding.h"
#include "platform/backend_client.h"
#include "platform/clock.h"
#include "platform/log.h"
#include "shell/settings_dialog.h"

namespace catcorp {

using detail::Describe;
using detail::Guard;
using detail::SessionLost;

// ---------------------------------------------------------------- account link

void ServerLogin::GoogleMergeModalShow() {
    gm_.view().Show(SettingsDialog::kName, false);
    gm_.view().ShowMessage(AccountLinkDialog(*this));
}

void ServerLogin::GoogleMergeModalClose() {
    gm_.view().Show(kMergeDialog, false);
}

void ServerLogin::GoogleLoginMerge() {
    GoogleMergeModalClose();
    GoogleLogin("merge");
}

void ServerLogin::CheckLinkedAccount(const std::string& playerId, bool newlyCreated) {
    // A new account, or the very account this game already plays on (signed in to once
    // more): there is no other company to choose between.
    if (newlyCreated || playerId == ServerLoginId) {
        OnMergeLoginSuccess(playerId);
        return;
    }
    // The account was used before, perhaps on another device: writing this game into it
    // would wipe that company without a word. The player chooses.
    backend::BackendClient* client = gm_.services().backend;
    client->readAllUserData(
        Guard(alive_,
              [this, playerId](const backend::UserData& data) {
                  auto roster = data.records.find("CatData");
                  if (roster == data.records.end()) {
                      OnMergeLoginSuccess(playerId);
                      return;
                  }
                  auto name = data.records.find("CompanyName");
                  pendingMergePlayer_ = playerId;
                  std::string company =
                      name != data.records.end() ? name->second.value : std::string();
                  gm_.view().ShowMessage(AccountChoiceDialog(
                      *this, company.empty() ? gm_.view().Localize("company_unnamed") : company));
              }),
        Guard(alive_, [this, client](const backend::Error& error) {
            // Nothing is written into an account whose contents are unknown.
            client->forgetCredentials();
            RelinkGuestAfterFailedMerge("linked account not read: " + Describe(error));
        }));
}

void ServerLogin::MergeOverwriteAccount() {
    if (pendingMergePlayer_.empty()) {
        return;
    }
    gm_.view().Show(kAccountChoiceDialog, false);
    OnMergeLoginSuccess(std::exchange(pendingMergePlayer_, std::string()));
}

void ServerLogin::MergeLoadAccount() {
    if (pendingMergePlayer_.empty()) {
        return;
    }
    gm_.view().Show(kAccountChoiceDialog, false);
    // The game on this device stays with its guest account; the road starts again on the
    // linked account's session, which is signed in already.
    gm_.view().ReloadSceneSignedIn(std::exchange(pendingMergePlayer_, std::string()));
}

void ServerLogin::MergeCancel() {
    if (pendingMergePlayer_.empty()) {
        return;
    }
    pendingMergePlayer_.clear();
    gm_.view().Show(kAccountChoiceDialog, false);
    // Nothing was written into the account; the game goes back to this device's guest.
    if (backend::BackendClient* client = gm_.services().backend) {
        client->forgetCredentials();
    }
    RelinkGuestAfterFailedMerge("the player left the link", false);
}

void ServerLogin::OnMergeLoginSuccess(const std::string& playerId) {
    After(0.1, [this, playerId] {
        is_google_login = false;
        ServerLoginId = playerId;
        gm_.view().Refresh(SettingsDialog::kName);
        {
            // The whole company goes to the linked account in one step.
            auto together = gm_.SaveTogether();
            gm_.SetUserData();
            gm_.ItemDataSave();
            gm_.CatDataSave();
            gm_.AchivementSave();
            // An empty attendance text would wipe the linked account's attendance.
            if (!AttendaceJsonString.empty()) {
                gm_.WriteUserData("daily", AttendaceJsonString);
            }
        }
        ShowLinkConfirmation();
    });
}

void ServerLogin::RelinkGuestAfterFailedMerge(const std::string& reason, bool tell) {
    // The guest session was dropped for the link; without it nothing could be saved any more.
    backend::BackendClient* client = gm_.services().backend;
    GameView& view = gm_.view();
    if (client == nullptr) {
        return;
    }
    if (client->isLoggedIn()) {
        if (tell) {
            gm_.ShowErrorModal(view.Localize("error_account_link"));
        }
        return;
    }
    const DeviceFacts& device = gm_.services().device;
    client->loginWithDevice(
        backend::DeviceLogin{TitleId, device.deviceId, device.operatingSystem, device.model, true},
        Guard(alive_,
              [this, tell](const backend::LoginResult& result) {
                  if (PreferenceStore* prefs = gm_.services().prefs) {
                      prefs->SetInt(prefkeys::LoginPlatform, 1);
                      prefs->Save();
                  }
                  ServerLoginId = result.playerId;
                  gm_.view().Refresh(SettingsDialog::kName);
                  // Writes waiting when the session was dropped were given up: send the game again.
                  {
                      auto together = gm_.SaveTogether();
                      gm_.SetUserData();
                      gm_.CatDataSave();
                      gm_.AchivementSave();
                  }
                  if (tell) {
                      gm_.ShowErrorModal(gm_.view().Localize("error_account_link"));
                  }
              }),
        Guard(alive_, [this, reason](const backend::Error& error) {
            logError(kLog, "guest session not restored after a failed link (" + reason +
                               "): " + Describe(error));
            gm_.ShowErrorModal(gm_.view().Localize("error_account_link"));
        }));
}

}  // namespace catcorp
