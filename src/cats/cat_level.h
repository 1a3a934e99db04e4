#pragma once

// Cats rise in level by collecting duplicates of themselves and then paying coins. A cat's
// gauge fills by one per duplicate; once it reaches the level's condition the profile offers
// the level-up for a price that grows steeply with the level. The inventory's all-level-up
// raises every ready cat at once, as far as its gauge carries it, for one level's price each.

#include <cstddef>
#include <string>
#include <string_view>

namespace catcorp {

class GameManager;

// The profile and its level-up dialog, by the names the back key and the scripts know.
inline constexpr std::string_view kCatProfile = "CatProfile";
inline constexpr std::string_view kCatLevelUpModal = "CatLevelUpModal";

// The pay a cat of that kind and level is shown with: base pay + pay step x (level - 1); 0 for
// a kind the game does not know. Both names give the same value (the seat cards use the
// second).
int CatPayCalculate(const GameManager& gm, const std::string& kind, int level);
int CatSalaryCalculate(const GameManager& gm, int level, const std::string& kind);
// CurrentPay and NextPay for the profile; an unknown kind leaves them as they are.
void CatCoinCalculate(GameManager& gm, const std::string& kind, int level);

// The gauge a cat needs to leave `level`: normal level + 9, rare level / 3 + 10, premium
// level / 10 + 10; 0 for a kind the game does not know.
int CatLevelUpConditionCount(const std::string& kind, int level);
// Whether the gauge has reached the level's condition. A condition of 0 (a kind the table
// does not know) is never reached, so no cat levels up forever on it.
bool CatLevelUpReady(const std::string& kind, int level, int gauge);
// The coins it costs to leave `level`, at most 2147483647. `count` and `salary` are not used.
int CatLevelUpPriceCalculate(const GameManager& gm, int count, const std::string& kind, int level,
                             int salary);

// Opens the profile of the cat at roster index `index` (from the collection book's card or a
// seated cat's seat dialog), or shows its new values when it is open. False, nothing shown,
// for an index outside the roster.
bool CatProfileOpen(GameManager& gm, int index);
// The profile's close: no cat on show.
void CatProfileClose(GameManager& gm);

// The profile's level-up button, for the cat on show (ClickCatNo): pays, raises one level,
// saves the roster, shows the level-up dialog and the profile's new values. A cat that is
// not ready changes nothing; too few coins show the shortage dialog and change nothing.
bool CatLevelUp(GameManager& gm);
// The level-up dialog over the profile, with the cat's face.
void CatLevelUpOpen(GameManager& gm, int level, const std::string& kind, int number);

struct AllLevelUpResult {
    int cats = 0;               // cats that rose
    int levels = 0;             // levels gained in all
    double price = 0;           // coins paid: one level's price for each cat
    bool shortOfCoins = false;  // the coins did not reach: nothing changed
};
// The inventory's all-level-up: every ready cat rises as far as its gauge carries it, paid
// with the sum of each one's first level (the further levels of the press are free). The
// roster is saved once.
AllLevelUpResult AllCatLevelUp(GameManager& gm);
// Raises the cat at `index` while its gauge reaches its level's condition, without paying or
// saving; returns the levels gained.
int CatMoreLevelUp(GameManager& gm, std::size_t index);

// CatLevelupAvailableCount: the cats whose gauge has reached their condition.
int CheckCatLevelUpCount(GameManager& gm);

}  // namespace catcorp
