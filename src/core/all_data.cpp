#include "core/all_data.h"

#include <functional>

namespace catcorp {
namespace {

// One entry per member: how to write it and how to read it back into the record.
struct Member {
    std::string_view key;
    std::function<void(const AllData&, ordered_json&)> write;
    // Returns false when the member was missing or unreadable.
    std::function<bool(const ordered_json&, AllData&)> read;
};

template <typename T>
Member Field(std::string_view key, T AllData::*field) {
    Member m;
    m.key = key;
    m.write = [key, field](const AllData& r, ordered_json& out) {
        out[std::string(key)] = r.*field;
    };
    m.read = [key, field](const ordered_json& in, AllData& r) {
        if constexpr (std::is_same_v<T, int>) {
            if (auto v = ReadInt(in, key)) {
                r.*field = *v;
                return true;
            }
        } else if constexpr (std::is_same_v<T, double>) {
            if (auto v = ReadDouble(in, key)) {
                r.*field = *v;
                return true;
            }
        } else {
            if (auto v = ReadText(in, key)) {
                r.*field = *v;
                return true;
            }
        }
        return false;
    };
    return m;
}

const std::vector<Member>& Members() {
    static const std::vector<Member> members = {
        Field("CompanyLevel", &AllData::CompanyLevel),
        Field("CatCount", &AllData::CatCount),
        Field("CoinAmount", &AllData::CoinAmount),
        Field("DiaAmount", &AllData::DiaAmount),
        Field("GachaCount", &AllData::GachaCount),
        Field("ClassGachaCount", &AllData::ClassGachaCount),
        Field("DuplicateCount", &AllData::DuplicateCount),
        Field("StackCoinAmount", &AllData::StackCoinAmount),
        Field("CanAmount", &AllData::CanAmount),
        Field("isPersonalCheck", &AllData::isPersonalCheck),
        Field("isUserCheck", &AllData::isUserCheck),
        Field("isBGMPlaying", &AllData::isBGMPlaying),
        Field("isSEPlaying", &AllData::isSEPlaying),
        Field("FirstClassGachaTicket", &AllData::FirstClassGachaTicket),
        Field("BusinessClassGachaTicket", &AllData::BusinessClassGachaTicket),
        Field("NormalClassGachaTicket", &AllData::NormalClassGachaTicket),
        Field("ScoutGachaTicket", &AllData::ScoutGachaTicket),
        Field("isPushAlert", &AllData::isPushAlert),
        Field("isConstructionAlert", &AllData::isConstructionAlert),
        Field("isNightAlert", &AllData::isNightAlert),
        Field("CurrentTutorialNo", &AllData::CurrentTutorialNo),
        Field("LastStackTime", &AllData::LastStackTime),
        Field("StackTotalTime", &AllData::StackTotalTime),
        Field("StackedCoin", &AllData::StackedCoin),
        Field("LastCollectTime", &AllData::LastCollectTime),
        Field("LastFreeGemTime", &AllData::LastFreeGemTime),
        Field("LastRandomGemTime", &AllData::LastRandomGemTime),
        Field("isStartPackagePurchase", &AllData::isStartPackagePurchase),
        Field("BuildStartTime", &AllData::BuildStartTime),
    };
    return members;
}

}  // namespace

const std::vector<std::string_view>& AllData::Keys() {
    static const std::vector<std::string_view> keys = [] {
        std::vector<std::string_view> k;
        for (const auto& m : Members()) {
            k.push_back(m.key);
        }
        return k;
    }();
    return keys;
}

ordered_json ToJson(const AllData& record) {
    ordered_json out = ordered_json::object();
    for (const auto& m : Members()) {
        m.write(record, out);
    }
    return out;
}

AllData AllDataFromJson(const ordered_json& object, std::vector<std::string>* missing) {
    AllData record;
    for (const auto& m : Members()) {
        if (!m.read(object, record) && missing != nullptr) {
            missing->emplace_back(m.key);
        }
    }
    return record;
}

std::string SerializeAllDataList(const std::vector<AllData>& list) {
    return ListText(list, [](const AllData& record) { return ToJson(record); });
}

AllDataDocument ParseAllDataDocument(std::string_view text) {
    AllDataDocument doc;
    ordered_json parsed = ordered_json::parse(text, nullptr, false);
    if (parsed.is_discarded()) {
        doc.error = "the saved account record is not valid JSON";
        return doc;
    }
    if (parsed.is_array()) {
        if (parsed.empty()) {
            doc.source = ordered_json::object();
        } else if (parsed.front().is_object()) {
            doc.source = parsed.front();
        } else {
            doc.error = "the saved account record holds no record object";
            return doc;
        }
    } else if (parsed.is_object()) {
        doc.source = parsed;
    } else {
        doc.error = "the saved account record is neither a list nor a record";
        return doc;
    }
    doc.record = AllDataFromJson(doc.source, &doc.missing);
    doc.ok = true;
    return doc;
}

}  // namespace catcorp
