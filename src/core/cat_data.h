#pragma once

// One owned cat as saved under the user-data key "CatData": a JSON array of these records in
// roster order, members in the order of the roster record's table (core/tables/cat_record.h).

#include <string>
#include <string_view>
#include <vector>

#include "core/json_fields.h"
#include "core/tables/cat_record.h"

namespace catcorp {

struct CatData {
#define CATCORP_DECLARE_CAT_MEMBER(member, stored, fresh, range) stored member = fresh;
    CATCORP_CAT_RECORD(CATCORP_DECLARE_CAT_MEMBER)
#undef CATCORP_DECLARE_CAT_MEMBER
};

ordered_json ToJson(const CatData& record);
// Missing members keep the value of a fresh cat; a missing id is the position. Members of the
// wrong type or out of range keep it too and are listed in `damaged`.
CatData CatDataFromJson(const ordered_json& object, int position,
                        std::vector<std::string>* damaged = nullptr);
std::string SerializeCatDataList(const std::vector<CatData>& list);

struct CatDataDocument {
    bool ok = false;
    std::string error;
    std::vector<CatData> cats;
};

// The "CatData" document as read at login: an array of records whose members are within their
// ranges. Anything else is damaged.
CatDataDocument ParseCatDataDocument(std::string_view text);

}  // namespace catcorp
