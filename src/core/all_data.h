#pragma once

// The account record: currencies, counters, settings switches and the timer bases of the
// server-timed features. Saved under the user-data key "AllData" as a JSON array holding
// exactly one record, members in the order declared here.

#include <string>
#include <string_view>
#include <vector>

#include "core/json_fields.h"
#include "core/tables/account_record.h"

namespace catcorp {

struct AllData {
    // The members and their new-company values come from the account record's table.
#define CATCORP_DECLARE_MEMBER(member, stored, fresh, kept, login, range) stored member = fresh;
    CATCORP_ACCOUNT_RECORD(CATCORP_DECLARE_MEMBER)
#undef CATCORP_DECLARE_MEMBER

    // Member names in record order.
    static const std::vector<std::string_view>& Keys();
};

ordered_json ToJson(const AllData& record);

// The record of a company that has just been made: the new values and the first-access gift.
AllData NewCompanyRecord();

// Reads a record member by member. A member that is missing keeps its value in a new
// company's record and is listed in `missing`; one of the wrong type or out of its range (the
// table's range column) keeps it too and is listed in `damaged`.
AllData AllDataFromJson(const ordered_json& object, std::vector<std::string>* missing = nullptr,
                        std::vector<std::string>* damaged = nullptr);

std::string SerializeAllDataList(const std::vector<AllData>& list);

// The "AllData" document as read at login.
struct AllDataDocument {
    bool ok = false;      // false: not a readable account record, or a member is damaged
    std::string error;    // why, for the log and the player's message
    AllData record;       // the first record, completed with new-game values
    ordered_json source;  // the first record as stored (the timer bases test its keys)
    std::vector<std::string> missing;
};

// Accepts the saved array (its first element is the record) or a bare record object. An empty
// array is an account record with every member missing. Anything else is damaged.
AllDataDocument ParseAllDataDocument(std::string_view text);

}  // namespace catcorp
