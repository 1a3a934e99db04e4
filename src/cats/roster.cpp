/*
 * Keeps the parallel lists and the whole records of the owned cats equal through the changes made
 * here. ForEachList pairs each list with its record field, and the operations hand it a small
 * function that clears, appends, writes, reads or compares. Update and At refuse to work when
 * InStep finds that the two copies disagree.
 */
#include "cats/roster.h"

#include "core/game_manager.h"

namespace catcorp::roster {
namespace {

// Each parallel list beside the record field it mirrors. The lists, their clearing and their
// comparison all come from here; CatKindKr (a display label with no record field) is handled
// on its own.
template <class G, class F>
void ForEachList(G& g, F&& f) {
    // A field left out of this table would be neither mirrored nor compared.
    f(g.CatId, &CatData::CatId);
    f(g.CatKind, &CatData::CatKind);
    f(g.CatNumber, &CatData::CatNumber);
    f(g.CatLevel, &CatData::CatLevel);
    f(g.CatFloor, &CatData::CatFloor);
    f(g.CatPosition, &CatData::CatPosition);
    f(g.CatIsLocate, &CatData::CatIsLocate);
    f(g.CatLevelGauge, &CatData::CatLevelGauge);
    f(g.CatRelation, &CatData::CatRelation);
    f(g.CatItem, &CatData::CatItem);
}

}  // namespace

std::size_t Count(const GameManager& game) {
    return game.catData.size();
}

void Clear(GameManager& game) {
    ForEachList(game, [](auto& list, auto) { list.clear(); });
    game.CatKindKr.clear();
    game.catData.clear();
    game.Inven.clear();
}

// The new cat's index is the Count from before the call. Inven is not touched here.
void Append(GameManager& game, const CatData& cat, const std::string& label) {
    ForEachList(game, [&](auto& list, auto field) { list.push_back(cat.*field); });
    game.CatKindKr.push_back(label);
    game.catData.push_back(cat);
}

bool Update(GameManager& game, std::size_t index, const CatData& cat) {
    // InStep also protects list[index] from a list shorter than the records. It compares the whole
    // roster on each call.
    if (index >= game.catData.size() || !InStep(game)) {
        return false;
    }
    ForEachList(game, [&](auto& list, auto field) { list[index] = cat.*field; });
    game.catData[index] = cat;
    return true;
}

std::optional<CatData> At(const GameManager& game, std::size_t index) {
    if (index >= game.catData.size() || !InStep(game)) {
        return std::nullopt;
    }
    CatData cat;
    ForEachList(game, [&](const auto& list, auto field) { cat.*field = list[index]; });
    return cat;
}

void Replace(GameManager& game, const std::vector<CatData>& cats) {
    // cats must not be game.catData itself, since this would empty it before the loop.
    Clear(game);
    for (const CatData& cat : cats) {
        // The inventory entry uses a hyphen, as in "rare-12", unlike the "rare_12" keys of the
        // cat's page.
        game.Inven.push_back(cat.CatKind + "-" + std::to_string(cat.CatNumber));
        Append(game, cat, kSavedLabel);
    }
}

bool InStep(const GameManager& game) {
    const std::size_t n = game.catData.size();
    // Labels have no record field, so only their number is checked.
    bool ok = game.CatKindKr.size() == n;
    ForEachList(game, [&](const auto& list, auto field) {
        if (list.size() != n) {
            ok = false;
            return;
        }
        // Once ok is false nothing sets it back, and the loop condition skips further comparing.
        for (std::size_t i = 0; ok && i < n; ++i) {
            ok = list[i] == game.catData[i].*field;
        }
    });
    return ok;
}

}  // namespace catcorp::roster
