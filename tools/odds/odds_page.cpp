#include "odds_page.h"

#include <array>
#include <cstdio>
#include <string_view>
#include <vector>

#include "cats/tables/cat_kinds.h"
#include "gacha/draw_engine.h"
#include "gacha/draw_odds.h"
#include "platform/localization.h"

namespace catcorp {
namespace {

struct Column {
    const char* title;
    DrawOdds odds;
};

std::string percent(double p, int places) {
    char text[32];
    std::snprintf(text, sizeof text, "%.*f %%", places, p * 100.0);
    return text;
}

std::vector<Column> columns() {
    const GachaPools starter = buildGachaPools({"normal"}, {1});
    return {
        {"Normal class (7 cards)", classDrawOdds(kNormalClassRates)},
        {"Business class (7 cards)", classDrawOdds(kBusinessClassRates)},
        {"First class (7 cards)", classDrawOdds(kFirstClassRates)},
        {"Scout / free draw (1 card)", singleCardOdds()},
        {"Combined, normal (1 card)*", combinedDrawOdds(starter, 1)},
        {"Combined, business (5 cards)*", combinedDrawOdds(starter, 5)},
        {"Combined, first (10 cards)*", combinedDrawOdds(starter, 10)},
    };
}

}  // namespace

std::string oddsPage(const Localization& names) {
    constexpr std::array<std::string_view, 3> kinds{"normal", "rare", "premium"};
    const std::vector<Column> offers = columns();
    std::string page =
        "# Draw odds\n\n"
        "Written by `tools/odds` from the draw engine's own rolls (`cmake --build build "
        "--target odds`); do not edit by hand. Each figure is the chance that one card of the "
        "draw shows that kind or that cat. The kind weights are summed with their fractions "
        "dropped, so the scout's 54.72 / 35.34 / 4.36 give 58.70 / 37.07 / 4.24 %.\n\n"
        "\\* A combined draw's cards are mostly cats the company already has, so its odds "
        "depend on the cats owned; the columns here are those of a new company (only 백설기). "
        "The odds panel in the game shows the player's own.\n\n"
        "Premium 36, 37, 39 and 40 come only from the seasonal events.\n\n"
        "## By kind\n\n| Draw | Normal | Rare | Premium |\n|---|---:|---:|---:|\n";
    for (const Column& c : offers) {
        page += "| " + std::string(c.title);
        for (double p : c.odds.kind) {
            page += " | " + percent(p, 2);
        }
        page += " |\n";
    }
    page += "\n## By cat\n\n| Cat | 이름 | Name |";
    for (const Column& c : offers) {
        page += " " + std::string(c.title) + " |";
    }
    page += "\n|---|---|---|";
    for (std::size_t i = 0; i < offers.size(); ++i) {
        page += "---:|";
    }
    page += "\n";
    for (std::size_t k = 0; k < kinds.size(); ++k) {
        for (int n = 1; n <= CatKindCount(kinds[k]); ++n) {
            const std::string key =
                "catName_" + std::string(kinds[k]) + "_item" + std::to_string(n);
            page += "| " + std::string(kinds[k]) + " " + std::to_string(n) + " | " +
                    names.text(Language::Korean, key) + " | " + names.text(Language::English, key) +
                    " |";
            for (const Column& c : offers) {
                page += " " + percent(c.odds.cat[k][static_cast<std::size_t>(n - 1)], 3) + " |";
            }
            page += "\n";
        }
    }
    return page;
}

}  // namespace catcorp
