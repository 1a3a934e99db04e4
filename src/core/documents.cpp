/*
 * Writes and reads the four smaller saved documents as JSON arrays of records. Two templates carry
 * the shared work, the list handling and the refusal of malformed text, and each document supplies
 * a lambda that maps its members. Most keys are spelled once in a writer and once in a reader, so
 * the two must change together; the achievement counters share one key table instead.
 */
#include "core/documents.h"

namespace catcorp {
namespace {

// Gives each record a fresh object for `write` to fill. The object keeps insertion order, so the
// order of the assignments in `write` is the member order of the saved text.
template <typename T, typename Write>
std::string SerializeList(const std::vector<T>& list, Write write) {
    return ListText(list, [&write](const T& record) {
        ordered_json o = ordered_json::object();
        write(record, o);
        return o;
    });
}

// Reads the whole list or none of it: text that is not JSON, a top level that is not an array, or
// one element that is not an object gives no value. An empty array is valid and gives an empty
// list. `read` gets a default-constructed record and overwrites what it finds.
template <typename T, typename Read>
std::optional<std::vector<T>> ParseList(std::string_view text, Read read) {
    ordered_json parsed = ordered_json::parse(text, nullptr, false);
    if (parsed.is_discarded() || !parsed.is_array()) {
        return std::nullopt;
    }
    std::vector<T> out;
    for (const auto& element : parsed) {
        if (!element.is_object()) {
            return std::nullopt;
        }
        T record;
        read(element, record);
        out.push_back(std::move(record));
    }
    return out;
}

}  // namespace

// The position in this table ties a name to its slot in `values`. A counter at i has its level at
// i + 8, so AdCnt is slot 0 and AdCntLevel is slot 8. Reordering the names would send stored
// numbers to other slots.
const std::array<std::string_view, 16>& AchivementData::Keys() {
    static const std::array<std::string_view, 16> keys = {"AdCnt",
                                                          "PremiumCatCnt",
                                                          "RareCatCnt",
                                                          "NormalCatCnt",
                                                          "FirstClassGachaCnt",
                                                          "BusinessClassGachaCnt",
                                                          "NormalClassGachaCnt",
                                                          "ScoutClassGachaCnt",
                                                          "AdCntLevel",
                                                          "PremiumCatCntLevel",
                                                          "RareCatCntLevel",
                                                          "NormalCatCntLevel",
                                                          "FirstClassGachaCntLevel",
                                                          "BusinessClassGachaCntLevel",
                                                          "NormalClassGachaCntLevel",
                                                          "ScoutClassGachaCntLevel"};
    return keys;
}

std::string SerializeKakaoList(const std::vector<KakaoTalkData>& list) {
    return SerializeList(list, [](const KakaoTalkData& r, ordered_json& o) {
        o["CatKind"] = r.CatKind;
        o["CatNumber"] = r.CatNumber;
        o["TalkNumber"] = r.TalkNumber;
        o["IsAnswer"] = r.IsAnswer;
        o["CatKindNumber"] = r.CatKindNumber;
    });
}

std::string SerializeInteriorList(const std::vector<InteriorItemData>& list) {
    return SerializeList(list, [](const InteriorItemData& r, ordered_json& o) {
        o["Equip"] = r.Equip;
        o["Possess"] = r.Possess;
    });
}

std::string SerializeItemList(const std::vector<ItemData>& list) {
    return SerializeList(list, [](const ItemData& r, ordered_json& o) {
        o["No"] = r.No;
        o["Cnt"] = r.Cnt;
    });
}

std::string SerializeAchivementList(const std::vector<AchivementData>& list) {
    return SerializeList(list, [](const AchivementData& r, ordered_json& o) {
        for (std::size_t i = 0; i < r.values.size(); ++i) {
            o[std::string(AchivementData::Keys()[i])] = r.values[i];
        }
    });
}

std::optional<std::vector<KakaoTalkData>> ParseKakaoList(std::string_view text) {
    return ParseList<KakaoTalkData>(text, [](const ordered_json& o, KakaoTalkData& r) {
        // A read that yields nothing falls back to the value already in the record, which is the
        // fresh one.
        r.CatKind = ReadText(o, "CatKind").value_or(r.CatKind);
        r.CatNumber = ReadInt(o, "CatNumber").value_or(r.CatNumber);
        r.TalkNumber = ReadInt(o, "TalkNumber").value_or(r.TalkNumber);
        r.IsAnswer = ReadText(o, "IsAnswer").value_or(r.IsAnswer);
        r.CatKindNumber = ReadText(o, "CatKindNumber").value_or(r.CatKindNumber);
    });
}

std::optional<std::vector<InteriorItemData>> ParseInteriorList(std::string_view text) {
    return ParseList<InteriorItemData>(text, [](const ordered_json& o, InteriorItemData& r) {
        r.Equip = ReadText(o, "Equip").value_or(r.Equip);
        r.Possess = ReadText(o, "Possess").value_or(r.Possess);
    });
}

std::optional<std::vector<ItemData>> ParseItemList(std::string_view text) {
    return ParseList<ItemData>(text, [](const ordered_json& o, ItemData& r) {
        r.No = ReadInt(o, "No").value_or(r.No);
        r.Cnt = ReadInt(o, "Cnt").value_or(r.Cnt);
    });
}

std::optional<AchivementData> ParseAchivementDocument(std::string_view text) {
    auto list = ParseList<AchivementData>(text, [](const ordered_json& o, AchivementData& r) {
        for (std::size_t i = 0; i < r.values.size(); ++i) {
            r.values[i] = ReadInt(o, AchivementData::Keys()[i]).value_or(r.values[i]);
        }
    });
    // Only the first record counts, so an empty array is refused here although ParseList accepts
    // it.
    if (!list || list->empty()) {
        return std::nullopt;
    }
    return list->front();
}

}  // namespace catcorp
