/*
 * Turns the roster of cats into its saved JSON text and back. Both directions expand the same
 * member table, so a member added there is written and read without a change here. Reading is all
 * or nothing: one bad entry or value empties the result and leaves only an error text.
 */
#include "core/cat_data.h"

namespace catcorp {

ordered_json ToJson(const CatData& r) {
    ordered_json out = ordered_json::object();
#define CATCORP_WRITE_CAT_MEMBER(member, stored, fresh, range) out[#member] = r.member;
    CATCORP_CAT_RECORD(CATCORP_WRITE_CAT_MEMBER)
#undef CATCORP_WRITE_CAT_MEMBER
    return out;
}

CatData CatDataFromJson(const ordered_json& o, int position, std::vector<std::string>* damaged) {
    using namespace record;
    CatData r;
    // Set before the table is read, so a stored CatId replaces the position and a record without
    // one keeps it.
    r.CatId = position;
    auto read = [&](const char* key, const Range& range, auto& field) {
        if (ReadMember(o, key, range, field) == MemberRead::Damaged && damaged != nullptr) {
            damaged->emplace_back(key);
        }
    };
#define CATCORP_READ_CAT_MEMBER(member, stored, fresh, range) read(#member, range, r.member);
    CATCORP_CAT_RECORD(CATCORP_READ_CAT_MEMBER)
#undef CATCORP_READ_CAT_MEMBER
    return r;
}

std::string SerializeCatDataList(const std::vector<CatData>& list) {
    return ListText(list, [](const CatData& record) { return ToJson(record); });
}

CatDataDocument ParseCatDataDocument(std::string_view text) {
    CatDataDocument doc;
    // With exceptions off, malformed text comes back as a discarded value, which the next test
    // turns into an error. An empty array passes and gives ok with no cats.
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
        std::vector<std::string> damaged;
        doc.cats.push_back(CatDataFromJson(parsed[i], static_cast<int>(i), &damaged));
        if (!damaged.empty()) {
            doc.error = "cat " + std::to_string(i) +
                        " of the saved roster holds a value of the "
                        "wrong type or out of range:";
            for (const auto& key : damaged) {
                doc.error += " " + key;
            }
            doc.cats.clear();
            return doc;
        }
    }
    doc.ok = true;
    return doc;
}

}  // namespace catcorp
