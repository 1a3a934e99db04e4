#pragma once

// One owned cat as saved under the user-data key "CatData": a JSON array of these records in
// roster order, members in the order declared here.

#include <string>
#include <string_view>
#include <vector>

#include "core/json_fields.h"

namespace catcorp {

struct CatData {
    int CatId = 0;
    std::string CatKind = "normal";
    int CatNumber = 1;
    int CatLevel = 1;
    int CatFloor = -1;
    int CatPosition = -1;
    std::string CatIsLocate = "false";
    int CatLevelGauge = 0;
    std::string CatRelation = "0-0-0";
    std::string CatItem;
};

ordered_json ToJson(const CatData& record);
// Missing or unreadable members keep the value of a fresh cat; a missing id is the position.
CatData CatDataFromJson(const ordered_json& object, int position);
std::string SerializeCatDataList(const std::vector<CatData>& list);

struct CatDataDocument {
    bool ok = false;
    std::string error;
    std::vector<CatData> cats;
};

// The "CatData" document as read at login: an array of records. Anything else is damaged.
CatDataDocument ParseCatDataDocument(std::string_view text);

}  // namespace catcorp
