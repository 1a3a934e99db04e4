#pragma once

// Seating cats at the desks of the built floors and sending them to rest. The roster is the one
// record of who sits where (CatIsLocate, CatFloor, CatPosition); the desks and the figures in
// the building follow it. Every change banks the salary earned so far first, so that each second
// is paid at the seating in force while it passed, and is saved at once.

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

namespace catcorp {

class GameManager;

enum class SeatError {
    None,
    NoSuchCat,
    NoSuchDesk,      // not a desk of a built floor
    DeskTaken,       // another cat sits there
    AlreadyWorking,  // the cat sits at another desk
    NotWorking,      // rest for a cat that is not at a desk
    RosterOutOfStep,
};
std::string Describe(SeatError error);

// Whether the desk (floor from 1, position 0..2) stands on a floor the company has built, in a
// building that has desks.
bool DeskBuilt(const GameManager& gm, int floor, int position);
// The roster index of the cat working at that desk.
std::optional<std::size_t> CatAtDesk(const GameManager& gm, int floor, int position);

// Seats roster cat `index` at the desk. Unless loading: the salary is banked before and the
// roster saved after. The seat's pose goes to Numberth. CatSeatChanged is told.
SeatError CatLocate(GameManager& gm, std::size_t index, int floor, int position, bool isLoad);
// Sends the working cat `index` to rest: banked before, saved after, CatSeatChanged told.
SeatError CatRest(GameManager& gm, std::size_t index);

// The seat dialog's card order: premium cats newest first, then rare cats, then normal cats,
// each of those in roster order.
std::vector<std::size_t> LineUpCat(const GameManager& gm);

}  // namespace catcorp
