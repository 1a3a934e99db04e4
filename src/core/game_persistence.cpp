// The saves and loads of GameManager: the documents sent to the backend (one key per write,
// a refused write kept to send again), the device preferences, the local copies, and the
// rebuilding of a returning game from its stored documents.
#include <algorithm>
#include <memory>
#include <utility>

#include "cats/roster.h"
#include "core/account_fields.h"
#include "core/game_manager.h"
#include "core/preference_keys.h"
#include "platform/backend_client.h"
#include "platform/log.h"

namespace catcorp {
namespace {

// Turns GameManager's lists and fields into JSON texts and moves those texts between memory, the
// backend, the preference store and local files. The serialising methods refresh a cached text
// such as kakaoJson, and SetUserData sends whichever of its texts exist. Backend writes go through
// WriteUserData, which either holds them for an open SavesTogether or passes them to SendUserData.
// Write callbacks keep `unsaved_` up to date, and ResendUnsaved feeds its entries back into
// WriteUserData. The loaders run the other way, replacing the in-memory lists from parsed records.
constexpr const char* kLog = "game";

// The preferences that mirror GameManager fields: the one-time pages and the language.
struct DevicePreference {
    // Pairs a key with a pointer to an int member, so Load and Save walk one table and a new row
    // is both read and written.
    const char* key;
    int GameManager::*field;
};
constexpr DevicePreference kDevicePreferences[] = {
    {prefkeys::isCeoroomTutorialOpen, &GameManager::isCeoroomTutorialOpen},
    {prefkeys::isChatTutorialOpen, &GameManager::isChatTutorialOpen},
    {prefkeys::isWorldmapTutorialOpen, &GameManager::isWorldmapTutorialOpen},
    {prefkeys::LanguageNumebr, &GameManager::LanguageNumebr},
};

}  // namespace
// Parsing comes first and failure returns before any field is touched, so an unreadable record
// leaves the current state intact. Missing keys are not a failure: they are logged and the load
// goes on.
bool GameManager::Load() {
    AllDataDocument doc = ParseAllDataDocument(LoadAllDataJsonStr);
    if (!doc.ok) {
        logError(kLog, "saved account record not loaded: " + doc.error);
        return false;
    }
    if (!doc.missing.empty()) {
        std::string names;
        for (const auto& key : doc.missing) {
            // The separator goes before every name but the first, so keys A and B give "A, B".
            names += (names.empty() ? "" : ", ") + key;
        }
        logWarning(kLog, "saved account record lacks " + names + "; new-game values used");
    }
    LoadedAllDataRecord = doc.source;
    // The roster's count and the timer bases are not read here: the roster and the time
    // sync restore them.
    account::LoadFrom(doc.record, *this);
    // With 37 class draws the gauge becomes 7, with 40 it becomes 0; the remainder never reaches
    // the full value of 10.
    if (std::find(doc.missing.begin(), doc.missing.end(), "TodayCatSlider") != doc.missing.end()) {
        // A record saved before the scout gauge was kept: the gauge as it used to be rebuilt.
        TodayCatSlider = ClassGachaCount % 10;
    }
    // The top bar, the settings' switches and the building follow.
    accountSet();

    PreferenceStore* prefs = services_.prefs;
    if (prefs != nullptr) {
        if (prefs->HasKey(prefkeys::CeoProfileImgNo)) {
            CeoProfileImgNo = prefs->GetInt(prefkeys::CeoProfileImgNo);
        }
        // Preferences kept by this device's own choices: a device that never chose (a new
        // phone on the same account) keeps what the login gave.
        if (prefs->HasKey(prefkeys::LanguageNumebr)) {
            // The language key stands for the whole table, because Save writes the table's keys
            // together. CeoProfileImgNo is outside the table and is tested by its own key above.
            for (const auto& [key, field] : kDevicePreferences) {
                this->*field = prefs->GetInt(key);
            }
        }
    }
    return true;
}

// The roster is replaced only after the text has parsed. CatCount is then taken from the resulting
// catData, so the number follows the list actually loaded.
bool GameManager::CatLoad(const std::string& json) {
    CatDataDocument doc = ParseCatDataDocument(json);
    if (!doc.ok) {
        logError(kLog, "saved roster not loaded: " + doc.error);
        return false;
    }
    roster::Replace(*this, doc.cats);
    CatCount = static_cast<int>(catData.size());
    return true;
}

// The five Chat lists and kakaoTalkData must stay the same length, with one conversation at the
// same index in each. All are cleared before `list` is read, so `list` must not be kakaoTalkData
// itself; an empty list leaves no conversations.
void GameManager::KakaoLoad(const std::vector<KakaoTalkData>& list) {
    ChatCatKind.clear();
    ChatCatNumber.clear();
    ChatTalkNumber.clear();
    ChatAnswerStatus.clear();
    ChatCatKindNumber.clear();
    kakaoTalkData.clear();
    for (const auto& talk : list) {
        ChatCatKind.push_back(talk.CatKind);
        ChatCatNumber.push_back(talk.CatNumber);
        ChatTalkNumber.push_back(talk.TalkNumber);
        ChatAnswerStatus.push_back(talk.IsAnswer);
        ChatCatKindNumber.push_back(talk.CatKindNumber);
        kakaoTalkData.push_back(talk);
    }
}

// Rebuilds the equip and possess lists in step with interiorItemData; as in KakaoLoad, the
// argument must not be the member being cleared.
void GameManager::InteriorLoad(const std::vector<InteriorItemData>& list) {
    ItemEquip.clear();
    ItemPossess.clear();
    interiorItemData.clear();
    for (const auto& item : list) {
        ItemEquip.push_back(item.Equip);
        ItemPossess.push_back(item.Possess);
        interiorItemData.push_back(item);
    }
}

void GameManager::ItemLoad(const std::vector<ItemData>& list) {
    ItemNo.clear();
    ItemCnt.clear();
    itemData.clear();
    for (const auto& item : list) {
        ItemNo.push_back(item.No);
        ItemCnt.push_back(item.Cnt);
        itemData.push_back(item);
    }
}

// ---------------------------------------------------------------- persistence

void GameManager::WriteUserData(const std::string& key, const std::string& text) {
    // While held, a repeated key keeps its first place and takes the newest text: AllData,
    // CatData, AllData again leaves two entries, AllData first with its second text.
    if (savesTogetherDepth_ > 0) {
        for (auto& [heldKey, heldText] : heldSaves_) {
            if (heldKey == key) {
                heldText = text;
                return;
            }
        }
        heldSaves_.emplace_back(key, text);
        return;
    }
    SendUserData({{key, text}});
}

GameManager::SavesTogether::~SavesTogether() {
    // Nested scopes only lower the depth; the outermost one, bringing it to 0, sends the batch.
    if (--gm_->savesTogetherDepth_ == 0 && !gm_->heldSaves_.empty()) {
        // The exchange empties the held list before sending starts, so the next group of saves
        // begins with none of these documents.
        gm_->SendUserData(std::exchange(gm_->heldSaves_, {}));
    }
}

void GameManager::SendUserData(std::vector<std::pair<std::string, std::string>> documents) {
    std::vector<backend::BackendClient::DocumentWrite> writes;
    for (auto& [key, text] : documents) {
        // A blocked document is dropped rather than put in `unsaved_`, so a later retry will not
        // send it over the stored copy.
        if (SavesBlocked) {
            logError(kLog, "save of \"" + key + "\" held back: the stored game could not be read");
            continue;
        }
        if (services_.backend == nullptr) {
            unsaved_[key] = text;
            logError(kLog, "save of \"" + key + "\" not sent: no backend");
            continue;
        }
        // Numbers the writes of each key from 1, letting a callback tell whether a newer write of
        // the same key has been issued since.
        std::uint64_t generation = ++writeGeneration_[key];
        // The callbacks capture `this` but may run after the GameManager is gone; they must check
        // this token before touching any member.
        std::weak_ptr<bool> alive = alive_;
        backend::BackendClient::DocumentWrite write;
        write.key = key;
        write.text = text;
        write.onSuccess = [this, alive, key, generation](const backend::WriteResult&) {
            auto token = alive.lock();
            if (!token || !*token) {
                return;
            }
            // If writes 1 and 2 of a key are both under way, the answer to write 1 finds
            // generation 2 and changes nothing; only the latest write's outcome counts.
            if (writeGeneration_[key] == generation) {
                unsaved_.erase(key);
            }
        };
        write.onError = [this, alive, key, text, generation](const backend::Error& error) {
            // Logging comes before the token check because it uses captured copies only, so the
            // failure is reported even when the game object no longer exists.
            logError(kLog, "save of \"" + key + "\" failed (" + error.code + " " +
                               std::to_string(error.status) + "): " + error.message +
                               "; kept to send again");
            auto token = alive.lock();
            if (!token || !*token) {
                return;
            }
            if (writeGeneration_[key] == generation) {
                unsaved_[key] = text;
            }
        };
        writes.push_back(std::move(write));
    }
    // Nothing is left to send when every document was blocked or there is no backend, so the null
    // backend is never dereferenced here.
    if (!writes.empty()) {
        services_.backend->writeUserDataTogether(std::move(writes));
    }
}

void GameManager::ResendUnsaved(const std::set<std::string>& sentNow) {
    // Copied out first because WriteUserData can lead to changes in `unsaved_`, which would
    // disturb a loop running over it.
    std::map<std::string, std::string> waiting;
    for (const auto& [key, text] : unsaved_) {
        if (sentNow.count(key) == 0) {
            waiting.emplace(key, text);
        }
    }
    for (const auto& [key, text] : waiting) {
        WriteUserData(key, text);
    }
}

void GameManager::RetryUnsavedDocuments() {
    ResendUnsaved({});
}

// Each text is sent as last serialised, so callers must refresh their own document first. A text
// that was never made is skipped instead of being sent empty. CatData and AchData have their own
// saves and go out from here only when they are waiting in `unsaved_`.
void GameManager::SetUserData() {
    AllDataModify();
    std::set<std::string> sent;
    auto send = [&](const std::string& key, const std::string& text) {
        WriteUserData(key, text);
        sent.insert(key);
    };
    if (!CompanyName.empty()) {
        send("CompanyName", CompanyName);
    }
    if (AllDataJson) {
        send("AllData", *AllDataJson);
    }
    if (kakaoJson) {
        send("KakaoData", *kakaoJson);
    }
    if (interiorJson) {
        send("CeoroomData", *interiorJson);
    }
    if (itemJson) {
        send("ItemData", *itemJson);
    }
    ResendUnsaved(sent);
}

void GameManager::CatDataSave() {
    catJson = SerializeCatDataList(catData);
    SetServerCatData();
}

void GameManager::SetServerCatData() {
    if (catJson) {
        WriteUserData("CatData", *catJson);
    }
}

// Writes device preferences only; no document is sent to the backend.
void GameManager::Save() {
    PreferenceStore* prefs = services_.prefs;
    if (prefs == nullptr) {
        return;
    }
    for (const auto& [key, field] : kDevicePreferences) {
        prefs->SetInt(key, this->*field);
    }
    prefs->SetInt(prefkeys::CeoProfileImgNo, CeoProfileImgNo);
    prefs->Save();
}

void GameManager::WriteLocalFile(const char* fileName, const std::string& text) {
    if (services_.files == nullptr) {
        return;
    }
    if (!services_.files->WriteText(fileName, text)) {
        logError(kLog, std::string("local copy ") + fileName + " not written");
    }
}

// Refreshes the text and the local copy without sending; the new text reaches the backend with the
// next SetUserData.
void GameManager::kakaoDataSave() {
    kakaoJson = SerializeKakaoList(kakaoTalkData);
    WriteLocalFile("KakaoData.json", *kakaoJson);
}

void GameManager::KakaoDataModify() {
    // Must precede SetUserData, which sends the cached kakaoJson and would otherwise send the
    // previous conversations.
    kakaoJson = SerializeKakaoList(kakaoTalkData);
    SetUserData();
    WriteLocalFile("KakaoData.json", *kakaoJson);
}

// Only the cached text changes here; sending it is left to a later SetUserData.
void GameManager::InteriorDataSave() {
    interiorJson = SerializeInteriorList(interiorItemData);
}

void GameManager::ModifyInteriorJsonFile() {
    interiorJson = SerializeInteriorList(interiorItemData);
    SetUserData();
    WriteLocalFile("InteriorData.json", *interiorJson);
}

void GameManager::ItemDataSave() {
    itemJson = SerializeItemList(itemData);
    SetUserData();
}

void GameManager::AchivementSave() {
    // An empty list gets one default record, so the text sent always describes at least one entry.
    if (AchData.empty()) {
        AchData.emplace_back();
    }
    AchDataJson = SerializeAchivementList(AchData);
    WriteUserData("AchData", *AchDataJson);
}

}  // namespace catcorp
