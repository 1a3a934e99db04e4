#include "economy/coin_collect_panel.h"
#include "shell/sound_effect_player.h"

#include "core/game_manager.h"
#include "economy/building_view.h"
#include "economy/coin_collect_effects.h"
#include "platform/engine.h"
#include "platform/log.h"
#include "platform/scene/node.h"
#include "platform/scene/text.h"
#include "shell/coin_status_move.h"
#include "shell/dialog_stack.h"

namespace catcorp {
namespace {

constexpr const char* kLog = "collect";
// Where the grown coin counter stands while it counts, on the canvas from the bottom-left: the
// middle of the screen's width, below the top bar.
constexpr Vec2 kCounterPlace{540, 1617};

}  // namespace

CoinCollectPanel::CoinCollectPanel(PanelContext& context)
    : Panel(context, kName, PanelKind::Layer) {}

CoinCollectPanel::~CoinCollectPanel() {
    MainLoop& loop = ctx_.engine.loop();
    loop.cancel(count_);
    loop.cancel(hold_);
}

void CoinCollectPanel::build(Node& parent) {
    Node& layer = makeLayer(parent);
    effects_ = std::make_unique<CoinCollectEffects>(layer, kCounterPlace);
    // The counter is the top bar's, which the play screen has built already.
    Node* coinText = parent.find("TopBar/CoinText");
    Node* bar = parent.find("TopBar");
    counter_ = coinText != nullptr ? coinText->get<Text>() : nullptr;
    coinStatus_ = bar != nullptr ? bar->get<CoinStatusMove>() : nullptr;
    if (counter_ == nullptr || coinStatus_ == nullptr) {
        logError(kLog, "no top bar coin counter: the collection counts up unseen");
    }
}

void CoinCollectPanel::setShown(bool shown) {
    if (shown) {
        start();
    } else {
        stop();
    }
}

void CoinCollectPanel::start() {
    stop();
    ctx_.gm.SoundEffectPlayer_->CashUpSound();
    root_->setActive(true);
    const GameManager& gm = ctx_.gm;
    // Zoomed in on the floors (or just back from the world map) the coins fly over the floors;
    // zoomed out they spring from the building.
    effects_->play(ctx_.engine.tweens(), gm.CameraCondition == 1 || gm.CameraCondition == 2);
    if (coinStatus_ != nullptr) {
        coinStatus_->MoveStart();
    }
    showCount();
    steps_ = 0;
    // The steps stop by themselves when the screens are taken down under them.
    count_ = ctx_.engine.loop().every(kCountSeconds / kSteps, [this, life = root_->lifeToken()] {
        if (!life.expired()) {
            countStep();
        }
    });
}

void CoinCollectPanel::countStep() {
    GameManager& gm = ctx_.gm;
    gm.InitZero += gm.StackCoinAmount / kSteps;
    showCount();
    if (++steps_ < kSteps) {
        return;
    }
    ctx_.engine.loop().cancel(count_);
    hold_ = ctx_.engine.loop().after(kHoldSeconds, [this, life = root_->lifeToken()] {
        if (life.expired()) {
            return;
        }
        GameManager& game = ctx_.gm;
        game.HideCollectAnimation();
        if (game.CameraCondition == 0) {
            if (auto* building = ctx_.dialogs.get<BuildingView>(BuildingView::kName)) {
                building->SetExteriorShown(true);
            }
        }
    });
}

void CoinCollectPanel::showCount() {
    if (counter_ != nullptr) {
        counter_->setLiteral(ctx_.gm.NumberFormat(ctx_.gm.InitZero));
    }
}

void CoinCollectPanel::stop() {
    MainLoop& loop = ctx_.engine.loop();
    loop.cancel(count_);
    loop.cancel(hold_);
    effects_->stop(ctx_.engine.tweens());
    const bool wasShown = root_->active();
    root_->setActive(false);
    // Back in the bar, where the top bar shows the balance itself again.
    if (wasShown && coinStatus_ != nullptr) {
        coinStatus_->ResetMove();
    }
}

}  // namespace catcorp
