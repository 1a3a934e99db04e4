#include "economy/construction.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include "core/game_manager.h"
#include "core/server_login.h"
#include "economy/company_level_dialogs.h"
#include "economy/company_rules.h"
#include "economy/rounding.h"
#include "platform/log.h"
#include "shell/sound_effect_player.h"

namespace catcorp {
namespace {

constexpr const char* kLog = "construction";

// "stage{building}_{floor}" of the level reached: level 2 is stage1_2, level 7 stage2_1.
std::string StageEvent(int level) {
    const int index = level - 1;
    return "stage" + std::to_string(index / kFloorsPerBuilding + 1) + "_" +
           std::to_string(index % kFloorsPerBuilding + 1);
}

}  // namespace

Construction::Construction(GameManager& gm, ServerLogin& login, MainLoop& loop)
    : gm_(gm), login_(login), loop_(loop), alive_(std::make_shared<bool>(true)) {
    // The login may outlive the scene's parts: its hooks go quiet when this goes.
    std::weak_ptr<bool> alive = alive_;
    login_.GetBuildRemainingTime = [this, alive](double startMs) {
        return alive.expired() ? 0.0 : GetBuildRemainingTime(startMs);
    };
    login_.onRebuildConstructionTimer = [this, alive](bool start) {
        if (!alive.expired()) {
            EndAfterTimeCalculate(!start);
        }
    };
}

Construction::~Construction() {
    alive_.reset();
    loop_.cancel(retry_);
}

// ------------------------------------------------------------------------ company level-up

double Construction::CompanyLevelUpPriceCalculate() {
    gm_.CompanyLevelUpMoney = LevelUpPrice(gm_.CompanyLevel);
    return gm_.CompanyLevelUpMoney;
}

bool Construction::posterShown() const {
    return !gm_.isConstrunction && gm_.CompanyLevel < kTopCompanyLevel;
}

Construction::LevelUp Construction::CompanyLevelUp() {
    if (!posterShown()) {
        return LevelUp::NotNow;
    }
    const int level = gm_.CompanyLevel;
    const double price = CompanyLevelUpPriceCalculate();
    if (gm_.CatCount < CatsNeededForLevelUp(level)) {
        gm_.view().ShowMessage(NotEnoughCatsDialog(level, gm_.CatCount));
        gm_.SetUserData();
        return LevelUp::NotEnoughCats;
    }
    if (gm_.CoinAmount < price) {
        gm_.ShortAmountCoin("company");
        gm_.SetUserData();
        return LevelUp::NotEnoughCoins;
    }
    const int next = level + 1;
    gm_.BuildStartTime = gm_.Now();
    countdownStart_ = gm_.BuildStartTime;
    gm_.FloorTimer = static_cast<float>(BuildSecondsOfLevel(next));
    gm_.ReaminFloorSeconds = gm_.FloorTimer;
    gm_.isImmediateComplate = false;
    gm_.SoundEffectPlayer_->CompanyLevelUpSound();
    gm_.UseCoin(price);
    gm_.CompanyLevel = next;
    if (gm_.services().analytics != nullptr) {
        gm_.services().analytics->LogEvent(StageEvent(next));
    }
    gm_.isFloor = false;
    gm_.isConstrunction = true;
    startBuildOnServer();
    gm_.view().Open(kLevelUpSuccessModal);
    if (next == 6) {
        gm_.CameraVerticalScrollDeactive();
        gm_.isWorldMapOpenTutorial = true;
        if (onWorldMapTutorial) {
            onWorldMapTutorial();
        }
    }
    gm_.events().emit(catcorp::CompanyLevelUp{next});
    return LevelUp::Built;
}

void Construction::startBuildOnServer() {
    // The new floor's build supersedes a finish the server has not confirmed: the server keeps
    // one construction, and "startBuild" replaces it.
    loop_.cancel(retry_);
    retry_ = {};
    retrySeconds_ = kFirstRetrySeconds;
    gm_.isResetBuildPending = 0;
    startConfirmed_ = false;
    if (resetInFlight_) {
        // Saved now with the device's start, sent when the finish on its way has come back.
        login_._buildStartTime = RoundHalfEven(gm_.GetNow());
        gm_.SetUserData();
        startBuildWaiting_ = true;
        return;
    }
    sendStartBuild();
}

void Construction::sendStartBuild() {
    startConfirmed_ = false;
    std::weak_ptr<bool> alive = alive_;
    login_.StartBuild([this, alive] {
        if (!alive.expired()) {
            startConfirmed_ = true;
        }
    });
}

// ------------------------------------------------------------------------------- countdown

long long Construction::secondsShown() const {
    if (!gm_.isConstrunction || gm_.isImmediateComplate) {
        return 0;
    }
    return std::max<long long>(0, CountdownSecondsShown(gm_.ReaminFloorSeconds));
}

void Construction::Step() {
    if (gm_.isFloor && !gm_.isImmediateComplate) {
        return;
    }
    if (!gm_.isImmediateComplate) {
        gm_.ReaminFloorSeconds = gm_.FloorTimer - SecondsBetween(countdownStart_, gm_.Now());
        if (CountdownSecondsShown(gm_.ReaminFloorSeconds) >= 1) {
            return;
        }
    }
    completeConstruction();
}

void Construction::completeConstruction() {
    // Seen ending (or paid for): the reward. A countdown overtaken while the game was away
    // ends quietly.
    const bool seen = gm_.isImmediateComplate || CountdownSecondsShown(gm_.ReaminFloorSeconds) == 0;
    gm_.isConstrunction = false;
    gm_.isImmediateComplate = false;
    gm_.isFloor = true;
    gm_.FloorTimer = 0;
    gm_.ReaminFloorSeconds = 0;
    if (seen) {
        gm_.ShowRewardAnimation("construct");
    }
    gm_.events().emit(FloorBuilt{gm_.CompanyLevel});
}

// ------------------------------------------------------------------------- finishing at once

int Construction::ImmediateBuildComplete() {
    gm_.ImmediateNecessaryDia = FinishNowPrice(std::max(0.0, gm_.ReaminFloorSeconds));
    return gm_.ImmediateNecessaryDia;
}

bool Construction::finishUnconfirmed() const {
    return gm_.isResetBuildPending != 0;
}

Construction::Finish Construction::ResetBuild() {
    if (gm_.services().analytics != nullptr) {
        gm_.services().analytics->LogEvent("construction_time");
    }
    // Read the countdown as it stands this moment, not as the last frame left it.
    if (gm_.isConstrunction && !gm_.isImmediateComplate) {
        gm_.ReaminFloorSeconds = gm_.FloorTimer - SecondsBetween(countdownStart_, gm_.Now());
    }
    if (secondsShown() < 1) {
        logInfo(kLog, "finish-now confirmed with no construction left to finish: nothing taken");
        return Finish::NothingToFinish;
    }
    const int price = ImmediateBuildComplete();
    if (gm_.DiaAmount < price) {
        gm_.ShortAmountDia("construction");
        return Finish::NotEnoughDiamonds;
    }
    // Paid and finished on the device in one save: the cleared start keeps a restart from
    // building the floor again, the pending mark keeps "resetBuild" going until it lands.
    gm_.FloorTimer = 0;
    gm_.ReaminFloorSeconds = 0;
    gm_.isImmediateComplate = true;
    login_._buildStartTime = 0;
    gm_.isResetBuildPending = 1;
    gm_.UseDia(price);
    sendResetBuild();
    return Finish::Paid;
}

void Construction::sendResetBuild() {
    if (resetInFlight_ || gm_.isResetBuildPending == 0) {
        return;
    }
    loop_.cancel(retry_);
    retry_ = {};
    resetInFlight_ = true;
    std::weak_ptr<bool> alive = alive_;
    auto settled = [this] {
        resetInFlight_ = false;
        if (startBuildWaiting_) {
            startBuildWaiting_ = false;
            sendStartBuild();
        }
    };
    login_.ResetBuild(
        [this, alive, settled] {
            if (alive.expired()) {
                return;
            }
            retrySeconds_ = kFirstRetrySeconds;
            if (!startBuildWaiting_) {
                gm_.isResetBuildPending = 0;
                gm_.SetUserData();
            }
            settled();
        },
        [this, alive, settled] {
            if (alive.expired()) {
                return;
            }
            const bool superseded = startBuildWaiting_;
            settled();
            if (superseded || gm_.isResetBuildPending == 0) {
                return;
            }
            logWarning(kLog, "resetBuild not confirmed; sent again in " +
                                 std::to_string(static_cast<int>(retrySeconds_)) + " s");
            retry_ = loop_.after(retrySeconds_, [this] {
                retry_ = {};
                sendResetBuild();
            });
            retrySeconds_ = std::min(retrySeconds_ * 2, kLastRetrySeconds);
        });
}

// ------------------------------------------------------------------------- restart and resume

double Construction::GetBuildRemainingTime(double buildStartMs) const {
    const double now = RoundHalfEven(gm_.GetNow());
    const double remaining = static_cast<double>(BuildSecondsOfLevel(gm_.CompanyLevel)) +
                             std::trunc(buildStartMs / 1000) - std::trunc(now / 1000);
    return remaining > 0 ? remaining : 0;
}

void Construction::EndAfterTimeCalculate(bool is_pause) {
    if (gm_.isResetBuildPending != 0) {
        // Paid for: whatever the server still counts, the floor is finished; tell it again.
        sendResetBuild();
        return;
    }
    const double told = gm_.BuildRemainingTime;
    // Read once: a later answer without the key leaves the countdown as it is.
    gm_.BuildRemainingTime = GameManager::kBuildRemainingUnknown;
    if (told < 0) {
        return;
    }
    if (told > 0) {
        gm_.FloorTimer = static_cast<float>(told);
        gm_.BuildStartTime = gm_.Now();
        countdownStart_ = gm_.BuildStartTime;
        gm_.ReaminFloorSeconds = told;
        gm_.isImmediateComplate = false;
        gm_.isFloor = false;
        // A construction runs exactly while its site stands: the scene places it again.
        gm_.isConstrunction = true;
        return;
    }
    if (gm_.isConstrunction) {
        // The device still counts: its own countdown ends the construction, so a server that
        // never heard the level-up cannot hand out the floor early.
        logInfo(kLog, std::string(is_pause ? "resume" : "start") +
                          ": the server reports no construction; the device's countdown goes on");
        return;
    }
    gm_.FloorTimer = 0;
    gm_.isFloor = true;
}

}  // namespace catcorp
