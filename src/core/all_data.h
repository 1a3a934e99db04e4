#pragma once

// The account record: currencies, counters, settings switches and the timer bases of the
// server-timed features. Saved under the user-data key "AllData" as a JSON array holding
// exactly one record, members in the order declared here.

#include <string>
#include <string_view>
#include <vector>

#include "core/json_fields.h"

namespace catcorp {

struct AllData {
    int CompanyLevel = 1;
    int CatCount = 1;
    double CoinAmount = 50000;
    double DiaAmount = 100;  // an int in the game, written as a double
    int GachaCount = 0;
    int ClassGachaCount = 0;
    int DuplicateCount = 0;
    double StackCoinAmount = 0;
    double CanAmount = 0;
    std::string isPersonalCheck = "false";
    std::string isUserCheck = "false";
    std::string isBGMPlaying = "True";
    std::string isSEPlaying = "True";
    int FirstClassGachaTicket = 0;
    int BusinessClassGachaTicket = 0;
    int NormalClassGachaTicket = 1;  // a new company starts with one free normal-class draw
    int ScoutGachaTicket = 0;
    std::string isPushAlert = "True";
    std::string isConstructionAlert = "True";
    std::string isNightAlert = "True";
    int CurrentTutorialNo = 1;
    double LastStackTime = 0;
    double StackTotalTime = 0;
    double StackedCoin = 0;
    double LastCollectTime = 0;
    double LastFreeGemTime = 0;
    double LastRandomGemTime = 0;
    int isStartPackagePurchase = 0;
    double BuildStartTime = 0;

    // Member names in record order.
    static const std::vector<std::string_view>& Keys();
};

ordered_json ToJson(const AllData& record);

// Reads a record member by member. A member that is missing or unreadable keeps the new-game
// value of its field and is listed in `missing`.
AllData AllDataFromJson(const ordered_json& object, std::vector<std::string>* missing = nullptr);

std::string SerializeAllDataList(const std::vector<AllData>& list);

// The "AllData" document as read at login.
struct AllDataDocument {
    bool ok = false;      // false: the text is not a readable account record
    std::string error;    // why, for the log and the player's message
    AllData record;       // the first record, completed with new-game values
    ordered_json source;  // the first record as stored (the timer bases test its keys)
    std::vector<std::string> missing;
};

// Accepts the saved array (its first element is the record) or a bare record object. An empty
// array is an account record with every member missing. Anything else is damaged.
AllDataDocument ParseAllDataDocument(std::string_view text);

}  // namespace catcorp
