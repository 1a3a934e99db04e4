#pragma once

// One card slot on screen, as the card panel and the single-card dialog show it: the card
// (back or face, tagged "Card"), on it the cat's face, its kind badge, the kind title with the
// name, and a premium card's sparkles; behind it the slot's backdrop and the premium glow;
// beside it the NEW badge and the copies badge. It slides from the deck to its place and shows
// what the reveal's state machine (card_reveal.h) says, animating each change once.

#include <cstddef>
#include <functional>
#include <string>

#include "gacha/card_reveal.h"
#include "gacha/card_reveal_layout.h"

namespace catcorp {

class GameManager;
class Image;
class Node;
class Text;
class Tweener;
struct DrawnCard;

// The sound of a card starting to turn: the premium shimmer that leads up to a face two seconds
// away, or, with `faceAtOnce`, the premium reveal's chord; the normal and rare cards' flick.
void PlayCardTurnSound(GameManager& gm, CardTurn turn, bool faceAtOnce = false);

class CardRevealView {
  public:
    // Builds the slot's nodes under `parent` (a node whose middle is the cards' middle),
    // hidden; a tap on its card calls onTap.
    void build(Node& parent, const std::string& name, std::function<void()> onTap);
    // A card of a draw, face down at `rest`, bound for `place` (ResetMove, then CardMove).
    void deal(const DrawnCard& card, Vec2 rest, CardPlace place, Tweener& tweens);
    // Off the table, face down, its animations stopped.
    void hide(Tweener& tweens);
    // Every fixed step: a step nearer its place, at the slide's speed.
    void slide(double seconds);
    // Shows what the reveal says of `slot`, playing the flip, the face, the spin and the
    // sparkles as they come.
    void sync(const CardReveal& reveal, std::size_t slot, Tweener& tweens);

    Node* node() const { return slot_; }
    Node* card() const { return card_; }
    bool atPlace() const;

  private:
    void startTurn(const CardReveal& reveal, std::size_t slot, Tweener& tweens);
    void showFace(const CardReveal& reveal, std::size_t slot, Tweener& tweens);
    void spin(Tweener& tweens);
    void sparkle(Tweener& tweens);
    void faceDown(Tweener& tweens);

    Node* slot_ = nullptr;
    Node* card_ = nullptr;
    Image* cardImage_ = nullptr;
    Image* picture_ = nullptr;
    Image* badge_ = nullptr;
    Image* title_ = nullptr;
    Text* name_ = nullptr;
    Node* particles_ = nullptr;
    Node* backdrop_ = nullptr;
    Node* premiumEffect_ = nullptr;
    Node* newBadge_ = nullptr;
    Node* copiesBadge_ = nullptr;
    Text* copiesCount_ = nullptr;
    Vec2 target_;
    std::string kind_;
    CardFace shownFace_ = CardFace::Closed;
    bool shownSpin_ = false;
    bool shownSparkles_ = false;
};

}  // namespace catcorp
