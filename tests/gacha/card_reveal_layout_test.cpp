// The card panel's layouts for the draws the offers make (five, seven, ten cards) and any other
// count a draw might hold: every card, with the NEW badge over its edge, lies apart from the
// others and inside the 9:16 screen between the run badge and the hint.

#include <gtest/gtest.h>

#include <cmath>

#include "gacha/card_reveal_layout.h"

namespace catcorp {
namespace {

struct Box {
    float left, right, bottom, top;
};

// A card's picture and the NEW badge over its top edge, from the screen's middle.
Box boxOf(const CardPlace& p) {
    const float w = kCardSize.x * p.scale / 2.0f;
    const float h = kCardSize.y * p.scale / 2.0f;
    const float badge = 32.0f * p.scale;
    return {p.position.x - w, p.position.x + w, p.position.y - h, p.position.y + h + badge};
}

bool apart(const Box& a, const Box& b) {
    return a.right <= b.left || b.right <= a.left || a.top <= b.bottom || b.top <= a.bottom;
}

TEST(CardRevealLayout, EveryDrawsCardsLieApartBetweenTheRunBadgeAndTheHint) {
    // From the middle of 1080 x 1920: the run badge's foot and the hint's top.
    constexpr float kTop = 1920.0f * (0.87f - 0.5f) - 42.0f;
    constexpr float kBottom = 1920.0f * (0.16f - 0.5f) + 35.0f;
    for (std::size_t count = 2; count <= 10; ++count) {
        SCOPED_TRACE(count);
        const auto places = cardLayout(count);
        ASSERT_EQ(places.size(), count);
        for (std::size_t i = 0; i < count; ++i) {
            const Box a = boxOf(places[i]);
            EXPECT_GE(a.left, -540.0f);
            EXPECT_LE(a.right, 540.0f);
            EXPECT_LE(a.top, kTop) << "card " << i;
            EXPECT_GE(a.bottom, kBottom) << "card " << i;
            for (std::size_t j = i + 1; j < count; ++j) {
                EXPECT_TRUE(apart(a, boxOf(places[j]))) << "cards " << i << " and " << j;
            }
        }
        // Large enough to read a name on: a card at least a fifth of the screen wide.
        EXPECT_GE(kCardSize.x * places[0].scale, 1080.0f / 5.0f);
    }
}

}  // namespace
}  // namespace catcorp
