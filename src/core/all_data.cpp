/*
 * Turns the account record into JSON and back, using one list of members generated from the
 * record's table. Writing follows the order of that list; reading starts from a new company's
 * record and goes through the same members. ParseAllDataDocument adds the handling of whole texts
 * and sets ok only when no step failed. Missing members are merely listed for the caller, while
 * damaged ones make the document fail.
 */
#include "core/all_data.h"

#include <functional>

namespace catcorp {
namespace {

// One entry per member: how to write it and how to read it back into the record.
struct Member {
    std::string_view key;
    std::function<void(const AllData&, ordered_json&)> write;
    std::function<MemberRead(const ordered_json&, AllData&)> read;
};

// Hides the member's type behind two functions, so that members of different types fit in one
// list. The key and the range are captured by value, as the parameters are gone when the functions
// run.
template <typename T>
Member Field(std::string_view key, T AllData::*field, record::Range range) {
    Member m;
    m.key = key;
    m.write = [key, field](const AllData& r, ordered_json& out) {
        out[std::string(key)] = r.*field;
    };
    m.read = [key, field, range](const ordered_json& in, AllData& r) {
        return ReadMember(in, key, range, r.*field);
    };
    return m;
}

const std::vector<Member>& Members() {
    using namespace record;
    // The key is the member's name as spelled in the code, so renaming a member also changes the
    // key it is saved under.
    static const std::vector<Member> members = {
#define CATCORP_MEMBER(member, stored, fresh, kept, login, range) \
    Field(#member, &AllData::member, range),
        CATCORP_ACCOUNT_RECORD(CATCORP_MEMBER)
#undef CATCORP_MEMBER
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

AllData NewCompanyRecord() {
    AllData record;
    // Added to the default rather than replacing it, so a changed default still counts.
    record.NormalClassGachaTicket += kFirstAccessNormalTickets;
    return record;
}

AllData AllDataFromJson(const ordered_json& object, std::vector<std::string>* missing,
                        std::vector<std::string>* damaged) {
    AllData record = NewCompanyRecord();
    for (const auto& m : Members()) {
        MemberRead read = m.read(object, record);
        if (read == MemberRead::Missing && missing != nullptr) {
            missing->emplace_back(m.key);
        } else if (read == MemberRead::Damaged && damaged != nullptr) {
            damaged->emplace_back(m.key);
        }
    }
    return record;
}

std::string SerializeAllDataList(const std::vector<AllData>& list) {
    return ListText(list, [](const AllData& record) { return ToJson(record); });
}

AllDataDocument ParseAllDataDocument(std::string_view text) {
    AllDataDocument doc;
    // The last argument turns exceptions off; broken text gives a discarded value, tested next.
    ordered_json parsed = ordered_json::parse(text, nullptr, false);
    if (parsed.is_discarded()) {
        doc.error = "the saved account record is not valid JSON";
        return doc;
    }
    if (parsed.is_array()) {
        // An empty list is taken as a record without members instead of an error. Of a longer list
        // only the first element is used.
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
    std::vector<std::string> damaged;
    doc.record = AllDataFromJson(doc.source, &doc.missing, &damaged);
    // The record and source stay filled in for the caller, but ok remains false.
    if (!damaged.empty()) {
        doc.error = "the saved account record holds a value of the wrong type or out of range:";
        for (const auto& key : damaged) {
            std::string value = doc.source[key].dump();
            // A value of 41 bytes or more is cut to 40 and marked with dots, which keeps one long
            // text from flooding the message.
            if (value.size() > 40) {
                value = value.substr(0, 40) + "...";
            }
            doc.error += " " + key + "=" + value;
        }
        return doc;
    }
    doc.ok = true;
    return doc;
}

}  // namespace catcorp
