/*
 * Moves small coin, sparkle and glow pictures with tweens to celebrate a collection, using one set
 * for the near view and another for the far view. The constructor makes every picture once and
 * hides it. play() stops what is running, shows one set and starts a tween sequence for each of
 * its pictures; stop() kills the tweens and hides everything again. Places and delays follow from
 * a picture's index and fixed numbers, so each play looks the same.
 */
#include "economy/coin_collect_effects.h"

#include <cmath>
#include <numbers>

#include "core/ui_kit.h"
#include "platform/scene/image.h"
#include "platform/scene/node.h"
#include "platform/tween.h"

namespace catcorp {
namespace {

// Where things stand on the canvas (units from the bottom-left): the collect button, and the
// building as the far view shows it.
constexpr Vec2 kCollectButton{540, 144};
constexpr Vec2 kBuildingMiddle{528, 590};
constexpr Vec2 kBuildingDoor{528, 420};
constexpr Rect kScreenArea{100, 420, 880, 1080};
constexpr Rect kBuildingArea{330, 260, 400, 700};

constexpr Vec2 kCoinSize{76, 76};
constexpr Vec2 kSparkleSize{72, 72};
constexpr Vec2 kGlowSize{900, 900};

// The same scatter every time, so that every collection (and every screenshot) looks alike:
// the fractional steps of the golden ratio spread evenly without repeating.
float Scatter(int index, int salt) {
    // The salt shifts the sequence, so that one piece gets different values for, say, its angle
    // and its distance. Index 1 with salt 1 gives 1.236 + 0.382 = 1.618, and the fraction 0.618 is
    // returned.
    const double v = (index + 1) * 0.6180339887 + salt * 0.3819660113;
    return static_cast<float>(v - std::floor(v));
}

}  // namespace

CoinCollectEffects::CoinCollectEffects(Node& parent, Vec2 counter) : counter_(counter) {
    near_ = &ui::Fill(parent, "Near");
    far_ = &ui::Fill(parent, "Far");
    // The counts fit the 1.7 s for which CoinCollectPanel counts and holds. Pieces start one after
    // another, so the last of 14 shower coins ends at 0.52 + 1.0 + 0.15 = 1.67 s and the last of
    // 10 sparkles at 0.99 + 0.7 = 1.69 s. One more piece in either would run past that time.
    burst_ = make(*near_, "CoinBurst", "Common/icon-coin", 12, kCoinSize);
    shower_ = make(*near_, "CoinShower", "Common/icon-coin", 14, kCoinSize);
    nearSparkles_ = make(*near_, "Sparkles", "Common/sparkle", 10, kSparkleSize);
    glow_ = make(*far_, "Glow", "Common/reward-burst", 1, kGlowSize);
    spring_ = make(*far_, "CoinSpring", "Common/icon-coin", 14, kCoinSize);
    farSparkles_ = make(*far_, "Sparkles", "Common/sparkle", 10, kSparkleSize);
    near_->setActive(false);
    far_->setActive(false);
}

CoinCollectEffects::Effect CoinCollectEffects::make(Node& parent, const std::string& name,
                                                    const std::string& picture, int count,
                                                    Vec2 size) {
    Effect effect{&ui::Fill(parent, name), {}};
    for (int i = 0; i < count; ++i) {
        Node& piece = effect.node->createChild("Piece" + std::to_string(i + 1));
        // Anchored to the bottom-left corner, so setPosition takes the same canvas units as the
        // constants above.
        piece.setAnchor({0, 0});
        piece.setSize(size);
        Image& image = ui::Picture(piece, picture);
        // The pieces fly over buttons and must not catch presses.
        image.setRaycastTarget(false);
        image.setPreserveAspect(true);
        piece.setActive(false);
        effect.pieces.push_back(&piece);
    }
    return effect;
}

void CoinCollectEffects::play(Tweener& tweens, bool nearView) {
    // Comes first because it hides both layers, and because a replay must not leave old tweens
    // pulling at the same pieces.
    stop(tweens);
    near_->setActive(nearView);
    far_->setActive(!nearView);
    if (nearView) {
        coinsToCounter(tweens, burst_, kCollectButton, 320);
        shower(tweens, shower_);
        sparkles(tweens, nearSparkles_, kScreenArea);
    } else {
        glow(tweens, glow_, kBuildingMiddle);
        coinsToCounter(tweens, spring_, kBuildingDoor, 260);
        sparkles(tweens, farSparkles_, kBuildingArea);
    }
}

void CoinCollectEffects::stop(Tweener& tweens) {
    for (const Effect* effect :
         {&burst_, &shower_, &nearSparkles_, &glow_, &spring_, &farSparkles_}) {
        // Pieces whose tweens have ended are faded or shrunk to nothing but still active; this
        // loop switches them off.
        for (Node* piece : effect->pieces) {
            tweens.killAll(*piece);
            piece->setActive(false);
        }
    }
    near_->setActive(false);
    far_->setActive(false);
}

void CoinCollectEffects::coinsToCounter(Tweener& tweens, const Effect& effect, Vec2 from,
                                        float spread) {
    const int count = static_cast<int>(effect.pieces.size());
    for (int i = 0; i < count; ++i) {
        Node& coin = *effect.pieces[static_cast<std::size_t>(i)];
        // A fan opening upwards, then each coin in turn flies to the counter.
        const float angle = std::numbers::pi_v<float> * (0.15f + 0.7f * Scatter(i, 1));
        const float radius = spread * (0.5f + 0.5f * Scatter(i, 2));
        const Vec2 out{from.x + std::cos(angle) * radius, from.y + std::sin(angle) * radius};
        coin.setActive(true);
        coin.setPosition(from);
        coin.setScale(0.2f);
        // An earlier run leaves the coin transparent, so without this reset the next one would not
        // be seen.
        coin.setAlpha(1.0f);
        coin.setRotation(0.0f);
        tweens.start(std::move(TweenSequence(&coin)
                                   .moveTo(out, 0.35, Ease::OutQuad)
                                   .with(TweenSequence(&coin).scaleTo(1.0f, 0.35))
                                   .wait(0.05 * i)
                                   .moveTo(counter_, 0.45, Ease::InQuad)
                                   .with(TweenSequence(&coin).scaleTo(0.6f, 0.45))
                                   .fadeTo(0.0f, 0.08)));
    }
}

void CoinCollectEffects::shower(Tweener& tweens, const Effect& effect) {
    const int count = static_cast<int>(effect.pieces.size());
    for (int i = 0; i < count; ++i) {
        Node& coin = *effect.pieces[static_cast<std::size_t>(i)];
        const float x = kScreenArea.x + kScreenArea.w * Scatter(i, 3);
        // From just below the top bar, so the bar's numbers stay clear.
        const Vec2 top{x, 1700.0f + 60.0f * Scatter(i, 4)};
        // The coin drifts at most 30 units sideways and ends between y 260 and 760.
        const Vec2 bottom{x + 60.0f * (Scatter(i, 5) - 0.5f), 260.0f + 500.0f * Scatter(i, 6)};
        coin.setActive(true);
        coin.setPosition(top);
        coin.setScale(0.7f + 0.4f * Scatter(i, 7));
        coin.setAlpha(1.0f);
        coin.setRotation(0.0f);
        tweens.start(std::move(
            TweenSequence(&coin)
                .wait(0.04 * i)
                .moveTo(bottom, 1.0, Ease::InQuad)
                .with(TweenSequence(&coin).rotateTo(Scatter(i, 8) < 0.5f ? 360.0f : -360.0f, 1.0))
                .fadeTo(0.0f, 0.15)));
    }
}

void CoinCollectEffects::sparkles(Tweener& tweens, const Effect& effect, Rect area) {
    const int count = static_cast<int>(effect.pieces.size());
    for (int i = 0; i < count; ++i) {
        Node& sparkle = *effect.pieces[static_cast<std::size_t>(i)];
        sparkle.setActive(true);
        sparkle.setPosition(
            Vec2{area.x + area.w * Scatter(i, 9), area.y + area.h * Scatter(i, 10)});
        // Starts at nothing, so a sparkle still waiting for its turn is not seen.
        sparkle.setScale(0.0f);
        sparkle.setAlpha(1.0f);
        sparkle.setRotation(0.0f);
        // Twinkles in turn: each grows, turns a little and shrinks away.
        tweens.start(std::move(TweenSequence(&sparkle)
                                   .wait(0.11 * i)
                                   .scaleTo(0.6f + 0.6f * Scatter(i, 11), 0.2, Ease::OutBack)
                                   .rotateTo(45.0f, 0.3, Ease::Linear)
                                   .scaleTo(0.0f, 0.2, Ease::InQuad)));
    }
}

void CoinCollectEffects::glow(Tweener& tweens, const Effect& effect, Vec2 at) {
    Node& glow = *effect.pieces.front();
    glow.setActive(true);
    glow.setPosition(at);
    glow.setScale(0.6f);
    glow.setAlpha(0.0f);
    glow.setRotation(0.0f);
    // Grows from 540 to 900 units while fading in, then makes a quarter turn and fades out, 1.6 s
    // in all.
    tweens.start(std::move(TweenSequence(&glow)
                               .fadeTo(0.9f, 0.3)
                               .with(TweenSequence(&glow).scaleTo(1.0f, 0.3))
                               .rotateTo(90.0f, 1.0, Ease::Linear)
                               .fadeTo(0.0f, 0.3)));
}

}  // namespace catcorp
