/*
 * Shows a draw of several cards face down and lets the player turn them one by one or all
 * together. reveal_ holds the state of the reveal and slots_ draws it, both under the same slot
 * index; taps and the fixed step change reveal_, and sync() then brings the slots, buttons and
 * hint in line. build() must run before a draw is revealed, since it hooks the panel to the
 * offers. Closing clears the cards and then lets the offers go on with their runs.
 */
#include "gacha/gacha_card_panel.h"

#include <string>

#include "core/game_events.h"
#include "core/game_manager.h"
#include "core/ui_kit.h"
#include "gacha/card_reveal_layout.h"
#include "gacha/gacha_offers.h"
#include "gacha/picked_cat_dialog.h"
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

constexpr const char* kLog = "gacha";
constexpr int kTenRun = 10;
constexpr int kHundredRun = 100;
// The two buttons share the bottom row; one alone stands in its middle.
constexpr Vec2 kButtonSize{470, 150};
constexpr float kButtonRowY = 0.075f;
// Half the distance between the two centres: 500 apart, buttons 470 wide leave a gap of 30.
constexpr float kBesideX = 250.0f;

void PlaceButton(Node& button, float x) {
    button.setPosition(Vec2{x, 0.0f});
}

}  // namespace

// The run's length is told from the card count alone: seven cards, as in a class draw, mean a run
// of ten, and any other count a run of a hundred.
int runLength(const GachaReveal& reveal) {
    return reveal.draw.cards.size() == static_cast<std::size_t>(kClassDrawCards) ? kTenRun
                                                                                 : kHundredRun;
}

GachaCardPanel::GachaCardPanel(PanelContext& context) : Panel(context, kName, PanelKind::Dialog) {}

GachaCardPanel::~GachaCardPanel() {
    // The fixed step captures this, so it has to stop before the panel goes.
    ctx_.engine.loop().cancel(fixed_);
}

void GachaCardPanel::build(Node& parent) {
    Node& panel = makeLayer(parent);
    ui::Picture(ui::Fill(panel, "Dim"), "Common/dim");
    ui::Background(panel, "gacha-result/card-panel-bg");

    Text& title = ui::Label(panel, "Title", {0.5f, 0.935f}, {900, 110}, "card_title", 64);
    title.setBold(true);
    title.setWrap(false);
    title.setAutoSize(36);
    ui::PinToSafeArea(title.node(), {0.5f, 0.935f});
    runBadge_ = &ui::Place(panel, "RunBadge", {0.5f, 0.87f}, {460, 84});
    ui::Picture(*runBadge_, "Common/counter-bg").setRaycastTarget(false);
    runBadgeText_ = &ui::Label(*runBadge_, "Label", {0.5f, 0.5f}, {420, 70}, "", 40);
    runBadgeText_->setBold(true);
    runBadgeText_->setWrap(false);
    runBadgeText_->setAutoSize(24);
    ui::PinToSafeArea(*runBadge_, {0.5f, 0.87f});

    Node& cards = ui::Fill(panel, "Cards");
    for (std::size_t i = 0; i < kSlots; ++i) {
        // The index is captured by value, so each slot reports its own number; the node names
        // count from 1, the indices from 0.
        slots_[i].build(cards, "Slot" + std::to_string(i + 1), [this, i] { GachaCardOpen(i); });
    }

    Text& hint = ui::Label(panel, "Hint", {0.5f, 0.16f}, {900, 70}, "card_hint", 38);
    hint.setWrap(false);
    hint.setAutoSize(24);
    hint_ = &hint.node();
    hintText_ = &hint;
    ui::PinToSafeArea(*hint_, {0.5f, 0.16f});
    // The buttons keep their distance from the bottom of the safe area, side by side while
    // both show.
    openAll_ = &ui::MakeButton(panel, "OpenAllBtn", {0.5f, kButtonRowY}, kButtonSize,
                               "Common/btn-bg02", "card_open_all", [this] { AllGachaCardOpen(); })
                    .node();
    close_ = &ui::MakeButton(panel, "CloseBtn", {0.5f, kButtonRowY}, kButtonSize, "Common/btn-bg01",
                             "card_close", [this] { CloseGachaPanel(); })
                  .node();
    ui::PinToSafeArea(*openAll_, {0.5f, kButtonRowY});
    ui::PinToSafeArea(*close_, {0.5f, kButtonRowY});

    fixed_ = ctx_.engine.loop().onFixedUpdate([this](double) { step(); });
    // One hook takes every draw: the one-card draws belong to the single-card dialog.
    ctx_.gm.gacha().onReveal = [this](const GachaReveal& reveal) {
        if (!reveal.draw.single) {
            ShowDraw(reveal);
            return;
        }
        if (auto* dialog = ctx_.dialogs.get<PickedCatDialog>(PickedCatDialog::kName)) {
            dialog->ShowDraw(reveal);
        } else {
            logError(kLog, "no single-card dialog to show a one-card draw");
        }
    };
}

void GachaCardPanel::ShowDraw(const GachaReveal& reveal) {
    const std::size_t count = reveal.draw.cards.size();
    // Refused before anything is reset, so a draw that does not fit leaves the panel as it was.
    if (count == 0 || count > kSlots) {
        logError(kLog, "a draw of " + std::to_string(count) + " cards cannot be shown on the " +
                           std::to_string(kSlots) + " slots of the card panel");
        return;
    }
    Tweener& tweens = ctx_.engine.tweens();
    // State and views are cleared together; a slot left over from a larger draw would otherwise
    // stay visible.
    reveal_.ResetCards();
    for (CardRevealView& slot : slots_) {
        slot.hide(tweens);
    }
    const std::vector<CardPlace> places = cardLayout(count);
    // A card lies on the slot its draw gave it; the slots in use are laid out together.
    for (const DrawnCard& card : reveal.draw.cards) {
        const auto slot = static_cast<std::size_t>(card.slot);
        // The limit is count rather than kSlots because the places were laid out for count cards.
        // A slot that is already on show means two cards were given the same one; the first keeps
        // it.
        if (card.slot < 0 || slot >= count || reveal_.card(slot).onShow) {
            logError(kLog, "a card of the draw has no free slot (" + std::to_string(card.slot) +
                               "); it is in the roster but not on show");
            continue;
        }
        reveal_.deal(slot, card.kind, card.copies, card.isNew);
        slots_[slot].deal(card, kCardDeck, places[slot], tweens);
    }
    runBadge_->setActive(reveal.runBadge > 0);
    if (reveal.runBadge > 0) {
        runBadgeText_->setKey("card_run_badge",
                              {std::to_string(reveal.runBadge), std::to_string(runLength(reveal))});
    }
    ctx_.gm.SoundEffectPlayer2->GachaDrumSound();
    ctx_.dialogs.show(kName);
    // Sets the buttons and the hint for the new cards at once, without waiting for the next fixed
    // step.
    sync();
}

void GachaCardPanel::GachaCardOpen(std::size_t slot) {
    PlayCardTurnSound(ctx_.gm, reveal_.GachaCardOpen(slot));
    sync();
}

void GachaCardPanel::AllGachaCardOpen() {
    ctx_.dialogs.BtnClickBlock();
    // Kept in a variable so that the cards are turned before atGunTime is read below; within a
    // single call the order of the arguments would not be fixed.
    const CardTurn turn = reveal_.AllGachaCardOpen(kOpenAllSlot);
    // Faces that come at once get the premium card's reveal chord straight away.
    PlayCardTurnSound(ctx_.gm, turn, reveal_.card(kOpenAllSlot).atGunTime < kPremiumTurnSeconds);
    sync();
}

void GachaCardPanel::CloseGachaPanel() {
    // A second close does nothing, so the tutorial and the runs are not moved on twice by one
    // draw.
    if (!shown()) {
        return;
    }
    // The close sound and the input block come with the dialog stack's close.
    ctx_.dialogs.close(kName);
    reveal_.ResetCards();
    Tweener& tweens = ctx_.engine.tweens();
    for (CardRevealView& slot : slots_) {
        slot.hide(tweens);
    }
    runBadge_->setActive(false);
    sync();
    // The store's ticket buttons read the tickets again.
    ctx_.gm.events().emit(CurrencyChanged{});
    GachaOffers& offers = ctx_.gm.gacha();
    if (NextMainTutorial && offers.tutorial()) {
        NextMainTutorial();
    }
    // Comes last, when the old cards are gone: if this call reveals the next draw, it arrives on a
    // cleared panel, and no cleanup follows that would hide its cards.
    offers.ContinueRuns();
}

bool GachaCardPanel::back() {
    if (!shown()) {
        return false;
    }
    // Close goes before open-all when both buttons show. With neither there the press is still
    // taken, so going back cannot skip the reveal or reach what lies behind the panel.
    if (reveal_.closeButtonShown()) {
        CloseGachaPanel();
    } else if (reveal_.openAllShown()) {
        AllGachaCardOpen();
    }
    return true;
}

// Time stands still for the reveal while the panel is hidden. The state moves first, then the
// sliding cards, and sync() shows the result of both.
void GachaCardPanel::step() {
    if (!shown()) {
        return;
    }
    reveal_.step();
    for (CardRevealView& slot : slots_) {
        if (slot.node()->active()) {
            slot.slide(kCardStepSeconds);
        }
    }
    sync();
}

// Works everything out from reveal_, so it can be called after any change and as often as needed.
void GachaCardPanel::sync() {
    Tweener& tweens = ctx_.engine.tweens();
    for (std::size_t i = 0; i < kSlots; ++i) {
        if (reveal_.card(i).onShow) {
            slots_[i].sync(reveal_, i, tweens);
        }
    }
    const bool close = reveal_.closeButtonShown();
    // With every card turned and the close button there, nothing is left to open.
    const bool openAll = reveal_.openAllShown() && !(close && reveal_.allOpen());
    // Alone, a button stands at 0; together, open-all goes to -250 and close to 250. Each position
    // depends on whether the other one shows, so both flags are settled first.
    openAll_->setActive(openAll);
    close_->setActive(close);
    PlaceButton(*openAll_, close ? -kBesideX : 0.0f);
    PlaceButton(*close_, openAll ? kBesideX : 0.0f);
    // Every card turned by taps, and too few of them for the close button (a five-card draw):
    // the hint points at open-all, which finishes the reveal.
    const bool finish = reveal_.allOpen() && openAll && reveal_.GachaOpenCnt() <= kTurnsBeforeClose;
    // The text is set only when the hint changes, since sync() runs on every fixed step while the
    // panel is up.
    if (finish != finishHint_) {
        finishHint_ = finish;
        hintText_->setKey(finish ? "card_hint_finish" : "card_hint");
    }
    // The hint goes once all the cards are turned, unless open-all is still needed to finish.
    hint_->setActive(!reveal_.allOpen() || finish);
}

}  // namespace catcorp
