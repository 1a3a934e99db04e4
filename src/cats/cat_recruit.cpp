/*
 * Takes one drawn cat into the roster, or adds one to its owner's level gauge when it is a
 * duplicate. GachaGoGo checks the number, brings DataNo in step with the roster, decides between
 * the two cases, and then calls AddProfileCard and emits CatRecruited. The two functions are
 * linked by gm.isDuplicate, which has to be set before AddProfileCard runs.
 */
#include "cats/cat_recruit.h"

#include <algorithm>
#include <limits>

#include "cats/catalogue.h"
#include "cats/roster.h"
#include "cats/tables/cat_kinds.h"
#include "core/game_manager.h"
#include "platform/log.h"

namespace catcorp {
namespace {

constexpr const char* kLog = "cats";

// The roster index of the owned cat with `key`; -1 when none.
int OwnerOf(const GameManager& gm, const std::string& key) {
    // Stops at the shorter of the two lists, so neither is read past its end.
    for (std::size_t i = 0; i < gm.CatKind.size() && i < gm.CatNumber.size(); ++i) {
        if (OwnedCatKey(gm.CatKind[i], gm.CatNumber[i]) == key) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

}  // namespace

int GachaGoGo(GameManager& gm, const std::string& kind, const std::string& /*today*/) {
    const int number = gm.PickedCatNo;
    // Both ends are valid: in a kind of 40 cats, 1 and 40 pass while 0 and 41 are refused, before
    // any counter moves.
    if (number < 1 || number > CatKindCount(kind)) {
        logError(kLog, "a drawn cat " + kind + " " + std::to_string(number) +
                           " is not in the catalogue; nothing added");
        return -1;
    }
    ++gm.GachaCount;
    const std::string key = OwnedCatKey(kind, number);
    const int rosterSize = static_cast<int>(roster::Count(gm));
    gm.DataNo = gm.CatCount;
    if (gm.DataNo != rosterSize) {
        // A counter out of step with the roster would give the new cat a taken index (and
        // with it no entry of its own): the roster is the truth.
        logWarning(kLog, "cat count " + std::to_string(gm.CatCount) + " but " +
                             std::to_string(rosterSize) + " cats in the roster");
        gm.DataNo = rosterSize;
    }

    const bool starter = IsStarterCat(kind, number);
    const bool owned = std::find(gm.Inven.begin(), gm.Inven.end(), key) != gm.Inven.end();
    int index = gm.DataNo;
    // The starter is a duplicate even when Inven does not list it. A duplicate takes its owner's
    // index in place of DataNo.
    if (owned || starter) {
        gm.isDuplicate = true;
        ++gm.DuplicateCount;
        index = OwnerOf(gm, key);
    } else {
        gm.isDuplicate = false;
        gm.Inven.push_back(key);
        CatData cat;  // level 1, resting, relation "0-0-0", gauge 0, no item
        cat.CatId = gm.DataNo;
        cat.CatKind = kind;
        cat.CatNumber = number;
        roster::Append(gm, cat, roster::kSavedLabel);
        // Counted again instead of increased, so a counter that was out of step is corrected as
        // well.
        gm.CatCount = static_cast<int>(roster::Count(gm));
    }
    if (index < 0) {
        logError(kLog, "the duplicate " + key + " has no owner in the roster");
        return -1;
    }
    AddProfileCard(gm, index, key, false);
    gm.events().emit(CatRecruited{index, kind, number, gm.isDuplicate});
    return index;
}

bool AddProfileCard(GameManager& gm, int index, const std::string& key, bool /*isLoad*/) {
    if (!gm.isDuplicate) {
        return true;
    }
    const int owner = OwnerOf(gm, key);
    // The key must lead to this very index; otherwise another cat's gauge would grow.
    std::optional<CatData> cat = owner == index ? roster::At(gm, index) : std::nullopt;
    if (!cat) {
        logError(kLog, "no cat " + key + " at roster index " + std::to_string(index) +
                           " for a duplicate card");
        return false;
    }
    // A full int stays as it is, since adding one would overflow.
    if (cat->CatLevelGauge < std::numeric_limits<int>::max()) {
        ++cat->CatLevelGauge;
    }
    // The cat is a copy, so the new gauge counts only once it is written back.
    return roster::Update(gm, static_cast<std::size_t>(index), *cat);
}

}  // namespace catcorp
