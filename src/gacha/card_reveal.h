#pragma once

// The cards of a reveal as the player turns them, on game time and without a single widget:
// each card goes closed -> turning -> open. A tap turns one card (a premium card takes longer
// and spins once more a while after its tap), the open-all button turns every card still
// closed, and the face changes on the reveal's fixed step. The card panel and the single-card
// dialog each keep one of these and show what it says (card_reveal_view.h).

#include <cstddef>
#include <string>
#include <vector>

namespace catcorp {

// A turn's wait between the tap and the face: a normal or rare card, and a premium card.
inline constexpr double kCardTurnSeconds = 0.54;
inline constexpr double kPremiumTurnSeconds = 2.0;
// A premium card spins this long after its tap.
inline constexpr double kPremiumRotationSeconds = 4.0;
// A premium card's sparkles come this long after its face.
inline constexpr double kPremiumParticleSeconds = 0.3;
// Faces change on this step, as every other fixed-step routine of the game.
inline constexpr double kCardStepSeconds = 0.02;
// The card panel's close button comes this long after the face change that earned it...
inline constexpr double kCloseButtonDelaySeconds = 1.0;
// ...once more than this many cards were turned by taps, or after the open-all turn, which
// counts as that many plus one.
inline constexpr int kTurnsBeforeClose = 6;

enum class CardFace {
    Closed,   // the back is up
    Turning,  // the flip plays, the face is due
    Open,     // the face and its layers show
};

// What a tap set going, for the sound it makes.
enum class CardTurn { None, NormalRare, Premium };

// One card of the reveal (the fields the design names keep their names).
struct RevealCard {
    bool onShow = false;      // a card of this draw lies on the slot
    std::string card_kind;    // "normal", "rare" or "premium": names the face
    int copies = 1;           // the card and its extra copies
    bool isNew = false;       // it brought a cat the company lacked
    bool is_open = false;     // turned (or turning)
    bool loadingGun = false;  // a turn is under way and its face change is due at atGun
    bool is_all = false;      // the pending turn is the open-all turn
    double atGunTime = 0;     // this card's turn delay; 0 before its first turn
    double atGun = 0;
    bool faceShown = false;
    double faceAt = 0;     // when the face showed
    double rotateAt = -1;  // when a tapped premium card spins; -1: it does not
    bool rotated = false;
};

class CardReveal {
  public:
    explicit CardReveal(std::size_t slots);

    // Every card face down and off the table, no turn pending, the open-all button back, the
    // close button away, nothing turned.
    void ResetCards();
    // Lays a card of the draw on `slot`, face down. False for a slot this reveal does not have.
    bool deal(std::size_t slot, std::string kind, int copies, bool isNew);

    // A tap on the slot's card. Nothing when it is open, turning or not on show; otherwise it
    // counts towards the close button and its face comes after its kind's delay.
    CardTurn GachaCardOpen(std::size_t slot);
    // The open-all button, which sits on the card of `pressed`: every card on show still
    // closed starts turning, and all faces come together after the pressed card's own delay
    // (0 before that card was ever tapped: the next step). The open-all button goes away.
    // Returns what the turned cards hold, for the sound; None when the button was gone.
    CardTurn AllGachaCardOpen(std::size_t pressed);
    // One fixed step of game time: due faces change, a tapped premium card spins, the close
    // button comes when its time is up.
    void step();

    double now() const { return static_cast<double>(steps_) * kCardStepSeconds; }
    std::size_t slots() const { return cards_.size(); }
    std::size_t onShow() const;
    const RevealCard& card(std::size_t slot) const { return cards_.at(slot); }
    CardFace face(std::size_t slot) const;
    // The copies badge: on an open card with extra copies; never for a single copy.
    bool copiesShown(std::size_t slot) const;
    // Its count text, "0" for a card without extra copies.
    std::string copiesText(std::size_t slot) const;
    // The NEW badge lies beside the card from the deal on, face down or not, for a cat the
    // company did not have: it tells which cards to look forward to.
    bool newShown(std::size_t slot) const;
    bool particlesShown(std::size_t slot) const;
    bool closeButtonShown() const { return closeShown_; }
    bool openAllShown() const { return openAllShown_; }
    // Cards turned on this reveal since it was last closed (GachaOpenCnt).
    int GachaOpenCnt() const { return openCnt_; }
    bool allOpen() const;

  private:
    void showFace(RevealCard& card);
    void closeButtonLater();

    std::vector<RevealCard> cards_;
    long long steps_ = 0;
    int openCnt_ = 0;
    bool openAllShown_ = true;
    bool closeShown_ = false;
    double closeAt_ = -1;  // -1: the close button is not on its way
};

}  // namespace catcorp
