// The saves and loads of GameManager: the documents sent to the backend (one key per write,
// a refused write kept to send again), the device preferences, the local copies, and the
// rebuilding of a returning game from its stored documents.
#include <cmath>
#include <limits>
#include <memory>

#include "core/game_manager.h"
#include "core/preference_keys.h"
#include "platform/backend_client.h"
#include "platform/log.h"

namespace catcorp {
namespace {

constexpr const char* kLog = "game";
int ClampToInt(double value) {
    if (!std::isfinite(value)) {
        return 0;
    }
    double whole = std::trunc(value);
    if (whole > std::numeric_limits<int>::max()) {
        return std::numeric_limits<int>::max();
    }
    if (whole < std::numeric_limits<int>::min()) {
        return std::numeric_limits<int>::min();
    }
    return static_cast<int>(whole);
}

}  // namespace
bool GameManager::Load() {
    AllDataDocument doc = ParseAllDataDocument(LoadAllDataJsonStr);
    if (!doc.ok) {
        logError(kLog, "saved account record not loaded: " + doc.error);
        return false;
    }
    if (!doc.missing.empty()) {
        std::string names;
        for (const auto& key : doc.missing) {
            names += (names.empty() ? "" : ", ") + key;
        }
        logWarning(kLog, "saved account record lacks " + names + "; new-game values used");
    }
    LoadedAllDataRecord = doc.source;
    const AllData& r = doc.record;

    CompanyLevel = r.CompanyLevel;
    CoinAmount = r.CoinAmount;
    DiaAmount = ClampToInt(r.DiaAmount);
    GachaCount = r.GachaCount;
    ClassGachaCount = r.ClassGachaCount;
    DuplicateCount = r.DuplicateCount;
    StackCoinAmount = r.StackCoinAmount;
    CanAmount = r.CanAmount;
    isPrivacyCheck = r.isPersonalCheck;
    isUserCheck = r.isUserCheck;
    isBGMPlaying = ParseBool(r.isBGMPlaying).value_or(true);
    isSEPlaying = ParseBool(r.isSEPlaying).value_or(true);
    isPushAlert = ParseBool(r.isPushAlert).value_or(true);
    isConstructionAlert = ParseBool(r.isConstructionAlert).value_or(true);
    isNightAlert = ParseBool(r.isNightAlert).value_or(true);
    FirstClassGachaTicket = r.FirstClassGachaTicket;
    BusinessClassGachaTicket = r.BusinessClassGachaTicket;
    NormalClassGachaTicket = r.NormalClassGachaTicket;
    ScoutGachaTicket = r.ScoutGachaTicket;
    view_->RefreshTopBar();

    CurrentTutorialNo = r.CurrentTutorialNo;
    view_->ApplySettingsLooks();

    PreferenceStore* prefs = services_.prefs;
    if (prefs != nullptr) {
        if (prefs->HasKey(prefkeys::CeoProfileImgNo)) {
            CeoProfileImgNo = prefs->GetInt(prefkeys::CeoProfileImgNo);
        }
        if (prefs->HasKey(prefkeys::LanguageNumebr)) {
            isCeoroomTutorialOpen = prefs->GetInt(prefkeys::isCeoroomTutorialOpen);
            isChatTutorialOpen = prefs->GetInt(prefkeys::isChatTutorialOpen);
            isWorldmapTutorialOpen = prefs->GetInt(prefkeys::isWorldmapTutorialOpen);
            LanguageNumebr = prefs->GetInt(prefkeys::LanguageNumebr);
        }
    }
    return true;
}

bool GameManager::CatLoad(const std::string& json) {
    CatDataDocument doc = ParseCatDataDocument(json);
    if (!doc.ok) {
        logError(kLog, "saved roster not loaded: " + doc.error);
        return false;
    }
    CatId.clear();
    CatKindKr.clear();
    CatKind.clear();
    CatNumber.clear();
    CatLevel.clear();
    CatFloor.clear();
    CatPosition.clear();
    CatIsLocate.clear();
    CatLevelGauge.clear();
    CatRelation.clear();
    CatItem.clear();
    catData.clear();
    Inven.clear();
    for (const CatData& cat : doc.cats) {
        Inven.push_back(cat.CatKind + "-" + std::to_string(cat.CatNumber));
        AppendCat(cat, "cat");
    }
    CatCount = static_cast<int>(catData.size());
    return true;
}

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
    if (SavesBlocked) {
        logError(kLog, "save of \"" + key + "\" held back: the stored game could not be read");
        return;
    }
    if (services_.backend == nullptr) {
        unsaved_[key] = text;
        logError(kLog, "save of \"" + key + "\" not sent: no backend");
        return;
    }
    std::uint64_t generation = ++writeGeneration_[key];
    std::weak_ptr<bool> alive = alive_;
    services_.backend->writeUserData(
        key, text,
        [this, alive, key, generation](const backend::WriteResult&) {
            auto token = alive.lock();
            if (!token || !*token) {
                return;
            }
            if (writeGeneration_[key] == generation) {
                unsaved_.erase(key);
            }
        },
        [this, alive, key, text, generation](const backend::Error& error) {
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
        });
}

void GameManager::ResendUnsaved(const std::set<std::string>& sentNow) {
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

void GameManager::Save() {
    PreferenceStore* prefs = services_.prefs;
    if (prefs == nullptr) {
        return;
    }
    prefs->SetInt(prefkeys::isCeoroomTutorialOpen, isCeoroomTutorialOpen);
    prefs->SetInt(prefkeys::isChatTutorialOpen, isChatTutorialOpen);
    prefs->SetInt(prefkeys::isWorldmapTutorialOpen, isWorldmapTutorialOpen);
    prefs->SetInt(prefkeys::LanguageNumebr, LanguageNumebr);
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

void GameManager::kakaoDataSave() {
    kakaoJson = SerializeKakaoList(kakaoTalkData);
    WriteLocalFile("KakaoData.json", *kakaoJson);
}

void GameManager::KakaoDataModify() {
    kakaoJson = SerializeKakaoList(kakaoTalkData);
    SetUserData();
    WriteLocalFile("KakaoData.json", *kakaoJson);
}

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
    if (AchData.empty()) {
        AchData.emplace_back();
    }
    AchDataJson = SerializeAchivementList(AchData);
    WriteUserData("AchData", *AchDataJson);
}

}  // namespace catcorp
