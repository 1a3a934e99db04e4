/*
 * Takes the player from scene start to the play screen as a chain of asynchronous steps: terms,
 * sign-in as guest or linked account, stored data, time sync, and LoadingEnd, which is handed to
 * loading as its callback. The steps share stage_, which tells where the road stands, and retry_,
 * which tells RestartBtnClick what to repeat after a failure. userDataApplied_ and resetDone_ let
 * a repeated road skip work already done. Once the game is playing, a resume asks the server for
 * its times, or reloads the scene if the login is gone.
 */
#include "core/server_login.h"

#include <utility>

#include "core/account_linked_dialog.h"
#include "core/backend_callbacks.h"
#include "core/game_events.h"
#include "core/game_manager.h"
#include "core/loading_failure_dialog.h"
#include "core/loading_panel.h"
#include "core/preference_keys.h"
#include "core/server_time.h"
#include "core/stored_documents.h"
#include "core/sign_in_cancelled_dialog.h"
#include "core/terms_dialog.h"
#include "economy/rounding.h"
#include "platform/backend_client.h"
#include "platform/clock.h"
#include "platform/log.h"
#include "shell/play_screen.h"
#include "shell/settings_dialog.h"
#include "shell/story_panel.h"

namespace catcorp {

using detail::Describe;
using detail::Guard;
using detail::SessionLost;

// The member loading is declared before gm_ and so is built first; it has to use the game
// parameter, because gm_ is not bound yet at that point.
ServerLogin::ServerLogin(GameManager& game, MainLoop& loop)
    : loading(game.view(), [this] { LoadingEnd(); }),
      gm_(game),
      loop_(loop),
      alive_(std::make_shared<bool>(true)) {
    gm_.ServerLoginScript = this;
    // The collect button's cool-down is rebuilt from the server's remaining time.
    onRebuildCollectTimer = [this] { gm_.CoinEndAfterTimeCalculate(); };
}

// The flag goes false before anything else, so a timer that still fires during teardown does
// nothing.
ServerLogin::~ServerLogin() {
    *alive_ = false;
    // After never removes a handle, so this list also holds timers that have already run.
    for (LoopHandle h : timers_) {
        loop_.cancel(h);
    }
    // Another ServerLogin may have registered itself in the meantime; clearing its pointer would
    // cut the game off from it.
    if (gm_.ServerLoginScript == this) {
        gm_.ServerLoginScript = nullptr;
    }
}

// Runs f later unless this object is gone by then. The timer holds only a weak reference to the
// flag, so it copes both with a flag set to false and with one already freed along with its owner.
void ServerLogin::After(double seconds, std::function<void()> f) {
    std::weak_ptr<bool> alive = alive_;
    timers_.push_back(loop_.after(seconds, [alive, f = std::move(f)] {
        auto token = alive.lock();
        if (token && *token) {
            f();
        }
    }));
}

// ---------------------------------------------------------------- the road

void ServerLogin::LoginStart() {
    // A login retry after the data was applied must keep the value ApplyUserData set, or a new
    // player would miss the story panel in LoadingEnd.
    if (!userDataApplied_) {
        is_first_access = false;
    }
    GameVersion = 3;
    GameView& view = gm_.view();
    // The loading panel shows the version from the device's facts.
    view.Show(LoadingPanel::kName, true);
    PreferenceStore* prefs = gm_.services().prefs;
    // Without a preference store the agreement cannot be remembered, so the terms are shown at
    // each start.
    if (prefs == nullptr || !prefs->HasKey(prefkeys::TermsAgreeDate)) {
        stage_ = Stage::Terms;
        view.Show(TermsDialog::kName, true);
        return;
    }
    // GoogleLogin stores 2 and GuestLogin stores 1 on success; a missing value reads as 0 and
    // leads to the guest login.
    if (prefs->GetInt(prefkeys::LoginPlatform, 0) == 2) {
        GoogleLogin("");
    } else {
        GuestLogin();
    }
}

void ServerLogin::PrivacyAgree() {
    // The tick is kept as text: whatever is not exactly "true" counts as unticked and becomes
    // "true" here.
    gm_.isPrivacyCheck = gm_.isPrivacyCheck == "true" ? "false" : "true";
    gm_.view().Refresh(TermsDialog::kName);
}

void ServerLogin::TermsAgree() {
    gm_.isUserCheck = gm_.isUserCheck == "true" ? "false" : "true";
    gm_.view().Refresh(TermsDialog::kName);
}

void ServerLogin::TermsModalClose() {
    // Both ticks are required. The stage test also drops a second close, since GuestLogin has
    // moved stage_ on by then and would otherwise be started twice.
    if (stage_ != Stage::Terms || gm_.isPrivacyCheck != "true" || gm_.isUserCheck != "true") {
        return;
    }
    if (PreferenceStore* prefs = gm_.services().prefs) {
        // Saved before the login starts, so a login that fails does not bring the terms back on
        // the retry.
        prefs->SetString(prefkeys::TermsAgreeDate, "ok");
        prefs->Save();
    }
    gm_.view().Show(TermsDialog::kName, false);
    GuestLogin();
}

void ServerLogin::GuestLogin() {
    stage_ = Stage::LoggingIn;
    backend::BackendClient* client = gm_.services().backend;
    if (client == nullptr) {
        ShowLoadingFailure(Retry::Login, "loading_failed_login");
        return;
    }
    const DeviceFacts& device = gm_.services().device;
    backend::DeviceLogin request{TitleId, device.deviceId, device.operatingSystem, device.model,
                                 true};
    client->loginWithDevice(request,
                            Guard(alive_,
                                  [this](const backend::LoginResult& result) {
                                      // Written only once the login succeeded; a failed attempt
                                      // leaves the stored platform as it was.
                                      if (PreferenceStore* prefs = gm_.services().prefs) {
                                          prefs->SetInt(prefkeys::LoginPlatform, 1);
                                          prefs->Save();
                                      }
                                      OnLoginSuccess(result.playerId);
                                  }),
                            Guard(alive_, [this](const backend::Error& error) {
                                logError(kLog, "guest login failed: " + Describe(error));
                                ShowLoadingFailure(Retry::Login, "loading_failed_login");
                            }));
}

// Signs in to the account, either at launch or, with kind "merge", to link it to the running guest
// game. A merge leaves stage_ alone, so a resume during the link is still treated as one during
// play.
void ServerLogin::GoogleLogin(const std::string& kind) {
    bool merge = kind == "merge";
    if (!merge) {
        stage_ = Stage::LoggingIn;
    }
    AccountSignIn* signIn = gm_.services().accountSignIn;
    backend::BackendClient* client = gm_.services().backend;
    // The shared ending for sign-in and login failures, copied into the callbacks because they
    // outlive this call. A launch ends in a dialog; a merge ends in the untouched guest game or in
    // RelinkGuestAfterFailedMerge.
    auto fail = [this, merge, client](const std::string& reason) {
        is_google_login = false;
        // The guest can simply play on only while the session is still there; a cancelled merge
        // without one goes on to the relink below.
        if (merge && reason == kSignInCancelled && client != nullptr && client->isLoggedIn()) {
            // The player closed the sign-in before anything changed: the guest plays on.
            logInfo(kLog, "account link cancelled");
            return;
        }
        if (!merge && reason == kSignInCancelled) {
            // Not a failure: the player closed the sign-in. They choose what happens next.
            logInfo(kLog, "account sign-in closed at launch");
            // This is not Stage::Failed, so RestartBtnClick does nothing here.
            stage_ = Stage::SignInCancelled;
            gm_.view().ShowMessage(SignInCancelledDialog(*this));
            return;
        }
        logError(kLog, "account login failed: " + reason);
        if (merge) {
            RelinkGuestAfterFailedMerge(reason);
        } else {
            ShowLoadingFailure(Retry::Login, "loading_failed_login");
        }
    };
    // A handed-over id counts only while the client still has its session. The exchange empties
    // it, so it is used once and a later retry signs in the normal way.
    if (!merge && !SignedInPlayerId.empty() && client != nullptr && client->isLoggedIn()) {
        // The previous run of the scene signed in to the account already and handed over.
        std::string playerId = std::exchange(SignedInPlayerId, std::string());
        GoogleServerLoginId = playerId;
        linkConfirmPending_ = true;
        OnLoginSuccess(playerId);
        return;
    }
    // An id that was not taken up above is dropped, so that no later call mistakes it for a fresh
    // hand-over.
    SignedInPlayerId.clear();
    if (signIn == nullptr || client == nullptr) {
        fail("no account sign-in on this device");
        return;
    }
    signIn->Authenticate(
        Guard(alive_,
              [this, merge, client, signIn, fail](const std::string& authCode) {
                  is_google_login = true;
                  // The guest's credentials are given up only once an auth code is in hand; a
                  // player who closes the sign-in before that loses nothing.
                  if (merge) {
                      client->forgetCredentials();
                  }
                  // A launch signs in to the account this device linked: an account without a
                  // company is first taken for a mistyped name, and only a second sign-in
                  // after the player was told starts a new company on it.
                  client->loginWithAuthCode(
                      backend::LinkedLogin{TitleId, authCode, merge || createLinkedPlayer_},
                      Guard(alive_,
                            [this, merge](const backend::LoginResult& result) {
                                if (PreferenceStore* prefs = gm_.services().prefs) {
                                    // From here on IsAccountLinked answers true and the next
                                    // launch goes to GoogleLogin.
                                    prefs->SetInt(prefkeys::LoginPlatform, 2);
                                    prefs->Save();
                                }
                                GoogleServerLoginId = result.playerId;
                                if (merge) {
                                    CheckLinkedAccount(result.playerId, result.newlyCreated);
                                } else {
                                    OnLoginSuccess(result.playerId);
                                }
                            }),
                      Guard(alive_, [this, merge, signIn, fail](const backend::Error& error) {
                          // The flag is set before the new attempt, so this branch cannot loop:
                          // the second login asks for a new player, and another "not_found" goes
                          // to fail.
                          if (!merge && error.code == "not_found" && !createLinkedPlayer_) {
                              is_google_login = false;
                              createLinkedPlayer_ = true;
                              signIn->SetNotice("signin_error_no_company");
                              GoogleLogin("");
                              return;
                          }
                          fail(Describe(error));
                      }));
              }),
        Guard(alive_, [fail](const std::string& reason) { fail(reason); }));
}

// Where guest and account launches meet. The work runs 0.1 seconds later, so ServerLoginId is not
// yet set when this returns.
void ServerLogin::OnLoginSuccess(const std::string& playerId) {
    After(0.1, [this, playerId] {
        is_google_login = false;
        ServerLoginId = playerId;
        gm_.view().Refresh(SettingsDialog::kName);
        if (!resetDone_) {
            // Once per scene: a retry after a later failure goes on from where it stopped.
            resetDone_ = gm_.StartDataInit();
            loading.AddLoadingGauge(25);
        }
        // After a session lost during the time sync, the new login comes through here with the
        // data already applied; fetching it again would replace the game in memory.
        if (userDataApplied_) {
            TimeSync();
        } else {
            // The wait is timed from here and not inside GetUserData, which calls itself again and
            // would keep resetting its own limit.
            savesWaitStart_ = loop_.time();
            GetUserData();
        }
    });
}

// Needs a client, which a successful login guarantees. While saves are pending it looks again
// every 0.1 seconds, so the 30-second limit allows roughly 300 tries.
void ServerLogin::GetUserData() {
    stage_ = Stage::FetchingUserData;
    backend::BackendClient* client = gm_.services().backend;
    // Saves an earlier run left in the journal are on their way first: only once they have
    // landed is the server's copy the whole truth about the company.
    if (client->pendingWrites() > 0) {
        if (loop_.time() - savesWaitStart_ > kJournalWaitSeconds) {
            logError(kLog, std::to_string(client->pendingWrites()) +
                               " earlier save(s) did not reach the server; the road waits");
            ShowLoadingFailure(Retry::UserData, "loading_failed_saves");
            return;
        }
        After(0.1, [this] { GetUserData(); });
        return;
    }
    client->readAllUserData(
        Guard(alive_, [this](const backend::UserData& data) { ApplyUserData(data); }),
        Guard(alive_, [this](const backend::Error& error) {
            logError(kLog, "user data not fetched: " + Describe(error));
            // Repeating the read cannot help once the session is lost, so that case goes back to
            // the login.
            ShowLoadingFailure(SessionLost(error) ? Retry::Login : Retry::UserData,
                               "loading_failed_data");
        }));
}

void ServerLogin::ApplyUserData(const backend::UserData& data) {
    const auto& records = data.records;
    // A stored game that cannot be read stops the road before anything is applied or saved:
    // a fresh game written over it would lose the player's company for good.
    const StoredDocumentsCheck check = CheckStoredDocuments(records);
    if (!check.damaged.empty()) {
        logError(kLog, "stored \"" + check.damaged + "\" could not be read (" + check.error +
                           "); the road stops and nothing is saved");
        // Stays set through the failure panel and is lifted only when a later fetch passes the
        // check. The retry does fetch again, because userDataApplied_ is still false.
        gm_.SavesBlocked = true;
        ShowLoadingFailure(Retry::UserData, "loading_failed_damaged");
        return;
    }
    gm_.SavesBlocked = false;

    if (check.newGame) {
        is_first_access = true;
        gm_.FirstAccess();
    } else {
        ApplyStoredDocuments(gm_, records, check);
    }
    auto daily = records.find("daily");
    if (daily != records.end()) {
        AttendaceJsonString = daily->second.value;
    }
    // Set before the sync starts, so that a failed sync is retried without applying the records a
    // second time.
    userDataApplied_ = true;
    TimeSync();
}

void ServerLogin::TimeSync() {
    stage_ = Stage::TimeSync;
    // The answer is written out and parsed again to get the ordered_json that ApplyOnLoginSuccess
    // takes.
    gm_.services().backend->executeFunction(
        "onLoginSuccess",
        Guard(alive_,
              [this](const backend::FunctionResult& result) {
                  ApplyOnLoginSuccess(ordered_json::parse(result.result.dump()));
              }),
        Guard(alive_, [this](const backend::Error& error) {
            logError(kLog, "onLoginSuccess failed: " + Describe(error));
            ShowLoadingFailure(SessionLost(error) ? Retry::Login : Retry::TimeSync,
                               "loading_failed_sync");
        }));
}

void ServerLogin::LoadingEnd() {
    GameView& view = gm_.view();
    // From now on a resume asks for the server's times; during loading, a resume with a live
    // session is ignored.
    stage_ = Stage::Playing;
    if (is_first_access) {
        view.Show(StoryPanel::kName, true);
    }
    view.Show(LoadingPanel::kName, false);
    view.Show(PlayScreen::kName, true);
    // Read and cleared in one step, so the confirmation appears once, and over the play screen
    // shown just before.
    if (std::exchange(linkConfirmPending_, false)) {
        ShowLinkConfirmation();
    }
    // The tutorial (resumed at CurrentTutorialNo unless the story leads into it) and the
    // attendance of a first login today hook in here.
    gm_.events().emit(LoadingEnded{is_first_access, TodayFirstMessageValue.value_or(false)});
}

// Reads the stored platform, not the live session, so it also answers before any login has
// finished.
bool ServerLogin::IsAccountLinked() const {
    const PreferenceStore* prefs = gm_.services().prefs;
    return prefs != nullptr && prefs->GetInt(prefkeys::LoginPlatform, 0) == 2;
}

std::string ServerLogin::LinkedAccountName() const {
    // Known from this run's sign-in only: a linked launch always signs in, and the device
    // keeps no account name.
    const AccountSignIn* signIn = gm_.services().accountSignIn;
    return IsAccountLinked() && signIn != nullptr ? signIn->AccountName() : std::string();
}

void ServerLogin::ShowLinkConfirmation() {
    gm_.view().ShowMessage(AccountLinkedDialog(LinkedAccountName()));
}

void ServerLogin::ShowLoadingFailure(Retry retry, const std::string& messageKey) {
    stage_ = Stage::Failed;
    retry_ = retry;
    gm_.view().ShowMessage(LoadingFailureDialog(*this, messageKey));
}

void ServerLogin::RestartBtnClick() {
    // Each retry moves stage_ on, so a second click while the step is running is ignored.
    if (stage_ != Stage::Failed) {
        return;
    }
    // Hidden before the step runs: GuestLogin can fail at once when there is no client, and hiding
    // afterwards could take its new message away.
    gm_.view().Show(kLoadingFailPanel, false);
    switch (retry_) {
        case Retry::Login:
            LoginStart();
            break;
        case Retry::UserData:
            if (userDataApplied_) {
                TimeSync();
            } else {
                // A retry gets a full new 30 seconds; with the old start time it would fail again
                // at the first look.
                savesWaitStart_ = loop_.time();
                GetUserData();
            }
            break;
        case Retry::TimeSync:
            TimeSync();
            break;
    }
}

void ServerLogin::ApplicationExit() {
    gm_.view().QuitApplication();
}

// ---------------------------------------------------------------- pause and resume

void ServerLogin::OnApplicationPause(bool paused) {
    if (!gm_.firstAccess) {
        gm_.firstAccess = true;  // the report that arrives right after start
        return;
    }
    // Only the resume matters; going into the background needs no work here.
    if (paused) {
        return;
    }
    backend::BackendClient* client = gm_.services().backend;
    if (client != nullptr && client->isLoggedIn()) {
        // The road is still under way, and its own callbacks carry it on.
        if (stage_ != Stage::Playing) {
            return;
        }
        client->executeFunction("getTimes",
                                Guard(alive_,
                                      [this](const backend::FunctionResult& result) {
                                          ApplyGetTimes(ordered_json::parse(result.result.dump()));
                                          // A day that began while the game was away resets
                                          // once now.
                                          gm_.CheckDailyReset();
                                          // Waits for the getTimes answer, which shows that the
                                          // backend can be reached again.
                                          gm_.RetryUnsavedDocuments();
                                      }),
                                Guard(alive_, [this](const backend::Error& error) {
                                    logError(kLog,
                                             "getTimes failed; timers kept: " + Describe(error));
                                    // The server no longer knows this session: the road starts
                                    // again, as for a resume that finds the login gone.
                                    if (SessionLost(error)) {
                                        gm_.view().ReloadScene();
                                    }
                                }));
        return;
    }
    // These stages are reached only after a login, so a missing session means it was lost. Terms,
    // signing in and the failure panel are left alone, as having no session is normal there.
    if (stage_ == Stage::Playing || stage_ == Stage::FetchingUserData ||
        stage_ == Stage::TimeSync) {
        gm_.view().ReloadScene();
    }
}

}  // namespace catcorp
