#include "gacha/draw_roster.h"

#include <algorithm>
#include <set>

#include "cats/cat_recruit.h"
#include "cats/catalogue.h"
#include "cats/tables/cat_kinds.h"
#include "core/game_manager.h"
#include "platform/log.h"

namespace catcorp {
namespace {

bool inRoster(const GameManager& gm, const std::string& key) {
    for (std::size_t i = 0; i < gm.CatKind.size() && i < gm.CatNumber.size(); ++i) {
        if (OwnedCatKey(gm.CatKind[i], gm.CatNumber[i]) == key) {
            return true;
        }
    }
    return false;
}

// Why a card of the draw could not join as GachaGoGo takes it; empty when every card can. A
// cat the company owns (and the starter, always a duplicate) needs its owner in the roster.
std::string whyNot(const GameManager& gm, const GachaDraw& draw) {
    std::set<std::string> checked;
    for (const DrawnCard& card : draw.cards) {
        const std::string what = card.kind + " " + std::to_string(card.number);
        if (card.number < 1 || card.number > CatKindCount(card.kind)) {
            return "the cat " + what + " is not in the catalogue";
        }
        if (card.copies < 1) {
            return "the card of " + what + " has no copies";
        }
        const std::string key = OwnedCatKey(card.kind, card.number);
        const bool owned = std::find(gm.Inven.begin(), gm.Inven.end(), key) != gm.Inven.end();
        if ((owned || IsStarterCat(card.kind, card.number)) && checked.insert(key).second &&
            !inRoster(gm, key)) {
            return "the owned cat " + key + " is missing from the roster";
        }
    }
    return {};
}

}  // namespace

GachaPools rebuildGachaPools(GameManager& gm) {
    GachaPools pools = buildGachaPools(gm.CatKind, gm.CatNumber);
    gm.HaveNormalCat = pools.HaveNormalCat;
    gm.HaveRareCat = pools.HaveRareCat;
    gm.HavePreCat = pools.HavePreCat;
    gm.NewNormalCat = pools.NewNormalCat;
    gm.NewRareCat = pools.NewRareCat;
    gm.NewPreCat = pools.NewPreCat;
    return pools;
}

bool addDrawnCards(GameManager& gm, GachaDraw& draw, const std::string& today) {
    // All or none: a draw half added could not be paid for fairly, nor refused cleanly.
    if (const std::string why = whyNot(gm, draw); !why.empty()) {
        logError("gacha", "a draw not added: " + why);
        return false;
    }
    bool all = true;
    for (DrawnCard& card : draw.cards) {
        card.rosterIndex = -1;
        card.isNew = false;
        for (int copy = 0; copy < card.copies; ++copy) {
            gm.PickedCatNo = card.number;
            const int index = GachaGoGo(gm, card.kind, today);
            if (index < 0) {
                all = false;
                break;
            }
            if (copy == 0) {
                card.rosterIndex = index;
                card.isNew = !gm.isDuplicate;
            }
        }
    }
    return all;
}

}  // namespace catcorp
