/*
 * Runs the turning of a reveal's cards on a clock that counts fixed steps. deal() fills the slots,
 * a tap or the open-all button marks cards as turning and stores a due time, and step() shows
 * faces, spins and the close button once their time has come. The close button depends on
 * openCnt_, which taps raise and the open-all turn sets to seven. The const methods let a view
 * read this state without changing it.
 */
#include "gacha/card_reveal.h"

#include <algorithm>
#include <utility>

namespace catcorp {
namespace {

// Step times are sums of 0.02 s: a face due at 0.54 s must not wait for the next step.
constexpr double kDueSlack = 1e-9;

bool due(double now, double at) {
    // A tap at step 0 is due at 0.54 s, which is step 27; the product of steps and 0.02 may land a
    // hair below the due time in doubles, and the slack keeps the face on that step.
    return now + kDueSlack >= at;
}

}  // namespace

CardReveal::CardReveal(std::size_t slots) : cards_(slots) {}

void CardReveal::ResetCards() {
    for (RevealCard& card : cards_) {
        card = RevealCard{};
    }
    // steps_ is left running: due times are set relative to now() and the old ones are cleared
    // here, so the clock need not restart.
    openCnt_ = 0;
    openAllShown_ = true;
    closeShown_ = false;
    closeAt_ = -1;
}

bool CardReveal::deal(std::size_t slot, std::string kind, int copies, bool isNew) {
    if (slot >= cards_.size()) {
        return false;
    }
    RevealCard& card = cards_[slot];
    card = RevealCard{};
    card.onShow = true;
    card.card_kind = std::move(kind);
    card.copies = std::max(copies, 1);
    card.isNew = isNew;
    return true;
}

CardTurn CardReveal::GachaCardOpen(std::size_t slot) {
    if (slot >= cards_.size()) {
        return CardTurn::None;
    }
    RevealCard& card = cards_[slot];
    if (!card.onShow || card.is_open) {
        return CardTurn::None;
    }
    // Counted at the tap, not at the face change, so cards still turning already count towards the
    // close button.
    ++openCnt_;
    card.is_all = false;
    const bool premium = card.card_kind == "premium";
    card.atGunTime = premium ? kPremiumTurnSeconds : kCardTurnSeconds;
    if (premium) {
        card.rotateAt = now() + kPremiumRotationSeconds;
    }
    card.loadingGun = true;
    card.is_open = true;
    card.atGun = now() + card.atGunTime;
    return premium ? CardTurn::Premium : CardTurn::NormalRare;
}

CardTurn CardReveal::AllGachaCardOpen(std::size_t pressed) {
    if (!openAllShown_ || pressed >= cards_.size()) {
        return CardTurn::None;
    }
    openAllShown_ = false;
    CardTurn turn = CardTurn::NormalRare;
    for (RevealCard& card : cards_) {
        if (card.onShow && !card.is_open) {
            card.is_open = true;
            if (card.card_kind == "premium") {
                turn = CardTurn::Premium;
            }
        }
    }
    RevealCard& button = cards_[pressed];
    // The pressed card alone carries the timer for the shared turn. Other cards tapped earlier
    // keep their own due times and may show their faces first.
    button.is_all = true;
    button.loadingGun = true;
    button.atGun = now() + button.atGunTime;
    return turn;
}

void CardReveal::step() {
    ++steps_;
    const double t = now();
    for (RevealCard& card : cards_) {
        if (!card.loadingGun || !due(t, card.atGun)) {
            continue;
        }
        card.loadingGun = false;
        if (card.is_all) {
            for (RevealCard& other : cards_) {
                if (other.onShow) {
                    showFace(other);
                }
            }
            // Seven, however many cards were tapped, so the check made when closeAt_ falls due
            // passes.
            openCnt_ = kTurnsBeforeClose + 1;
            closeButtonLater();
        } else {
            showFace(card);
            if (openCnt_ > kTurnsBeforeClose) {
                closeButtonLater();
            }
        }
    }
    for (RevealCard& card : cards_) {
        // rotateAt is set only by a tap on a premium card, so cards turned by open-all alone do
        // not spin. After a tap at 0 s the face is normally due at 2 s and the spin at 4 s.
        if (card.rotateAt >= 0 && !card.rotated && due(t, card.rotateAt)) {
            card.rotated = true;
        }
    }
    if (closeAt_ >= 0 && due(t, closeAt_)) {
        closeAt_ = -1;
        closeShown_ = openCnt_ > kTurnsBeforeClose;
    }
}

void CardReveal::showFace(RevealCard& card) {
    // Cards already open keep their first faceAt; otherwise the open-all turn would restart the
    // wait for their sparkles.
    if (card.faceShown) {
        return;
    }
    card.is_open = true;
    card.faceShown = true;
    card.faceAt = now();
}

void CardReveal::closeButtonLater() {
    // The first face change that earned it sets the time; later ones do not put it off.
    if (closeAt_ < 0 && !closeShown_) {
        closeAt_ = now() + kCloseButtonDelaySeconds;
    }
}

std::size_t CardReveal::onShow() const {
    return static_cast<std::size_t>(
        std::count_if(cards_.begin(), cards_.end(), [](const RevealCard& c) { return c.onShow; }));
}

CardFace CardReveal::face(std::size_t slot) const {
    // at() throws for a slot out of range, whereas deal() and the taps turn one down quietly.
    const RevealCard& card = cards_.at(slot);
    if (card.faceShown) {
        return CardFace::Open;
    }
    return card.is_open ? CardFace::Turning : CardFace::Closed;
}

bool CardReveal::copiesShown(std::size_t slot) const {
    const RevealCard& card = cards_.at(slot);
    return card.onShow && card.faceShown && copiesText(slot) != "0";
}

std::string CardReveal::copiesText(std::size_t slot) const {
    const RevealCard& card = cards_.at(slot);
    return card.copies > 1 ? std::to_string(card.copies) : "0";
}

bool CardReveal::newShown(std::size_t slot) const {
    const RevealCard& card = cards_.at(slot);
    return card.onShow && card.isNew;
}

bool CardReveal::particlesShown(std::size_t slot) const {
    const RevealCard& card = cards_.at(slot);
    return card.faceShown && card.card_kind == "premium" &&
           due(now(), card.faceAt + kPremiumParticleSeconds);
}

bool CardReveal::allOpen() const {
    // Empty slots are passed over, so a table with no cards counts as all open.
    return std::none_of(cards_.begin(), cards_.end(),
                        [](const RevealCard& c) { return c.onShow && !c.faceShown; });
}

}  // namespace catcorp
