/*
 * Reads a company's stored documents in two passes. CheckStoredDocuments runs each present
 * document through its parser and only reports what is missing or damaged. ApplyStoredDocuments
 * then parses the texts again and hands them to the GameManager, relying on the first pass: it
 * must get the same records, with nothing damaged. It works in a fixed order, account data first,
 * then the access step, then the other documents.
 */
#include "core/stored_documents.h"

#include <functional>

#include "core/game_manager.h"
#include "platform/backend_client.h"
#include "platform/log.h"

namespace catcorp {
namespace {

constexpr const char* kLog = "login";

// Why the stored text of `key` cannot be read, or empty when it reads.
std::string Unreadable(const std::string& key, const std::string& text) {
    // These two parsers supply their own reason; the readers below only tell whether the text
    // parses, so they share one sentence.
    if (key == "AllData") {
        return ParseAllDataDocument(text).error;
    }
    if (key == "CatData") {
        return ParseCatDataDocument(text).error;
    }
    const std::map<std::string, std::function<bool(const std::string&)>> readers = {
        {"KakaoData", [](const std::string& t) { return ParseKakaoList(t).has_value(); }},
        {"CeoroomData", [](const std::string& t) { return ParseInteriorList(t).has_value(); }},
        {"ItemData", [](const std::string& t) { return ParseItemList(t).has_value(); }},
        {"AchData", [](const std::string& t) { return ParseAchivementDocument(t).has_value(); }},
    };
    auto it = readers.find(key);
    // A key without a reader, such as CompanyName, counts as readable whatever its text.
    if (it != readers.end() && !it->second(text)) {
        return "the saved " + key + " is not a list of records";
    }
    return {};
}

}  // namespace

StoredDocumentsCheck CheckStoredDocuments(
    const std::map<std::string, backend::UserRecord>& records) {
    StoredDocumentsCheck check;
    for (const char* key : kGameDocuments) {
        auto it = records.find(key);
        if (it == records.end()) {
            check.missing.emplace_back(key);
            continue;
        }
        std::string error = Unreadable(key, it->second.value);
        // Only the first damage in kGameDocuments order is kept: if AllData and ItemData both
        // fail, AllData is reported. The loop still runs on, so the missing list is complete.
        if (!error.empty() && check.damaged.empty()) {
            check.damaged = key;
            check.error = error;
        }
    }
    // One present document is enough to make this a returning company: six missing out of seven
    // gives false. Keys outside kGameDocuments don't count.
    check.newGame = check.missing.size() == std::size(kGameDocuments);
    return check;
}

void ApplyStoredDocuments(GameManager& gm,
                          const std::map<std::string, backend::UserRecord>& records,
                          const StoredDocumentsCheck& check) {
    // The pointer points into `records` and is null for a missing document, which selects the
    // new-game branch where there is one.
    auto find = [&](const char* key) -> const std::string* {
        auto it = records.find(key);
        return it == records.end() ? nullptr : &it->second.value;
    };
    if (!check.missing.empty()) {
        std::string names;
        for (const auto& key : check.missing) {
            names += (names.empty() ? "" : ", ") + key;
        }
        logWarning(kLog, "the stored company lacks " + names +
                             "; new-game values in memory, nothing stored is written over");
    }
    if (const std::string* name = find("CompanyName")) {
        gm.CompanyName = *name;
    }
    if (const std::string* text = find("AllData")) {
        // Load takes no argument, so the text has to be in this field before the call.
        gm.LoadAllDataJsonStr = *text;
        gm.Load();
    } else {
        gm.LoadAllDataJsonStr.clear();
        // The top bar and the settings show the new-company values the reset gave.
        gm.events().emit(AccountLoaded{});
    }
    gm.NormalAccess();
    if (const std::string* text = find("CatData")) {
        gm.CatLoad(*text);
    } else {
        gm.NewRoster();
    }
    if (const std::string* text = find("KakaoData")) {
        // The parsed result is dereferenced without a test here and below; CheckStoredDocuments
        // has already shown that the same text parses.
        gm.KakaoLoad(*ParseKakaoList(*text));
    } else {
        gm.NewConversations();
    }
    if (const std::string* text = find("CeoroomData")) {
        gm.InteriorLoad(*ParseInteriorList(*text));
    } else {
        gm.NewFurniture();
    }
    if (const std::string* text = find("AchData")) {
        // Assigning one element replaces whatever the list held, so applying twice doesn't pile up
        // entries.
        gm.AchData.assign(1, *ParseAchivementDocument(*text));
        gm.AchDataJson = *text;
    }
    if (const std::string* text = find("ItemData")) {
        gm.ItemLoad(*ParseItemList(*text));
    }
}

}  // namespace catcorp
