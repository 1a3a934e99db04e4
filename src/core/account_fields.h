#pragma once

// The copies between the running game and its account record, driven by the account record's
// table (core/tables/account_record.h): every member is handled the same way in each direction.

namespace catcorp {

class GameManager;
struct AllData;

namespace account {

// A new GameManager: every field the record names starts at its new-company value.
void SetNewCompanyValues(GameManager& game);
// The per-login reset: the members marked Reset go back to their new-company values.
void ResetAtLogin(GameManager& game);
// The record from the running game (the timer bases from its ServerLogin, when it has one).
void StoreInto(const GameManager& game, AllData& record);
// The running game from a stored record: every member but the roster's count and the timer
// bases, which the roster and the time sync restore.
void LoadFrom(const AllData& record, GameManager& game);

}  // namespace account
}  // namespace catcorp
