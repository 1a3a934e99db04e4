#include "gacha/draw_roster.h"

#include "cats/cat_recruit.h"
#include "core/game_manager.h"

namespace catcorp {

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
