// The answers of the server functions: the time sync at login, the timers at resume, and the
// construction and collection calls of play.
#include "core/backend_callbacks.h"
#include "core/game_events.h"
#include "core/game_manager.h"
#include "core/maintenance_dialog.h"
#include "core/preference_keys.h"
#include "core/server_login.h"
#include "core/server_time.h"
#include "core/update_dialog.h"
#include "economy/rounding.h"
#include "platform/backend_client.h"
#include "platform/clock.h"
#include "platform/log.h"

namespace catcorp {

using detail::Describe;
using detail::Guard;
using detail::SessionLost;

namespace {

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
    // Both forms read alike: an object with "Value" 5000, or a string holding that object's JSON,
    // gives 5000. The value itself may also be a numeric string.
    if (it->is_object()) {
        return ReadDouble(*it, "Value");
    }
    if (it->is_string()) {
        // With exceptions off, broken text yields a discarded value, which is not an object and so
        // gives no value.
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
    // Absent, null or unreadable data ends as an empty object, so the caller's field reads fall to
    // their zero defaults.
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

// Applies the login answer in a fixed order: version, maintenance, clock, saved values, the day's
// first login, then the timers. The first two can end it early, and then the loading gauge does
// not get this stage's 25.
void ServerLogin::ApplyOnLoginSuccess(const ordered_json& answer) {
    GameView& view = gm_.view();
    // Any difference stops the login, whether the server's number is higher or lower. With code 31
    // against a GameVersion of 30 the dialog gets "1.1.31" and "1.1.30". An answer without a code
    // passes.
    if (auto code = ReadInt(answer, "versionCode"); code && *code != GameVersion) {
        stage_ = Stage::UpdateNeeded;
        view.ShowMessage(UpdateDialog(*this, "1.1." + std::to_string(*code),
                                      "1.1." + std::to_string(GameVersion)));
        return;
    }
    // Only a readable 0 means maintenance; a missing status lets the login go on.
    if (auto status = ReadInt(answer, "serverStatus"); status && *status == 0) {
        stage_ = Stage::Maintenance;
        std::string endText;
        if (auto end = ReadDouble(answer, "maintenanceCompleteTime")) {
            endText = FormatDateTime(ServerMsToDateTime(*end));
        }
        view.ShowMessage(MaintenanceDialog(*this, endText));
        return;
    }

    // The server's time is the game's time of record from here on.
    if (auto access = ReadDouble(answer, "accessTime")) {
        // This comes before the saved values because their fallback below asks GetNow for the
        // current time.
        gm_.SyncTime(*access);
    }
    // These fields are filled only when a saved game was loaded. For each one the save wins over
    // the answer, and the default applies when neither has a readable value.
    if (!gm_.LoadAllDataJsonStr.empty()) {
        const ordered_json& stored = gm_.LoadedAllDataRecord;
        auto pick = [&](const char* key) -> std::optional<double> {
            if (auto v = ReadDouble(stored, key)) {
                return v;
            }
            return ReadDouble(answer, key);
        };
        // Without a stored time the stacking is dated to now, while the other fields fall back to
        // zero.
        _lastStackTime = pick("LastStackTime").value_or(gm_.GetNow());
        _stackTotalTime = pick("StackTotalTime").value_or(0);
        _stackedCoin = pick("StackedCoin").value_or(0);
        _lastFreeGemTime = pick("LastFreeGemTime").value_or(0);
        _lastRandomGemTime = pick("LastRandomGemTime").value_or(0);
        _isStartPackagePurchase = static_cast<int>(pick("isStartPackagePurchase").value_or(0));
        // Nothing said of the construction is not a zero: the construction keeps its own.
        gm_.BuildRemainingTime = GameManager::kBuildRemainingUnknown;
        // A saved start takes precedence, and the time left is worked out from it. The answer's
        // own remaining time is read only when the save has no start; if neither helps, the value
        // stays unknown.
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
        gm_.AccessTime = gm_.Now();
    }
    // These two records are read after the save, so a start or collection time in the answer
    // replaces the one just taken from there.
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
        // The rounds and days must be set before DayChanged is emitted, since its listeners may
        // read them. The daily resets also run first, so listeners meet the new day's state.
        MonthRound = ReadInt(daily, "month-round").value_or(0);
        MonthDay = ReadInt(daily, "month-day").value_or(0);
        WeekRound = ReadInt(daily, "week-round").value_or(0);
        WeekDay = ReadInt(daily, "week-day").value_or(0);
        gm_.DailyQuestReset();
        gm_.DailyAdsReset();
        // The attendance reads its rounds and days from here.
        gm_.events().emit(DayChanged{});
    }
    // Today's reset is settled by the login either way: the day's own check starts from here.
    gm_.MarkDailyReset();

    // An answer without this key leaves the current collection countdown alone.
    if (auto remaining = ReadDouble(answer, "collectRemainingTime")) {
        gm_.CollectRemainingTime = *remaining;
    }
    // The timers are rebuilt last, once the times they may depend on are in place. The flag is
    // true at login and false when ApplyGetTimes rebuilds them.
    if (onRebuildConstructionTimer) {
        onRebuildConstructionTimer(true);
    }
    if (onRebuildCollectTimer) {
        onRebuildCollectTimer();
    }
    loading.AddLoadingGauge(25);
}

// Takes over the server's clock first, then the times, then rebuilds both timers. Unlike the login
// it checks neither version nor maintenance and leaves the daily state and the loading gauge
// alone.
void ServerLogin::ApplyGetTimes(const ordered_json& answer) {
    if (auto access = ReadDouble(answer, "accessTime")) {
        gm_.SyncTime(*access);
    }
    if (auto v = ReadDouble(answer, "collectRemainingTime")) {
        gm_.CollectRemainingTime = *v;
    }
    // An answer without the key leaves the running countdown as it is; it never brings back
    // what an older answer said.
    gm_.BuildRemainingTime =
        ReadDouble(answer, "buildRemainingTime").value_or(GameManager::kBuildRemainingUnknown);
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
    // Rounded to a whole millisecond, with ties going to the even one: 1500.5 becomes 1500 and
    // 1501.5 becomes 1502.
    _buildStartTime = RoundHalfEven(gm_.GetNow());
    gm_.BuildStartTime = ServerMsToDateTime(_buildStartTime);
    // The device's start is set and passed on for saving before the server is asked, so the
    // construction has a start even with no backend or after a failed call.
    gm_.SetUserData();
    backend::BackendClient* client = gm_.services().backend;
    if (client == nullptr) {
        return;
    }
    SendStartBuild(std::move(onAnswered), 0);
}

void ServerLogin::SendStartBuild(std::function<void()> onAnswered, int waited) {
    // Fetched anew on each round, because this method calls itself again after every wait.
    backend::BackendClient* client = gm_.services().backend;
    if (client == nullptr) {
        return;
    }
    // The server reads the construction's length from the saved company level: the call waits
    // for the save of the level-up to land (a save that cannot land is not waited for long).
    if (client->pendingWrites() > 0 && waited < kStartBuildWaitSteps) {
        // Each round waits one step and counts it, so after kStartBuildWaitSteps rounds the call
        // goes out even with writes still pending. The callback is copied into the timer to
        // survive until then.
        After(kStartBuildWaitStepSeconds,
              [this, onAnswered, waited] { SendStartBuild(onAnswered, waited + 1); });
        return;
    }
    if (waited >= kStartBuildWaitSteps) {
        logWarning(kLog,
                   "startBuild sent before the level-up's save landed; the server may "
                   "count another length");
    }
    client->executeFunction(
        "startBuild",
        Guard(alive_,
              [this, onAnswered](const backend::FunctionResult& result) {
                  // The result goes through text to become the ordered_json that the field readers
                  // take.
                  ApplyStartBuild(ordered_json::parse(result.result.dump()));
                  // The server's start is stored before the callback runs, so the callback sees
                  // the corrected time.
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
    // The start may come as a plain number or as a record with a "Value". ReadDouble gives nothing
    // for an object, which leads to the second form; if neither reads, the device's start stays.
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
        // Having no backend counts as a failure, and onFailed then runs at once, before ResetBuild
        // returns. Callers must be ready for that.
        if (onFailed) {
            onFailed();
        }
        return;
    }
    client->executeFunction("resetBuild",
                            Guard(alive_,
                                  [onArrived](const backend::FunctionResult&) {
                                      // The answer's content is not used: its arrival alone is the
                                      // success, and no construction time is changed here.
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
