#include "core/cat_data.h"

namespace catcorp {

ordered_json ToJson(const CatData& r) {
    ordered_json out = ordered_json::object();
    out["CatId"] = r.CatId;
    out["CatKind"] = r.CatKind;
    out["CatNumber"] = r.CatNumber;
    out["CatLevel"] = r.CatLevel;
    out["CatFloor"] = r.CatFloor;
    out["CatPosition"] = r.CatPosition;
    out["CatIsLocate"] = r.CatIsLocate;
    out["CatLevelGauge"] = r.CatLevelGauge;
    out["CatRelation"] = r.CatRelation;
    out["CatItem"] = r.CatItem;
    return out;
}

CatData CatDataFromJson(const ordered_json& o, int position) {
    CatData r;
    r.CatId = ReadInt(o, "CatId").value_or(position);
    r.CatKind = ReadText(o, "CatKind").value_or(r.CatKind);
    r.CatNumber = ReadInt(o, "CatNumber").value_or(r.CatNumber);
    r.CatLevel = ReadInt(o, "CatLevel").value_or(r.CatLevel);
    r.CatFloor = ReadInt(o, "CatFloor").value_or(r.CatFloor);
    r.CatPosition = ReadInt(o, "CatPosition").value_or(r.CatPosition);
    r.CatIsLocate = ReadText(o, "CatIsLocate").value_or(r.CatIsLocate);
    r.CatLevelGauge = ReadInt(o, "CatLevelGauge").value_or(r.CatLevelGauge);
    r.CatRelation = ReadText(o, "CatRelation").value_or(r.CatRelation);
    r.CatItem = ReadText(o, "CatItem").value_or(r.CatItem);
    return r;
}

std::string SerializeCatDataList(const std::vector<CatData>& list) {
    return ListText(list, [](const CatData& record) { return ToJson(record); });
}

CatDataDocument ParseCatDataDocument(std::string_view text) {
    CatDataDocument doc;
    ordered_json parsed = ordered_json::parse(text, nullptr, false);
    if (parsed.is_discarded() || !parsed.is_array()) {
        doc.error = "the saved roster is not a list of cats";
        return doc;
    }
    for (std::size_t i = 0; i < parsed.size(); ++i) {
        if (!parsed[i].is_object()) {
            doc.error = "the saved roster holds an entry that is not a cat";
            doc.cats.clear();
            return doc;
        }
        doc.cats.push_back(CatDataFromJson(parsed[i], static_cast<int>(i)));
    }
    doc.ok = true;
    return doc;
}

}  // namespace catcorp
