/*
 * Draws one card of a gacha result and animates it from what CardReveal reports. build must come
 * first, since the other methods use the nodes it makes; deal then dresses those nodes for a card,
 * and slide carries the slot toward target_. sync compares the reveal with shownFace_, shownSpin_
 * and shownSparkles_ and starts an animation only where they differ, so calling it again with the
 * same state replays nothing. faceDown clears the running tweens and those flags, which is how
 * deal and hide make the slot ready for another card.
 */
#include "gacha/card_reveal_view.h"

#include "core/game_manager.h"
#include "shell/sound_effect_player.h"

#include <cmath>
#include <utility>

#include "cats/catalogue.h"
#include "core/ui_kit.h"
#include "gacha/draw_engine.h"
#include "platform/scene/button.h"
#include "platform/scene/image.h"
#include "platform/scene/node.h"
#include "platform/scene/text.h"
#include "platform/tween.h"

namespace catcorp {
namespace {

constexpr const char* kCardBack = "gacha-result/gacha-card-back";
// The flip: the card lifts a little, narrows to an edge while its face is due, and widens
// again with the face on it.
constexpr float kLift = 1.06f;
// The picture is swapped while the card is this narrow: 300 x 0.08 is 24 units across before the
// slot's scale, so the change hardly shows.
constexpr float kEdge = 0.08f;
constexpr double kLiftSeconds = 0.12;
constexpr double kWidenSeconds = 0.22;
// A premium card shakes in its glow for most of its wait, then narrows.
constexpr double kShakeSeconds = 0.17;
// Ten swings of 0.17 seconds take 1.7; with the lift, the 0.01 straightening and the narrowing,
// the shake lasts 0.12 + 1.7 + 0.01 + 0.3 = 2.13 seconds, and showFace cuts off whatever is left
// when the face is due.
constexpr int kShakes = 10;
constexpr float kShakeDegrees = 5.0f;
constexpr double kNarrowSeconds = 0.3;
constexpr double kSpinSeconds = 0.8;
constexpr double kTwinkleSeconds = 0.35;

std::string FaceOf(const std::string& kind) {
    return "gacha-result/gacha-card-" + kind;
}

Image& Layer(Node& parent, const std::string& name, Vec2 anchor, Vec2 size,
             const std::string& resource) {
    // A layer takes no presses, so one lying over the card leaves the tap to the card's Button.
    Image& image = ui::Picture(ui::Place(parent, name, anchor, size), resource);
    image.setRaycastTarget(false);
    return image;
}

}  // namespace

void CardRevealView::build(Node& parent, const std::string& name, std::function<void()> onTap) {
    slot_ = &ui::Place(parent, name, {0.5f, 0.5f}, kCardSize);
    // Siblings made later lie on top, so the backdrop and the glow come before the card and the
    // two badges after it. The badges hang on the slot rather than the card, so they stay still
    // while the card flips and spins.
    backdrop_ =
        &Layer(*slot_, "Backdrop", {0.5f, 0.5f}, {340, 460}, "gacha-result/slot-backdrop").node();
    premiumEffect_ =
        &Layer(*slot_, "PremiumEffect", {0.5f, 0.5f}, {440, 572}, "gacha-result/premium-effect")
             .node();

    card_ = &ui::Place(*slot_, "Card", {0.5f, 0.5f}, kCardSize);
    card_->setTag("Card");
    cardImage_ = &ui::Picture(*card_, kCardBack);
    card_->add<Button>(std::move(onTap)).setTargetGraphic(cardImage_);
    // The face's round window sits in the card's upper half.
    picture_ = &Layer(*card_, "Picture", {0.5f, 0.595f}, {196, 196}, "");
    picture_->setPreserveAspect(true);
    badge_ = &Layer(*card_, "Badge", {0.2f, 0.89f}, {86, 86}, "");
    title_ = &Layer(*card_, "Title", {0.5f, 0.17f}, {290, 84}, "");
    // The name is a child of the title, so switching the title's node hides or shows both.
    name_ = &ui::Label(title_->node(), "Name", {0.5f, 0.55f}, {196, 52}, "", 34);
    name_->setBold(true);
    name_->setWrap(false);
    name_->setAutoSize(18);
    name_->setColor(ui::kPaper);
    particles_ = &ui::Fill(*card_, "Particles");
    const Vec2 sparkles[] = {{0.12f, 0.78f}, {0.9f, 0.62f}, {0.2f, 0.34f}, {0.84f, 0.95f}};
    for (std::size_t i = 0; i < std::size(sparkles); ++i) {
        Layer(*particles_, "Sparkle" + std::to_string(i + 1), sparkles[i], {54, 54},
              "Common/sparkle");
    }

    newBadge_ = &Layer(*slot_, "NewBadge", {0.82f, 0.99f}, {120, 64}, "Common/badge-new").node();
    copiesBadge_ = &ui::Place(*slot_, "CopiesBadge", {0.93f, 0.44f}, {96, 96});
    ui::Picture(*copiesBadge_, "Common/badge-count").setRaycastTarget(false);
    copiesCount_ = &ui::Label(*copiesBadge_, "Count", {0.5f, 0.5f}, {80, 60}, "", 34);
    copiesCount_->setBold(true);
    copiesCount_->setWrap(false);
    copiesCount_->setAutoSize(18);
    copiesCount_->setColor(ui::kPaper);
    slot_->setActive(false);
}

void CardRevealView::deal(const DrawnCard& card, Vec2 rest, CardPlace place, Tweener& tweens) {
    faceDown(tweens);
    kind_ = card.kind;
    picture_->setResource("Cat/face/" + GetProfileImageRoute(card.kind, card.number));
    badge_->setResource("gacha-result/profile-badge(" + card.kind + ")");
    title_->setResource("gacha-result/gacha-title-" + card.kind);
    name_->setKey(CatNaming(card.kind, card.number));
    copiesCount_->setKey("card_copies", {std::to_string(card.copies)});
    slot_->setScale(place.scale);
    slot_->setPosition(rest);
    target_ = place.position;
    slot_->setActive(true);
}

void CardRevealView::hide(Tweener& tweens) {
    faceDown(tweens);
    slot_->setActive(false);
}

void CardRevealView::faceDown(Tweener& tweens) {
    tweens.killAll(*card_);
    tweens.killAll(*premiumEffect_);
    // A twinkle stopped midway would leave its sparkle half faded, so alpha goes back to full
    // along with the kill.
    for (const auto& sparkle : particles_->children()) {
        tweens.killAll(*sparkle);
        sparkle->setAlpha(1.0f);
    }
    card_->setScale(1.0f);
    card_->setRotation(0.0f);
    cardImage_->setResource(kCardBack);
    picture_->node().setActive(false);
    badge_->node().setActive(false);
    title_->node().setActive(false);
    particles_->setActive(false);
    backdrop_->setActive(false);
    premiumEffect_->setActive(false);
    newBadge_->setActive(false);
    copiesBadge_->setActive(false);
    shownFace_ = CardFace::Closed;
    shownSpin_ = false;
    shownSparkles_ = false;
}

void CardRevealView::slide(double seconds) {
    const Vec3 at = slot_->position();
    const float dx = target_.x - at.x;
    const float dy = target_.y - at.y;
    const float left = std::sqrt(dx * dx + dy * dy);
    if (left <= 0.0f) {
        return;
    }
    // Speed times seconds, along the straight line to target_. With a step of 0.02 seconds that is
    // 72 units: a card 700 units away has 52 left after nine steps and lands on the tenth.
    const float move = kCardSlideSpeed * static_cast<float>(seconds);
    // The last step lands on target_ itself instead of overshooting, which atPlace relies on as it
    // compares without tolerance.
    if (move >= left) {
        slot_->setPosition(target_);
        return;
    }
    slot_->setPosition(Vec2{at.x + dx * move / left, at.y + dy * move / left});
}

bool CardRevealView::atPlace() const {
    const Vec3 at = slot_->position();
    return at.x == target_.x && at.y == target_.y;
}

void CardRevealView::sync(const CardReveal& reveal, std::size_t slot, Tweener& tweens) {
    const bool isNew = reveal.newShown(slot);
    if (newBadge_->active() != isNew) {
        newBadge_->setActive(isNew);
    }
    const CardFace face = reveal.face(slot);
    // A jump from Closed straight to Open runs both calls in one sync: showFace kills the turn
    // just started and clears its glow. A return to Closed is only recorded, as the back is put on
    // by faceDown.
    if (face != shownFace_) {
        if (shownFace_ == CardFace::Closed) {
            startTurn(reveal, slot, tweens);
        }
        if (face == CardFace::Open) {
            showFace(reveal, slot, tweens);
        }
        shownFace_ = face;
    }
    // Checked after the face, since showFace kills the card's tweens and would stop a spin begun
    // earlier in the same sync.
    if (reveal.card(slot).rotated && !shownSpin_) {
        shownSpin_ = true;
        spin(tweens);
    }
    if (reveal.particlesShown(slot) && !shownSparkles_) {
        shownSparkles_ = true;
        sparkle(tweens);
    }
}

void CardRevealView::startTurn(const CardReveal& reveal, std::size_t slot, Tweener& tweens) {
    tweens.killAll(*card_);
    const RevealCard& card = reveal.card(slot);
    if (card.card_kind == "premium" && card.atGunTime >= kPremiumTurnSeconds) {
        // Its own tap: the glow comes up behind it, over its neighbours, and it shakes before
        // it turns.
        slot_->setAsLastSibling();
        backdrop_->setActive(true);
        premiumEffect_->setActive(true);
        premiumEffect_->setRotation(0.0f);
        tweens.start(
            TweenSequence(premiumEffect_).rotateTo(180.0f, kPremiumTurnSeconds, Ease::Linear));
        TweenSequence shake(card_);
        shake.scaleTo(kLift, kLiftSeconds);
        // Even swings go to +5 degrees and odd ones to -5, so the tenth ends at -5 and the next
        // step straightens the card before it narrows.
        for (int i = 0; i < kShakes; ++i) {
            shake.rotateTo(i % 2 == 0 ? kShakeDegrees : -kShakeDegrees, kShakeSeconds,
                           Ease::InOutSine);
        }
        shake.rotateTo(0.0f, 0.01).scaleTo(Vec2{kEdge, kLift}, kNarrowSeconds, Ease::InQuad);
        tweens.start(std::move(shake));
        return;
    }
    tweens.start(TweenSequence(card_)
                     .scaleTo(kLift, kLiftSeconds)
                     .scaleTo(Vec2{kEdge, kLift}, kCardTurnSeconds - kLiftSeconds, Ease::InQuad));
}

void CardRevealView::showFace(const CardReveal& reveal, std::size_t slot, Tweener& tweens) {
    tweens.killAll(*card_);
    cardImage_->setResource(FaceOf(kind_));
    picture_->node().setActive(true);
    badge_->node().setActive(true);
    title_->node().setActive(true);
    copiesBadge_->setActive(reveal.copiesShown(slot));
    // The premium clean-up: the glow and the backdrop go with the face.
    tweens.killAll(*premiumEffect_);
    premiumEffect_->setActive(false);
    backdrop_->setActive(false);
    card_->setRotation(0.0f);
    card_->setScale(Vec2{kEdge, 1.0f});
    tweens.start(TweenSequence(card_).scaleTo(1.0f, kWidenSeconds, Ease::OutBack));
}

void CardRevealView::spin(Tweener& tweens) {
    slot_->setAsLastSibling();
    tweens.killAll(*card_);
    // The spin may cut off showFace's widening at whatever width it had reached, so size and angle
    // are set before it starts.
    card_->setScale(1.0f);
    card_->setRotation(0.0f);
    tweens.start(TweenSequence(card_)
                     .rotateTo(360.0f, kSpinSeconds, Ease::OutCubic)
                     .with(TweenSequence(card_).scaleTo(1.12f, kSpinSeconds / 2))
                     .scaleTo(1.0f, kSpinSeconds / 2)
                     .call([card = card_] { card->setRotation(0.0f); }));
}

void CardRevealView::sparkle(Tweener& tweens) {
    particles_->setActive(true);
    double delay = 0;
    for (const auto& sparkle : particles_->children()) {
        sparkle->setAlpha(0.0f);
        tweens.start(TweenSequence(sparkle.get())
                         .wait(delay)
                         .fadeTo(1.0f, kTwinkleSeconds)
                         .fadeTo(0.35f, kTwinkleSeconds)
                         .fadeTo(1.0f, kTwinkleSeconds));
        // Starts are 0.175 seconds apart and a twinkle lasts 1.05, so the four overlap and the
        // last ends after 0.525 + 1.05 = 1.575 seconds.
        delay += kTwinkleSeconds / 2;
    }
}

// faceAtOnce matters for a premium turn only; a turn other than the two tested here plays nothing.
void PlayCardTurnSound(GameManager& gm, CardTurn turn, bool faceAtOnce) {
    if (turn == CardTurn::Premium) {
        if (faceAtOnce) {
            gm.SoundEffectPlayer3->PremiumCardSound2();
        } else {
            gm.SoundEffectPlayer3->PremiumCardSound1();
        }
    } else if (turn == CardTurn::NormalRare) {
        gm.SoundEffectPlayer2->NormalRareCardSound();
    }
}

}  // namespace catcorp
