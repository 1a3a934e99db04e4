#include "gacha/card_reveal_layout.h"

#include <algorithm>

namespace catcorp {
namespace {

struct Rows {
    std::size_t count;
    std::vector<std::size_t> rows;  // cards a row, from the top
    float scale;
};

// Room between cards (the badges overhang a card's corner into it).
constexpr float kGapX = 34.0f;
constexpr float kGapY = 40.0f;
// The middle of the cards' area: below the title and the run badge, above the buttons.
constexpr float kAreaMiddleY = 40.0f;

const std::vector<Rows>& rowTable() {
    static const std::vector<Rows> table = {
        {5, {2, 3}, 1.0f},
        {7, {2, 3, 2}, 0.85f},
        {10, {3, 4, 3}, 0.75f},
    };
    return table;
}

Rows rowsOf(std::size_t count) {
    for (const Rows& r : rowTable()) {
        if (r.count == count) {
            return r;
        }
    }
    Rows r{count, {}, 0.72f};
    for (std::size_t left = count; left > 0; left -= std::min<std::size_t>(left, 4)) {
        r.rows.push_back(std::min<std::size_t>(left, 4));
    }
    if (count <= 2) {
        r.scale = 1.2f;
    }
    return r;
}

}  // namespace

std::vector<CardPlace> cardLayout(std::size_t count) {
    const Rows r = rowsOf(count);
    const float w = kCardSize.x * r.scale;
    const float h = kCardSize.y * r.scale;
    const float height = static_cast<float>(r.rows.size()) * h +
                         static_cast<float>(r.rows.size() > 0 ? r.rows.size() - 1 : 0) * kGapY;
    std::vector<CardPlace> places;
    places.reserve(count);
    float y = kAreaMiddleY + height / 2.0f - h / 2.0f;
    for (std::size_t n : r.rows) {
        const float width = static_cast<float>(n) * w + static_cast<float>(n - 1) * kGapX;
        float x = -width / 2.0f + w / 2.0f;
        for (std::size_t i = 0; i < n; ++i) {
            places.push_back({{x, y}, r.scale});
            x += w + kGapX;
        }
        y -= h + kGapY;
    }
    return places;
}

}  // namespace catcorp
