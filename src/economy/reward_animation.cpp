/*
 * Plays a short pop-up for the reward kind named in GameManager. build makes one hidden picture
 * per entry of kRewardEffects, plus a shared glow. setShown first clears whatever is still
 * running, then picks the matching picture, restarts its tweens and sets a timer that asks
 * GameManager to hide the animation. The pictures, the glow and the timer are reused from one
 * showing to the next, so each showing resets them.
 */
#include "economy/reward_animation.h"
#include "shell/sound_effect_player.h"

#include <string>

#include "core/game_manager.h"
#include "core/ui_kit.h"
#include "economy/tables/reward_effects.h"
#include "platform/engine.h"
#include "platform/log.h"
#include "platform/scene/image.h"
#include "platform/scene/node.h"

namespace catcorp {
namespace {

constexpr Vec2 kPictureSize{300, 300};
constexpr Vec2 kGlowSize{640, 640};

Image& Decoration(Node& node, const std::string& picture) {
    Image& image = ui::Picture(node, picture);
    // Over the whole screen, but never in the way of a tap.
    image.setRaycastTarget(false);
    image.setPreserveAspect(true);
    return image;
}

}  // namespace

RewardAnimation::~RewardAnimation() {
    // The timer's callback captures this panel, so it must not stay queued once the panel is gone.
    ctx_.engine.loop().cancel(hide_);
}

void RewardAnimation::build(Node& parent) {
    Node& layer = makeLayer(parent);
    glow_ = &ui::Place(layer, "Glow", {0.5f, 0.55f}, kGlowSize);
    Decoration(*glow_, "Common/reward-burst");
    for (const RewardEffect& effect : kRewardEffects) {
        Node& node = ui::Place(layer, std::string(effect.kind), {0.5f, 0.55f}, kPictureSize);
        Decoration(node, std::string(effect.picture));
        node.setActive(false);
        // Pushed in table order: effects_[i] belongs to kRewardEffects[i], and setShown relies on
        // that pairing to find the picture.
        effects_.push_back(&node);
    }
}

void RewardAnimation::setShown(bool shown) {
    MainLoop& loop = ctx_.engine.loop();
    Tweener& tweens = ctx_.engine.tweens();
    // The old timer goes first. Otherwise a reward shown 0.5 seconds after another would be hidden
    // 0.2 seconds later by the timer of the first.
    loop.cancel(hide_);
    hideEffects();
    if (!shown) {
        root_->setActive(false);
        return;
    }
    const std::string& kind = ctx_.gm.RewardKind;
    Node* effect = nullptr;
    // Effects and table are walked by the same index, so build must have filled effects_. If a
    // kind stood in the table twice, the later entry would win.
    for (std::size_t i = 0; i < std::size(kRewardEffects); ++i) {
        effect = kRewardEffects[i].kind == kind ? effects_[i] : effect;
    }
    if (effect == nullptr) {
        logError("reward", "no reward animation for the kind \"" + kind + "\"; nothing shown");
        root_->setActive(false);
        return;
    }
    root_->setActive(true);
    effect->setActive(true);
    ctx_.gm.SoundEffectPlayer_->CompanyLevelUpSound();
    // The picture pops, rises a little and fades as the glow turns behind it.
    effect->setScale(0.0f);
    // An earlier run ends with the picture raised by 60 and fully faded, so position and opacity
    // are put back before it plays again.
    effect->setPosition(Vec2{0, 0});
    effect->setAlpha(1.0f);
    // The steps add up to kShowSeconds: 0.2 growing, 0.1 settling, then 0.4 rising and fading
    // together make 0.7. A change to these times needs the constant changed too, or the picture is
    // cut off or lingers.
    tweens.start(std::move(TweenSequence(effect)
                               .scaleTo(1.15f, 0.2, Ease::OutBack)
                               .scaleTo(1.0f, 0.1)
                               .moveTo(Vec2{0, 60}, 0.4, Ease::InQuad)
                               .with(TweenSequence(effect).fadeTo(0.0f, 0.4, Ease::InQuad))));
    glow_->setScale(0.6f);
    glow_->setRotation(0.0f);
    glow_->setAlpha(0.0f);
    // Also 0.7 seconds, 0.2 coming in and 0.5 going out. The turn runs at nearly the same speed in
    // both parts, 30 degrees in 0.2 seconds and then 70 in 0.5, so it looks continuous.
    tweens.start(std::move(TweenSequence(glow_)
                               .fadeTo(1.0f, 0.2)
                               .with(TweenSequence(glow_).scaleTo(1.0f, 0.2))
                               .with(TweenSequence(glow_).rotateTo(30.0f, 0.2, Ease::Linear))
                               .rotateTo(100.0f, 0.5, Ease::Linear)
                               .with(TweenSequence(glow_).fadeTo(0.0f, 0.5, Ease::InQuad))));
    // The life token is tested before the panel's context is touched, so the callback does nothing
    // once the root node is gone.
    hide_ = loop.after(kShowSeconds, [this, life = root_->lifeToken()] {
        if (!life.expired()) {
            ctx_.gm.HideAllRewardAnimation();
        }
    });
}

// Tweens are killed as well as pictures hidden, so none left from the last showing can move a node
// that the next one has just reset.
void RewardAnimation::hideEffects() {
    Tweener& tweens = ctx_.engine.tweens();
    tweens.killAll(*glow_);
    for (Node* effect : effects_) {
        tweens.killAll(*effect);
        effect->setActive(false);
    }
}

}  // namespace catcorp
