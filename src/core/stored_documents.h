#pragma once

// The company read back from the documents the server holds, one document at a time. A new
// game starts only when the account holds none of the game's documents. A document that is
// missing among present ones takes its new-game value in memory only, so nothing that exists is
// written over; every present document is read before anything is saved. A document that
// cannot be read (or holds a member of the wrong type or out of range) is damage: nothing is
// applied, and the caller stops the road with the stored copies kept.

#include <map>
#include <string>
#include <vector>

namespace catcorp {

class GameManager;
namespace backend {
struct UserRecord;
}

// The user-data keys the game itself saves (the server's attendance document is not one).
inline constexpr const char* kGameDocuments[] = {"CompanyName", "AllData",  "CatData", "KakaoData",
                                                 "CeoroomData", "ItemData", "AchData"};

struct StoredDocumentsCheck {
    // The first damaged document and why, or empty when every present one reads.
    std::string damaged;
    std::string error;
    // True when none of the game's documents is stored: a new company.
    bool newGame = false;
    std::vector<std::string> missing;
};

// Reads every present document without applying anything.
StoredDocumentsCheck CheckStoredDocuments(
    const std::map<std::string, backend::UserRecord>& records);

// Applies a returning company (check.newGame false, nothing damaged) to the game: the present
// documents as stored, the missing ones at their new-game values, in memory.
void ApplyStoredDocuments(GameManager& gm,
                          const std::map<std::string, backend::UserRecord>& records,
                          const StoredDocumentsCheck& check);

}  // namespace catcorp
