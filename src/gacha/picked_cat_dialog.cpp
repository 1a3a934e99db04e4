/*
 * Plays out the reveal of one drawn card. reveal_ holds the card's state and slot_ is its picture;
 * ShowDraw deals both, and a fixed-step callback registered in build moves them on while the
 * dialog is shown. sync carries the state over to the slot, the close button and the hint, and
 * runs after each change. Closing clears the card first and then lets the tutorial or a run of
 * draws go on. build has to come before ShowDraw, which uses the node pointers it sets.
 */
#include "gacha/picked_cat_dialog.h"

#include <string>

#include "core/game_events.h"
#include "core/game_manager.h"
#include "core/ui_kit.h"
#include "gacha/gacha_card_panel.h"
#include "gacha/gacha_offers.h"
#include "platform/dialog_animation.h"
#include "platform/engine.h"
#include "platform/log.h"
#include "platform/scene/button.h"
#include "platform/scene/image.h"
#include "platform/scene/node.h"
#include "platform/scene/text.h"
#include "shell/dialog_stack.h"
#include "shell/sound_effect_player.h"

namespace catcorp {
namespace {

constexpr Vec2 kBoxSize{860, 1220};
// The one card, drawn large, slides up to the middle of the box from below it.
constexpr CardPlace kPlace{{0.0f, 10.0f}, 1.45f};
constexpr Vec2 kRest{0.0f, -380.0f};

}  // namespace

PickedCatDialog::PickedCatDialog(PanelContext& context)
    : Panel(context, kName, PanelKind::Dialog) {}

PickedCatDialog::~PickedCatDialog() {
    // The callback holds this, so it has to be gone from the loop before the dialog is.
    ctx_.engine.loop().cancel(fixed_);
}

void PickedCatDialog::build(Node& parent) {
    Node& box = makeDialog(parent, kBoxSize);
    Text& title = ui::Label(box, "Title", {0.5f, 0.925f}, {780, 100}, "card_single_title", 56);
    title.setBold(true);
    title.setWrap(false);
    title.setAutoSize(32);
    runBadge_ = &ui::Place(box, "RunBadge", {0.5f, 0.845f}, {420, 76});
    ui::Picture(*runBadge_, "Common/counter-bg").setRaycastTarget(false);
    runBadgeText_ = &ui::Label(*runBadge_, "Label", {0.5f, 0.5f}, {380, 64}, "", 36);
    runBadgeText_->setBold(true);
    runBadgeText_->setWrap(false);
    runBadgeText_->setAutoSize(22);
    runBadge_->setActive(false);

    Node& area = ui::Place(box, "CardArea", {0.5f, 0.5f}, {0, 0});
    slot_.build(area, "Slot1", [this] { GachaCardOpen(); });

    Text& hint = ui::Label(box, "Hint", {0.5f, 0.085f}, {780, 70}, "card_hint", 36);
    hint.setWrap(false);
    hint.setAutoSize(22);
    hint_ = &hint.node();
    close_ = &ui::MakeButton(box, "OneGachaCloseButton", {0.5f, 0.085f}, {470, 140},
                             "Common/btn-bg01", "card_close", [this] { CloseScoutGachaPanel(); })
                  .node();
    close_->setActive(false);
    // Registered once and kept while the dialog is hidden; step returns at once then.
    fixed_ = ctx_.engine.loop().onFixedUpdate([this](double) { step(); });
}

void PickedCatDialog::ShowDraw(const GachaReveal& reveal) {
    // Leaves before anything is touched, so an empty draw changes neither the dialog nor the card
    // in it, and front() below has a card to return.
    if (reveal.draw.cards.empty()) {
        logError("gacha", "a one-card draw without its card cannot be shown");
        return;
    }
    if (reveal.draw.cards.size() > 1) {
        logWarning("gacha", "the single-card dialog shows the first of " +
                                std::to_string(reveal.draw.cards.size()) + " cards");
    }
    const DrawnCard& card = reveal.draw.cards.front();
    // A draw can arrive while the last card is still up, so its state is cleared before the new
    // card is dealt into the same place 0.
    reveal_.ResetCards();
    reveal_.deal(0, card.kind, card.copies, card.isNew);
    slot_.deal(card, kRest, kPlace, ctx_.engine.tweens());
    runBadge_->setActive(reveal.runBadge > 0);
    if (reveal.runBadge > 0) {
        runBadgeText_->setKey("card_run_badge",
                              {std::to_string(reveal.runBadge), std::to_string(runLength(reveal))});
    }
    ctx_.gm.SoundEffectPlayer2->GachaDrumSound();
    // Read before show, which would make it true in any case. The opening pop plays just when the
    // dialog was hidden; a further draw in an open dialog only deals its card.
    const bool wasShown = shown();
    ctx_.dialogs.show(kName);
    if (!wasShown && box_ != nullptr) {
        popOpen(ctx_.engine.tweens(), *box_);
    }
    // Takes away the last card's close button at once instead of at the next fixed step.
    sync();
}

void PickedCatDialog::GachaCardOpen() {
    PlayCardTurnSound(ctx_.gm, reveal_.GachaCardOpen(0));
    sync();
}

void PickedCatDialog::CloseScoutGachaPanel() {
    // A second press after closing would otherwise emit the event and continue the run twice.
    if (!shown()) {
        return;
    }
    ctx_.dialogs.close(kName);
    // The card is cleared before ContinueRuns below, which can lead to the next ShowDraw; clearing
    // afterwards could wipe the card just dealt.
    reveal_.ResetCards();
    slot_.hide(ctx_.engine.tweens());
    runBadge_->setActive(false);
    sync();
    ctx_.gm.events().emit(CurrencyChanged{});
    GachaOffers& offers = ctx_.gm.gacha();
    // The hook is tested first because it is empty until the tutorial sets it, and calling an
    // empty std::function throws.
    if (NextMainTutorial && offers.tutorial()) {
        NextMainTutorial();
    }
    // Only a normal-class run of a hundred shows its draws here; the other runs go on when
    // the card panel closes, so this close must not draw for them.
    if (ctx_.gm.ConsecutiveNormalCombinedGachaCount > 0) {
        offers.ContinueRuns();
    }
}

bool PickedCatDialog::back() {
    if (!shown()) {
        return false;
    }
    // The close button's state, kept by sync, tells whether the face is out. The key counts as
    // used whenever the dialog is shown, even if the turn has no effect.
    if (close_->active()) {
        CloseScoutGachaPanel();
    } else {
        GachaCardOpen();
    }
    return true;
}

void PickedCatDialog::step() {
    if (!shown()) {
        return;
    }
    reveal_.step();
    // Moves by the fixed card step, not by the time the loop passes in, so the slide keeps pace
    // with reveal_.step().
    slot_.slide(kCardStepSeconds);
    sync();
}

void PickedCatDialog::sync() {
    if (reveal_.card(0).onShow) {
        slot_.sync(reveal_, 0, ctx_.engine.tweens());
    }
    // The close button comes with the face.
    const bool open = reveal_.face(0) == CardFace::Open;
    close_->setActive(open);
    // Hint and close button share one spot; the face being open or not keeps them from showing
    // together.
    hint_->setActive(!open && reveal_.card(0).onShow);
}

}  // namespace catcorp
