// The currency operations every part of the game spends and grants through. A change is
// applied and saved in one step, so that a quit right after can neither replay nor lose it, and
// the top bar hears of it.
#include <cmath>
#include <limits>

#include "core/game_manager.h"
#include "economy/collection.h"
#include "economy/shortage_dialogs.h"
#include "platform/log.h"

namespace catcorp {
namespace {

constexpr const char* kLog = "currency";

bool Amount(double value, const char* what) {
    if (!std::isfinite(value) || value < 0) {
        logError(kLog, std::string(what) + " of " + std::to_string(value) + " refused");
        return false;
    }
    return true;
}

}  // namespace

bool GameManager::UseCoin(double use) {
    if (!Amount(use, "a coin payment")) {
        return false;
    }
    if (use > CoinAmount) {
        ShortAmountCoin("");
        return false;
    }
    CoinAmount -= use;
    SetUserData();
    events_.emit(CurrencyChanged{});
    return true;
}

bool GameManager::UseDia(int use) {
    if (use < 0) {
        logError(kLog, "a diamond payment of " + std::to_string(use) + " refused");
        return false;
    }
    if (DiaAmount < use) {
        ShortAmountDia("");
        return false;
    }
    DiaAmount -= use;
    SetUserData();
    events_.emit(CurrencyChanged{});
    return true;
}

void GameManager::CoinReward(double amount) {
    if (!Amount(amount, "a coin reward")) {
        return;
    }
    CoinAmount += amount;
    SetUserData();
    events_.emit(CurrencyChanged{});
    ShowRewardAnimation("coin");
}

void GameManager::DiaReward(int amount) {
    if (amount < 0) {
        logError(kLog, "a diamond reward of " + std::to_string(amount) + " refused");
        return;
    }
    // A balance at the top of its range stays there rather than wrapping round.
    const long long sum = static_cast<long long>(DiaAmount) + amount;
    DiaAmount = static_cast<int>(std::min<long long>(sum, std::numeric_limits<int>::max()));
    SetUserData();
    events_.emit(CurrencyChanged{});
    ShowRewardAnimation("dia");
}

void GameManager::ShortAmountCoin(const std::string& is_kind) {
    view_->ShowMessage(ShortCoinDialog(is_kind));
}

void GameManager::ShortAmountDia(const std::string& is_kind) {
    view_->ShowMessage(ShortDiaDialog(is_kind));
}

void GameManager::ShowRewardAnimation(const std::string& reward_kind) {
    RewardKind = reward_kind;
    // The panel shows the effect of the kind, and hides itself after its moment.
    view_->Show(kRewardAnimation, true);
}

void GameManager::HideAllRewardAnimation() {
    view_->Show(kRewardAnimation, false);
}

}  // namespace catcorp
