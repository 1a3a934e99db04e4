/*
 * Holds the rules for changing who sits where. CatLocate and CatRest take a copy of the cat from
 * the roster, check it, bank the salary, write the copy back, and then save and announce the
 * change. Every refusal comes before the first of those effects, so a refused change leaves the
 * roster as it was and only logs the reason. The queries read gm.catData directly and change
 * nothing.
 */
#include "cats/seating.h"

#include "cats/roster.h"
#include "cats/tables/seat_table.h"
#include "core/game_manager.h"
#include "core/server_login.h"
#include "platform/log.h"

namespace catcorp {
namespace {

constexpr const char* kLog = "seating";

// The upper bound is exclusive: a building with first floor 5 and 3 floors covers 5, 6 and 7.
bool OnDeskFloor(int floor) {
    for (const DeskBuilding& building : kDeskBuildings) {
        if (floor >= building.firstFloor && floor < building.firstFloor + building.floors) {
            return true;
        }
    }
    return false;
}

void Bank(GameManager& gm) {
    if (gm.ServerLoginScript != nullptr) {
        gm.ServerLoginScript->StackCoin(false);
    } else {
        // The seat change still goes ahead; only the banking is skipped.
        logError(kLog, "no login road to bank the salary with before a seat change");
    }
}

// Logs and returns the same error, so a caller can refuse in one statement.
SeatError Refused(SeatError error, std::size_t index, int floor, int position) {
    logError(kLog, "seat change of cat " + std::to_string(index) + " at floor " +
                       std::to_string(floor) + " seat " + std::to_string(position) +
                       " refused: " + Describe(error));
    return error;
}

}  // namespace

std::string Describe(SeatError error) {
    switch (error) {
        case SeatError::None:
            return "none";
        case SeatError::NoSuchCat:
            return "no such cat in the roster";
        case SeatError::NoSuchDesk:
            return "no such desk on a built floor";
        case SeatError::DeskTaken:
            return "another cat sits at that desk";
        case SeatError::AlreadyWorking:
            return "the cat already works at another desk";
        case SeatError::NotWorking:
            return "the cat is not at a desk";
        case SeatError::RosterOutOfStep:
            return "the roster's lists and records disagree";
    }
    // Reached only by a value outside the enum, as every enumerator returns above.
    return "unknown";
}

// CompanyLevel is also the number of the top floor. At level 4 floor 4 counts as built, but while
// construction runs the highest is floor 3.
bool DeskBuilt(const GameManager& gm, int floor, int position) {
    if (!SeatOf(floor, position) || !OnDeskFloor(floor) || floor > gm.CompanyLevel) {
        return false;
    }
    // The floor of the running construction is a building site until it is finished.
    return !(gm.isConstrunction && floor == gm.CompanyLevel);
}

std::optional<std::size_t> CatAtDesk(const GameManager& gm, int floor, int position) {
    for (std::size_t i = 0; i < gm.catData.size(); ++i) {
        const CatData& cat = gm.catData[i];
        // The working flag is tested as well as the place, so a resting cat never occupies a desk.
        if (cat.CatIsLocate == "true" && cat.CatFloor == floor && cat.CatPosition == position) {
            return i;
        }
    }
    return std::nullopt;
}

// With isLoad the built-floor and already-working checks are skipped, as are banking and saving: a
// stored cat may already be marked as working.
SeatError CatLocate(GameManager& gm, std::size_t index, int floor, int position, bool isLoad) {
    std::optional<CatData> cat = roster::At(gm, index);
    if (!cat) {
        return Refused(
            index < gm.catData.size() ? SeatError::RosterOutOfStep : SeatError::NoSuchCat, index,
            floor, position);
    }
    auto seat = SeatOf(floor, position);
    // The seat must be in the table even when loading, because its pose is needed below.
    if (!seat || (!isLoad && !DeskBuilt(gm, floor, position))) {
        return Refused(SeatError::NoSuchDesk, index, floor, position);
    }
    auto sitting = CatAtDesk(gm, floor, position);
    // Finding the same cat here is no conflict, which lets loading seat a cat at the desk its
    // record already names.
    if (sitting && *sitting != index) {
        return Refused(SeatError::DeskTaken, index, floor, position);
    }
    if (!isLoad && cat->CatIsLocate == "true") {
        return Refused(SeatError::AlreadyWorking, index, floor, position);
    }
    if (!isLoad) {
        Bank(gm);
    }
    cat->CatIsLocate = "true";
    cat->CatFloor = floor;
    cat->CatPosition = position;
    // Must precede the save and the event, so that the file and the listeners get the new seat.
    roster::Update(gm, index, *cat);
    gm.Numberth = seat->pose;
    if (!isLoad) {
        gm.CatDataSave();
    }
    gm.events().emit(CatSeatChanged{static_cast<int>(index), floor, position});
    return SeatError::None;
}

// Unlike CatLocate this has no loading mode, so a successful rest always banks and saves.
SeatError CatRest(GameManager& gm, std::size_t index) {
    std::optional<CatData> cat = roster::At(gm, index);
    if (!cat) {
        return Refused(
            index < gm.catData.size() ? SeatError::RosterOutOfStep : SeatError::NoSuchCat, index,
            -1, -1);
    }
    if (cat->CatIsLocate != "true") {
        return Refused(SeatError::NotWorking, index, cat->CatFloor, cat->CatPosition);
    }
    // The cat's last working seconds are paid before it leaves its desk.
    Bank(gm);
    cat->CatIsLocate = "false";
    // -1 stands for no desk, in the record and in the event alike.
    cat->CatFloor = -1;
    cat->CatPosition = -1;
    roster::Update(gm, index, *cat);
    gm.CatDataSave();
    gm.events().emit(CatSeatChanged{static_cast<int>(index), -1, -1});
    return SeatError::None;
}

// Inserting premium cats at the front reverses their order. A roster of premium, normal, rare,
// premium, rare gives 3, 0, 2, 4, 1.
std::vector<std::size_t> LineUpCat(const GameManager& gm) {
    std::vector<std::size_t> premium, rare, normal;
    for (std::size_t i = 0; i < gm.catData.size(); ++i) {
        const std::string& kind = gm.catData[i].CatKind;
        if (kind == "premium") {
            premium.insert(premium.begin(), i);
        } else if (kind == "normal") {
            normal.push_back(i);
        } else {
            // A kind that is neither premium nor normal lands here, so no cat is left out of the
            // list.
            rare.push_back(i);
        }
    }
    premium.insert(premium.end(), rare.begin(), rare.end());
    premium.insert(premium.end(), normal.begin(), normal.end());
    return premium;
}

}  // namespace catcorp
