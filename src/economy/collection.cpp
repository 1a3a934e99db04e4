// The collection seen from the game's state: the press pays and saves at once, the settlement
// dialog tells how much and for how long, and its close starts the coin counter's count-up.
#include "economy/collection.h"

#include "core/game_manager.h"
#include "core/server_login.h"
#include "platform/log.h"
#include "shell/play_screen.h"

namespace catcorp {

void GameManager::addCoin() {
    // The button is disabled while it cools down; a press that still arrives pays nothing.
    if (CollectCooldownLeft() >= 1) {
        logWarning("salary", "a collection during the cool-down was refused");
        return;
    }
    if (ServerLoginScript != nullptr) {
        ServerLoginScript->StartCollectCoin();
    }
}

void GameManager::ShowCalculateModal(bool is_item) {
    CalculateIsItem = is_item;
    view_->Open(kCalculateModal);
}

void GameManager::CalculateModalClose() {
    view_->Show(kCalculateModal, false);
    InitZero = CoinAmount - StackCoinAmount;
    ShowCoinColelctAnimation();
    events_.emit(CurrencyChanged{});
    // The daily quests count the collection.
    events_.emit(CoinsCollected{StackCoinAmount});
    SetUserData();
}

void GameManager::ShowCoinColelctAnimation() {
    // The panel counts InitZero up to the new balance in fifty steps, then hides itself.
    view_->Show(kCoinCollectPanel, true);
}

void GameManager::HideCollectAnimation() {
    view_->Show(kCoinCollectPanel, false);
}

void GameManager::CoinEndAfterTimeCalculate() {
    if (CollectRemainingTime > 0) {
        CoinTimer = static_cast<float>(CollectRemainingTime);
        LastCollectTime = Now();
    }
    view_->Refresh(PlayScreen::kName);
}

double GameManager::CollectCooldownLeft() const {
    if (CoinTimer <= 1) {
        return 0;
    }
    const double left = CoinTimer - SecondsBetween(LastCollectTime, Now());
    return left > 0 ? left : 0;
}

void GameManager::UIOnOff(bool on) {
    view_->Show(PlayScreen::kName, on);
}

}  // namespace catcorp
