#include "core/server_login.h"

#include "core/game_manager.h"
#include "core/preference_keys.h"
#include "core/server_time.h"
#include "economy/rounding.h"
#include "platform/backend_client.h"
#include "platform/clock.h"
#include "platform/log.h"

namespace catcorp {
namespace {

constexpr const char* kLog = "login";

bool SessionLost(const backend::Error& error) {
    return error.code == "not_logged_in" || error.code == "logged_out" ||
           error.code == "unauthorized";
}

std::string Describe(const backend::Error& error) {
    return error.code + " (" + std::to_string(error.status) + "): " + error.message;
}

// A member that holds a user-data record: an object (or its JSON text) whose "Value" holds the
// milliseconds.
std::optional<double> ReadRecordValue(const ordered_json& answer, const char* key) {
    if (!answer.is_object()) {
        return std::nullopt;
    }
    auto it = answer.find(key);
    if (it == answer.end() || it->is_null()) {
        return std::nullopt;
    }
    if (it->is_object()) {
        return ReadDouble(*it, "Value");
    }
    if (it->is_string()) {
        ordered_json parsed = ordered_json::parse(it->get<std::string>(), nullptr, false);
        if (parsed.is_object()) {
            return ReadDouble(parsed, "Value");
        }
    }
    return std::nullopt;
}

// The attendance position of a first login of the day: an object or its JSON text.
ordered_json ReadDaily(const ordered_json& answer) {
    if (!answer.is_object()) {
        return ordered_json::object();
    }
    auto it = answer.find("daily");
    if (it == answer.end()) {
        return ordered_json::object();
    }
    if (it->is_object()) {
        return *it;
    }
    if (it->is_string()) {
        ordered_json parsed = ordered_json::parse(it->get<std::string>(), nullptr, false);
        if (parsed.is_object()) {
            return parsed;
        }
    }
    return ordered_json::object();
}

}  // namespace

ServerLogin::ServerLogin(GameManager& game, MainLoop& loop)
    : loading(game.view(), [this] { LoadingEnd(); }),
      gm_(game),
      loop_(loop),
      alive_(std::make_shared<bool>(true)) {
    gm_.ServerLoginScript = this;
}

ServerLogin::~ServerLogin() {
    *alive_ = false;
    for (LoopHandle h : timers_) {
        loop_.cancel(h);
    }
    if (gm_.ServerLoginScript == this) {
        gm_.ServerLoginScript = nullptr;
    }
}

template <typename F>
void ServerLogin::After(double seconds, F f) {
    std::weak_ptr<bool> alive = alive_;
    timers_.push_back(loop_.after(seconds, [alive, f = std::move(f)]() mutable {
        auto token = alive.lock();
        if (token && *token) {
            f();
        }
    }));
}

// Wraps a backend callback so it is dropped when the scene (and this component) is gone.
template <typename F>
auto Guard(const std::shared_ptr<bool>& alive, F f) {
    std::weak_ptr<bool> weak = alive;
    return [weak, f = std::move(f)](const auto& value) mutable {
        auto token = weak.lock();
        if (token && *token) {
            f(value);
        }
    };
}

// ---------------------------------------------------------------- the road

void ServerLogin::LoginStart() {
    if (!userDataApplied_) {
        is_first_access = false;
    }
    GameVersion = 3;
    GameView& view = gm_.view();
    view.ShowVersion(gm_.services().device.appVersion);
    view.ShowLoadingPanel(true);
    PreferenceStore* prefs = gm_.services().prefs;
    if (prefs == nullptr || !prefs->HasKey(prefkeys::TermsAgreeDate)) {
        stage_ = Stage::Terms;
        view.SetTermsMarks(gm_.isPrivacyCheck == "true", gm_.isUserCheck == "true");
        view.ShowTermsDialog(true);
        return;
    }
    if (prefs->GetInt(prefkeys::LoginPlatform, 0) == 2) {
        GoogleLogin("");
    } else {
        GuestLogin();
    }
}

void ServerLogin::PrivacyAgree() {
    gm_.isPrivacyCheck = gm_.isPrivacyCheck == "true" ? "false" : "true";
    gm_.view().SetTermsMarks(gm_.isPrivacyCheck == "true", gm_.isUserCheck == "true");
}

void ServerLogin::TermsAgree() {
    gm_.isUserCheck = gm_.isUserCheck == "true" ? "false" : "true";
    gm_.view().SetTermsMarks(gm_.isPrivacyCheck == "true", gm_.isUserCheck == "true");
}

void ServerLogin::TermsModalClose() {
    if (stage_ != Stage::Terms || gm_.isPrivacyCheck != "true" || gm_.isUserCheck != "true") {
        return;
    }
    if (PreferenceStore* prefs = gm_.services().prefs) {
        prefs->SetString(prefkeys::TermsAgreeDate, "ok");
        prefs->Save();
    }
    gm_.view().ShowTermsDialog(false);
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

void ServerLogin::GoogleLogin(const std::string& kind) {
    bool merge = kind == "merge";
    if (!merge) {
        stage_ = Stage::LoggingIn;
    }
    AccountSignIn* signIn = gm_.services().accountSignIn;
    backend::BackendClient* client = gm_.services().backend;
    auto fail = [this, merge](const std::string& reason) {
        logError(kLog, "account login failed: " + reason);
        is_google_login = false;
        if (merge) {
            RelinkGuestAfterFailedMerge(reason);
        } else {
            ShowLoadingFailure(Retry::Login, "loading_failed_login");
        }
    };
    if (signIn == nullptr || client == nullptr) {
        fail("no account sign-in on this device");
        return;
    }
    signIn->Authenticate(
        Guard(alive_,
              [this, merge, client, fail](const std::string& authCode) {
                  is_google_login = true;
                  if (merge) {
                      client->forgetCredentials();
                  }
                  client->loginWithAuthCode(
                      backend::LinkedLogin{TitleId, authCode, true},
                      Guard(alive_,
                            [this, merge](const backend::LoginResult& result) {
                                if (PreferenceStore* prefs = gm_.services().prefs) {
                                    prefs->SetInt(prefkeys::LoginPlatform, 2);
                                    prefs->Save();
                                }
                                GoogleServerLoginId = result.playerId;
                                if (merge) {
                                    OnMergeLoginSuccess(result.playerId);
                                } else {
                                    OnLoginSuccess(result.playerId);
                                }
                            }),
                      Guard(alive_,
                            [fail](const backend::Error& error) { fail(Describe(error)); }));
              }),
        Guard(alive_, [fail](const std::string& reason) { fail(reason); }));
}

void ServerLogin::OnLoginSuccess(const std::string& playerId) {
    After(0.1, [this, playerId] {
        is_google_login = false;
        ServerLoginId = playerId;
        gm_.view().SetSettingsId("ID : " + playerId);
        if (!resetDone_) {
            // Once per scene: a retry after a later failure goes on from where it stopped.
            resetDone_ = gm_.StartDataInit();
            loading.AddLoadingGauge(25);
        }
        if (userDataApplied_) {
            TimeSync();
        } else {
            GetUserData();
        }
    });
}

void ServerLogin::GetUserData() {
    stage_ = Stage::FetchingUserData;
    backend::BackendClient* client = gm_.services().backend;
    client->readAllUserData(
        Guard(alive_, [this](const backend::UserData& data) { ApplyUserData(data); }),
        Guard(alive_, [this](const backend::Error& error) {
            logError(kLog, "user data not fetched: " + Describe(error));
            ShowLoadingFailure(SessionLost(error) ? Retry::Login : Retry::UserData,
                               "loading_failed_data");
        }));
}

void ServerLogin::ApplyUserData(const backend::UserData& data) {
    const auto& records = data.records;
    auto find = [&](const char* key) -> const std::string* {
        auto it = records.find(key);
        return it == records.end() ? nullptr : &it->second.value;
    };

    // A stored game that cannot be read stops the road before anything is applied or saved:
    // a fresh game written over it would lose the player's company for good.
    const std::string* allText = find("AllData");
    const std::string* catText = find("CatData");
    std::string damage;
    if (allText != nullptr && !ParseAllDataDocument(*allText).ok) {
        damage = "AllData";
    } else if (catText != nullptr && !ParseCatDataDocument(*catText).ok) {
        damage = "CatData";
    }
    if (!damage.empty()) {
        logError(kLog, "stored \"" + damage +
                           "\" could not be read; the road stops and nothing is saved");
        gm_.SavesBlocked = true;
        ShowLoadingFailure(Retry::UserData, "loading_failed_damaged");
        return;
    }
    gm_.SavesBlocked = false;

    if (const std::string* name = find("CompanyName")) {
        gm_.CompanyName = *name;
    }
    if (allText != nullptr) {
        gm_.LoadAllDataJsonStr = *allText;
        gm_.Load();
        gm_.NormalAccess();
    } else {
        gm_.LoadAllDataJsonStr.clear();
    }
    if (catText != nullptr && !records.empty()) {
        gm_.CatLoad(*catText);
    } else {
        is_first_access = true;
        gm_.FirstAccess();
    }
    if (const std::string* text = find("KakaoData")) {
        if (auto list = ParseKakaoList(*text)) {
            gm_.KakaoLoad(*list);
        } else {
            logWarning(kLog, "stored conversations unreadable; defaults kept");
        }
    }
    if (const std::string* text = find("CeoroomData")) {
        if (auto list = ParseInteriorList(*text)) {
            gm_.InteriorLoad(*list);
        } else {
            logWarning(kLog, "stored furniture unreadable; defaults kept");
        }
    }
    if (const std::string* text = find("AchData")) {
        if (auto ach = ParseAchivementDocument(*text)) {
            gm_.AchData.assign(1, *ach);
            gm_.AchDataJson = *text;
        } else {
            logWarning(kLog, "stored achievements unreadable; defaults kept");
        }
    }
    if (const std::string* text = find("ItemData")) {
        if (auto list = ParseItemList(*text)) {
            gm_.ItemLoad(*list);
        } else {
            logWarning(kLog, "stored items unreadable; defaults kept");
        }
    }
    if (const std::string* text = find("daily")) {
        AttendaceJsonString = *text;
    }
    userDataApplied_ = true;
    TimeSync();
}

void ServerLogin::TimeSync() {
    stage_ = Stage::TimeSync;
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

void ServerLogin::ApplyOnLoginSuccess(const ordered_json& answer) {
    GameView& view = gm_.view();
    if (auto code = ReadInt(answer, "versionCode"); code && *code != GameVersion) {
        stage_ = Stage::UpdateNeeded;
        view.ShowUpdateDialog("1.1." + std::to_string(*code), "1.1." + std::to_string(GameVersion));
        return;
    }
    if (auto status = ReadInt(answer, "serverStatus"); status && *status == 0) {
        stage_ = Stage::Maintenance;
        std::string endText;
        if (auto end = ReadDouble(answer, "maintenanceCompleteTime")) {
            endText = FormatDateTime(ServerMsToDateTime(*end));
        }
        view.ShowMaintenanceDialog(endText);
        return;
    }

    const Clock* clock = gm_.services().clock;
    if (!gm_.LoadAllDataJsonStr.empty()) {
        const ordered_json& stored = gm_.LoadedAllDataRecord;
        auto pick = [&](const char* key) -> std::optional<double> {
            if (auto v = ReadDouble(stored, key)) {
                return v;
            }
            return ReadDouble(answer, key);
        };
        _lastStackTime = pick("LastStackTime").value_or(clock != nullptr ? GetNow(*clock) : 0);
        _stackTotalTime = pick("StackTotalTime").value_or(0);
        _stackedCoin = pick("StackedCoin").value_or(0);
        _lastFreeGemTime = pick("LastFreeGemTime").value_or(0);
        _lastRandomGemTime = pick("LastRandomGemTime").value_or(0);
        _isStartPackagePurchase = static_cast<int>(pick("isStartPackagePurchase").value_or(0));
        if (auto start = ReadDouble(stored, "BuildStartTime")) {
            _buildStartTime = *start;
            gm_.BuildStartTime = ServerMsToDateTime(*start);
            if (GetBuildRemainingTime) {
                gm_.BuildRemainingTime = GetBuildRemainingTime(*start);
            }
        } else if (auto remaining = ReadDouble(answer, "buildRemainingTime")) {
            gm_.BuildRemainingTime = *remaining;
        }
        if (auto last = ReadDouble(stored, "LastCollectTime")) {
            _lastCollectTime = *last;
            gm_.LastCollectTime = ServerMsToDateTime(*last);
        }
    }

    if (auto access = ReadDouble(answer, "accessTime")) {
        gm_.AccessTime = ServerMsToDateTime(*access);
    } else {
        logWarning(kLog, "onLoginSuccess answer without accessTime; the device time is used");
        if (clock != nullptr) {
            gm_.AccessTime = ServerMsToDateTime(GetNow(*clock));
        }
    }
    if (auto start = ReadRecordValue(answer, "buildStartTime")) {
        gm_.BuildStartTime = ServerMsToDateTime(*start);
    }
    if (auto last = ReadRecordValue(answer, "lastCollectTime")) {
        gm_.LastCollectTime = ServerMsToDateTime(*last);
        _lastCollectTime = *last;
    }

    std::optional<bool> first = ReadBool(answer, "todayFirstLogin");
    if (!first) {
        logWarning(kLog, "onLoginSuccess answer without todayFirstLogin; taken as false");
    }
    TodayFirstMessageValue = first.value_or(false);
    gm_.TodayFirstLogin = *TodayFirstMessageValue;
    if (gm_.TodayFirstLogin) {
        ordered_json daily = ReadDaily(answer);
        MonthRound = ReadInt(daily, "month-round").value_or(0);
        MonthDay = ReadInt(daily, "month-day").value_or(0);
        WeekRound = ReadInt(daily, "week-round").value_or(0);
        WeekDay = ReadInt(daily, "week-day").value_or(0);
        view.PrepareMonthlyAttendance(MonthRound, MonthDay);
        gm_.DailyQuestReset();
        gm_.DailyAdsReset();
    }

    if (auto remaining = ReadDouble(answer, "collectRemainingTime")) {
        gm_.CollectRemainingTime = *remaining;
    }
    if (onRebuildConstructionTimer) {
        onRebuildConstructionTimer(true);
    }
    if (onRebuildCollectTimer) {
        onRebuildCollectTimer();
    }
    loading.AddLoadingGauge(25);
}

void ServerLogin::LoadingEnd() {
    GameView& view = gm_.view();
    stage_ = Stage::Playing;
    if (is_first_access) {
        view.ShowStory();
    }
    if (TodayFirstMessageValue.value_or(false)) {
        view.ShowWeeklyAttendance(WeekRound, WeekDay);
    }
    view.ShowLoadingPanel(false);
    view.ShowPlayScreen(true);
    if (!is_first_access) {
        view.LoadTutorial(gm_.CurrentTutorialNo);
    }
    view.ShowGuide();
}

void ServerLogin::ShowLoadingFailure(Retry retry, const std::string& messageKey) {
    stage_ = Stage::Failed;
    retry_ = retry;
    gm_.view().ShowLoadingFailure(true, messageKey);
}

void ServerLogin::RestartBtnClick() {
    if (stage_ != Stage::Failed) {
        return;
    }
    gm_.view().ShowLoadingFailure(false);
    switch (retry_) {
        case Retry::Login:
            LoginStart();
            break;
        case Retry::UserData:
            if (userDataApplied_) {
                TimeSync();
            } else {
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

// ---------------------------------------------------------------- account link

void ServerLogin::GoogleMergeModalShow() {
    gm_.isModal = true;
    gm_.view().ShowMergeDialog(true);
}

void ServerLogin::GoogleMergeModalClose() {
    gm_.isModal = false;
    gm_.view().ShowMergeDialog(false);
}

void ServerLogin::GoogleLoginMerge() {
    GoogleMergeModalClose();
    GoogleLogin("merge");
}

void ServerLogin::OnMergeLoginSuccess(const std::string& playerId) {
    After(0.1, [this, playerId] {
        is_google_login = false;
        ServerLoginId = playerId;
        gm_.view().SetSettingsId("ID : " + playerId);
        gm_.SetUserData();
        gm_.ItemDataSave();
        gm_.CatDataSave();
        gm_.AchivementSave();
        // An empty attendance text would wipe the linked account's attendance.
        if (!AttendaceJsonString.empty()) {
            gm_.WriteUserData("daily", AttendaceJsonString);
        }
    });
}

void ServerLogin::RelinkGuestAfterFailedMerge(const std::string& reason) {
    // The guest session was dropped for the link; without it nothing could be saved any more.
    backend::BackendClient* client = gm_.services().backend;
    GameView& view = gm_.view();
    if (client == nullptr) {
        return;
    }
    if (client->isLoggedIn()) {
        gm_.ShowErrorModal(view.Localize("error_account_link"));
        return;
    }
    const DeviceFacts& device = gm_.services().device;
    client->loginWithDevice(
        backend::DeviceLogin{TitleId, device.deviceId, device.operatingSystem, device.model, true},
        Guard(alive_,
              [this](const backend::LoginResult& result) {
                  if (PreferenceStore* prefs = gm_.services().prefs) {
                      prefs->SetInt(prefkeys::LoginPlatform, 1);
                      prefs->Save();
                  }
                  ServerLoginId = result.playerId;
                  gm_.view().SetSettingsId("ID : " + result.playerId);
                  // Writes waiting when the session was dropped were given up: send the game again.
                  gm_.SetUserData();
                  gm_.CatDataSave();
                  gm_.AchivementSave();
                  gm_.ShowErrorModal(gm_.view().Localize("error_account_link"));
              }),
        Guard(alive_, [this, reason](const backend::Error& error) {
            logError(kLog, "guest session not restored after a failed link (" + reason +
                               "): " + Describe(error));
            gm_.ShowErrorModal(gm_.view().Localize("error_account_link"));
        }));
}

// ---------------------------------------------------------------- pause and resume

void ServerLogin::OnApplicationPause(bool paused) {
    if (!gm_.firstAccess) {
        gm_.firstAccess = true;  // the report that arrives right after start
        return;
    }
    if (paused) {
        return;
    }
    backend::BackendClient* client = gm_.services().backend;
    if (client != nullptr && client->isLoggedIn()) {
        if (stage_ != Stage::Playing) {
            return;
        }
        client->executeFunction("getTimes",
                                Guard(alive_,
                                      [this](const backend::FunctionResult& result) {
                                          ApplyGetTimes(ordered_json::parse(result.result.dump()));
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
    if (stage_ == Stage::Playing || stage_ == Stage::FetchingUserData ||
        stage_ == Stage::TimeSync) {
        gm_.view().ReloadScene();
    }
}

void ServerLogin::ApplyGetTimes(const ordered_json& answer) {
    if (auto v = ReadDouble(answer, "collectRemainingTime")) {
        gm_.CollectRemainingTime = *v;
    }
    if (auto v = ReadDouble(answer, "buildRemainingTime")) {
        gm_.BuildRemainingTime = *v;
    }
    if (auto v = ReadRecordValue(answer, "buildStartTime")) {
        gm_.BuildStartTime = ServerMsToDateTime(*v);
    }
    if (auto v = ReadRecordValue(answer, "lastCollectTime")) {
        gm_.LastCollectTime = ServerMsToDateTime(*v);
    }
    if (onRebuildConstructionTimer) {
        onRebuildConstructionTimer(false);
    }
    if (onRebuildCollectTimer) {
        onRebuildCollectTimer();
    }
}

// ---------------------------------------------------------------- server functions of play

void ServerLogin::StartBuild(std::function<void()> onAnswered) {
    const Clock* clock = gm_.services().clock;
    if (clock != nullptr) {
        _buildStartTime = RoundHalfEven(GetNow(*clock));
        gm_.BuildStartTime = ServerMsToDateTime(_buildStartTime);
    }
    gm_.SetUserData();
    backend::BackendClient* client = gm_.services().backend;
    if (client == nullptr) {
        return;
    }
    client->executeFunction(
        "startBuild",
        Guard(alive_,
              [this, onAnswered](const backend::FunctionResult& result) {
                  ApplyStartBuild(ordered_json::parse(result.result.dump()));
                  if (onAnswered) {
                      onAnswered();
                  }
              }),
        Guard(alive_, [](const backend::Error& error) {
            logError(kLog, "startBuild failed; the countdown runs on the device's start: " +
                               Describe(error));
        }));
}

void ServerLogin::ApplyStartBuild(const ordered_json& answer) {
    if (auto start = ReadDouble(answer, "buildStartTime")) {
        gm_.BuildStartTime = ServerMsToDateTime(*start);
    } else if (auto record = ReadRecordValue(answer, "buildStartTime")) {
        gm_.BuildStartTime = ServerMsToDateTime(*record);
    }
}

void ServerLogin::CollectCoin() {
    backend::BackendClient* client = gm_.services().backend;
    if (client == nullptr) {
        return;
    }
    client->executeFunction(
        "collectCoin", [](const backend::FunctionResult&) {},
        [](const backend::Error& error) {
            logError(kLog, "collectCoin failed: " + Describe(error));
        });
}

void ServerLogin::ResetBuild(std::function<void()> onArrived, std::function<void()> onFailed) {
    backend::BackendClient* client = gm_.services().backend;
    if (client == nullptr) {
        if (onFailed) {
            onFailed();
        }
        return;
    }
    client->executeFunction("resetBuild",
                            Guard(alive_,
                                  [onArrived](const backend::FunctionResult&) {
                                      if (onArrived) {
                                          onArrived();
                                      }
                                  }),
                            Guard(alive_, [onFailed](const backend::Error& error) {
                                logError(kLog, "resetBuild failed: " + Describe(error));
                                if (onFailed) {
                                    onFailed();
                                }
                            }));
}

}  // namespace catcorp
