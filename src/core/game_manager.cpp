/*
 * Holds the running account and carries it through start-up, daily resets and quitting. Start
 * picks the language and hands over to the login component. StartDataInit sets the defaults once
 * per scene; FirstAccess then completes a new company from the lists it filled, and NormalAccess
 * serves a returning one. The live fields are the working state, and AllDataModify copies them
 * into the saved record. Clock, preferences and backend may be null, so the methods here test them
 * before use.
 */
#include "core/game_manager.h"

#include <cctype>
#include <memory>
#include <random>

#include "cats/roster.h"
#include "core/account_fields.h"
#include "core/error_dialog.h"
#include "core/preference_keys.h"
#include "core/quit_stamp.h"
#include "core/server_login.h"
#include "gacha/gacha_offers.h"
#include "platform/audio.h"
#include "platform/backend_client.h"
#include "platform/clock.h"
#include "platform/log.h"
#include "shell/audio_player.h"
#include "shell/sound_effect_player.h"

namespace catcorp {
namespace {

constexpr const char* kLog = "game";

// The output channels of the three effect players: each cuts only its own effect.
constexpr int kEffectChannel1 = 0;
constexpr int kEffectChannel2 = 1;
constexpr int kEffectChannel3 = 2;

}  // namespace

// The parameter is moved into services_ first, so the initializers after it read the member
// instead. Without a view, noScreens_ takes the calls, which is why view_ is used without a null
// test.
GameManager::GameManager(GameServices services)
    : services_(std::move(services)),
      view_(services_.view != nullptr ? services_.view : &noScreens_),
      alive_(std::make_shared<bool>(true)),
      ownRandom_(std::random_device{}()),
      gacha_(std::make_unique<GachaOffers>(*this)) {
    // The account's fields get their values first, because applySoundSwitches below reads the
    // switches. It also dereferences the music and effect players, so all of them are made before
    // it runs.
    account::SetNewCompanyValues(*this);
    MainBGM = std::make_unique<AudioPlayer>(services_.audio);
    SoundEffectPlayer_ =
        std::make_unique<SoundEffectPlayer>(services_.audio, services_.loop, kEffectChannel1);
    SoundEffectPlayer2 =
        std::make_unique<SoundEffectPlayer>(services_.audio, services_.loop, kEffectChannel2);
    SoundEffectPlayer3 =
        std::make_unique<SoundEffectPlayer>(services_.audio, services_.loop, kEffectChannel3);
    applySoundSwitches();
    // The main building's track greets the player when the play screen first shows.
    musicOnPlayScreen_ =
        events_.subscribe<LoadingEnded>([this](const LoadingEnded&) { MainBGM->MainBGMPlay(); });
}

// Whoever still holds a copy of the flag can see that this object is gone.
GameManager::~GameManager() {
    *alive_ = false;
}

// Music follows isBGMPlaying; the three effect players and the audio service's effects follow
// isSEPlaying. Call it after changing either switch.
void GameManager::applySoundSwitches() {
    MainBGM->setActive(isBGMPlaying);
    for (SoundEffectPlayer* player :
         {SoundEffectPlayer_.get(), SoundEffectPlayer2.get(), SoundEffectPlayer3.get()}) {
        player->setEnabled(isSEPlaying);
    }
    if (services_.audio != nullptr) {
        services_.audio->setEffectsEnabled(isSEPlaying);
    }
}

void GameManager::accountSet() {
    // The switches of the account just set, before anyone hears of it.
    applySoundSwitches();
    // The draws' prices of the account's company level.
    gacha_->GachaPriceCalculate();
    events_.emit(AccountLoaded{});
}

// ---------------------------------------------------------------- records

void GameManager::AllDataAdd() {
    allData.emplace_back();
    AllDataModify();
}

// Refreshes the first record from the live fields and rebuilds the saved text. Without a record it
// does nothing, so AllDataAdd appends one before calling it.
void GameManager::AllDataModify() {
    if (allData.empty()) {
        return;
    }
    account::StoreInto(*this, allData.front());
    AllDataJson = SerializeAllDataList(allData);
}

// ---------------------------------------------------------------- start-up

void GameManager::SetTuningConstants() {
    NormalCatSalary = 100;
    NormalCatLevelUpMultiple = 10;
    RareCatSalary = 125;
    RareCatLevelUpMultiple = 20;
    PreCatSalary = 400;
    PreCatLevelUpMultiple = 100;
    CompanyLevelUpMoney = 36000;
    CompanyLevelUpMultiple = 2;
    FirstClassMoney = 20000;
    BusinessClassMoney = 5000;
    NormalClassMoney = 1000;
}

bool GameManager::StartDataInit() {
    // The reset appends to the default lists and to allData: a second run on the same scene
    // would leave two account records and doubled lists behind.
    if (startDataInitDone_) {
        logError(kLog, "StartDataInit refused: this scene has already been reset once");
        return false;
    }
    startDataInitDone_ = true;

    isImmediateComplate = false;
    isCeoroomTutorialOpen = 0;
    isChatTutorialOpen = 0;
    isWorldmapTutorialOpen = 0;
    isConstrunction = false;
    // Tickets, counters, coins and diamonds, the consent and sound switches and the tutorial
    // step, as the account record's table marks them.
    account::ResetAtLogin(*this);
    SetTuningConstants();

    isDuplicate = false;
    CameraCondition = 0;
    DataNo = 0;
    WhereMap = "main";
    isModal = false;
    accountSet();

    // ItemEquip and ItemPossess are parallel lists that NewFurniture pairs by index, so each pass
    // must add to both. The five Chat lists below are paired the same way by NewConversations.
    for (const char* code : {"15_1", "16_1", "12_1", "1_1"}) {
        ItemEquip.emplace_back("true");
        ItemPossess.emplace_back(code);
    }

    ChatCatKind.emplace_back("normal");
    ChatCatNumber.push_back(1);
    ChatTalkNumber.push_back(0);
    ChatAnswerStatus.emplace_back("false");
    ChatCatKindNumber.emplace_back("normal_1");

    // Comes after the fields have their defaults, because it copies them into the new record.
    AllDataAdd();
    AchData.emplace_back();
    AchDataJson = SerializeAchivementList(AchData);
    return true;
}

// Needs StartDataInit to have run, as the conversations and furniture are built from its lists.
// The gift tickets are added before SetUserData is called, and accountSet comes last so that
// subscribers see the finished company.
void GameManager::FirstAccess() {
    is_first_access = true;
    AchivementAvailableCount = 0;
    CollectionNewCat = 0;
    CatLevelupAvailableCount = 0;
    MapOpenCount = 0;
    KakaoChatAvailableCount = 0;

    NewRoster();
    NewConversations();
    kakaoDataSave();
    NewFurniture();
    InteriorDataSave();

    CatDataSave();
    NormalClassGachaTicket += kFirstAccessNormalTickets;
    SetUserData();
    accountSet();
}

void GameManager::NewRoster() {
    CatData starter;  // normal 1, level 1, resting, relation "0-0-0", no item
    starter.CatId = 0;
    roster::Append(*this, starter, roster::kStarterLabel);
    CatCount = static_cast<int>(catData.size());
}

void GameManager::NewConversations() {
    // Rebuilt from nothing, so a repeated call does not double the conversations.
    kakaoTalkData.clear();
    for (std::size_t i = 0; i < ChatCatKind.size(); ++i) {
        kakaoTalkData.push_back(KakaoTalkData{ChatCatKind[i], ChatCatNumber[i], ChatTalkNumber[i],
                                              ChatAnswerStatus[i], ChatCatKindNumber[i]});
    }
}

void GameManager::NewFurniture() {
    interiorItemData.clear();
    for (std::size_t i = 0; i < ItemPossess.size(); ++i) {
        interiorItemData.push_back(InteriorItemData{ItemEquip[i], ItemPossess[i]});
    }
}

void GameManager::NormalAccess() {
    isCeoroomTutorialOpen = 1;
    isChatTutorialOpen = 1;
    isWorldmapTutorialOpen = 1;
    is_first_access = false;
    if (services_.prefs != nullptr && services_.clock != nullptr &&
        services_.prefs->HasKey(prefkeys::sysString)) {
        // A missing or undecodable stamp leaves ElapsedSinceQuitSeconds as it was. Otherwise it
        // becomes the difference in seconds: stamped at 1,000,000 ms and read at 1,090,000 ms
        // gives 90.
        auto quitMs = DecodeQuitStamp(services_.prefs->GetString(prefkeys::sysString));
        if (quitMs) {
            ElapsedSinceQuitSeconds =
                static_cast<double>(services_.clock->utcNowMs() - *quitMs) / 1000.0;
        }
    }
}

// ---------------------------------------------------------------- display and lifecycle

void GameManager::ShowErrorModal(const std::string& error_txt) {
    // The dialog stack keeps isModal in step with what it shows.
    view_->ShowMessage(ErrorDialog(error_txt));
}

// The stamp is saved before the flush, so it is already stored if the three-second wait runs out.
// False means writes were still pending when the wait ended; without a backend there is nothing to
// wait for and the result is true.
bool GameManager::OnApplicationQuit() {
    if (services_.prefs != nullptr && services_.clock != nullptr) {
        services_.prefs->SetString(prefkeys::sysString,
                                   EncodeQuitStamp(services_.clock->utcNowMs()));
        services_.prefs->Save();
    }
    if (services_.backend != nullptr) {
        if (!services_.backend->flush(std::chrono::milliseconds(3000))) {
            logError(kLog, std::to_string(services_.backend->pendingWrites()) +
                               " saves still unacknowledged at quit; they wait on the device "
                               "for the next start");
            return false;
        }
    }
    return true;
}

void GameManager::GameEnd() {
    view_->SetMusicPlaying(false);
    view_->QuitApplication();
}

int FirstLaunchLanguage(std::string_view systemLanguage) {
    // The device says "ja", "ja_JP", "zh-Hans" or "Japanese"; the game ships four languages,
    // and a phone in any other language is shown the game's own, Korean.
    std::string code;
    // An empty name is fine for substr and ends as 0. Lower-casing lets "EN" and "Japanese" match
    // their codes, and the cast keeps tolower's argument in its valid range.
    for (char c : systemLanguage.substr(0, 2)) {
        code += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    }
    if (code == "en") {
        return 1;
    }
    // "Chinese" shortens to "ch", not "zh", so the full name is tested too.
    if (code == "zh" || systemLanguage.starts_with("Chinese")) {
        return 2;
    }
    if (code == "ja") {
        return 3;
    }
    return 0;
}

void GameManager::Start() {
    is_notice = true;
    if (services_.analytics != nullptr) {
        services_.analytics->LogEvent("stage1_1");
    }
    isUITouch = false;
    if (services_.prefs == nullptr || !services_.prefs->HasKey(prefkeys::LanguageNumebr)) {
        // The guess is not stored here, so it is made again at each start until the key exists.
        LanguageNumebr = FirstLaunchLanguage(services_.device.systemLanguage);
    } else {
        LanguageNumebr = services_.prefs->GetInt(prefkeys::LanguageNumebr);
    }
    view_->ApplyLanguage(LanguageNumebr);
    if (ServerLoginScript != nullptr) {
        ServerLoginScript->LoginStart();
    }
}

double GameManager::GetNow() const {
    return services_.clock != nullptr ? trustedTime_.Now(*services_.clock) : 0;
}

void GameManager::SyncTime(double serverMs) {
    if (services_.clock != nullptr) {
        trustedTime_.Sync(*services_.clock, serverMs);
    }
}

bool GameManager::CheckDailyReset() {
    // Before the server has said what time it is, the day is not known.
    if (!trustedTime_.synced() || services_.prefs == nullptr) {
        return false;
    }
    const auto today = static_cast<int>(KoreanDay(GetNow()));
    // A stored day equal to or later than today's means no reset, so a time that moves back does
    // not trigger a second one. With 100 stored, day 100 returns false, while day 101 resets and
    // stores 101.
    if (services_.prefs->HasKey(prefkeys::LastDailyResetDay) &&
        services_.prefs->GetInt(prefkeys::LastDailyResetDay) >= today) {
        return false;
    }
    // Written before the resets and the event, so a handler that calls this method again finds the
    // day done. The Save in DailyQuestReset covers this write as well.
    services_.prefs->SetInt(prefkeys::LastDailyResetDay, today);
    DailyQuestReset();
    DailyAdsReset();
    events_.emit(DayChanged{});
    return true;
}

// Marks the day as done without resetting anything, so CheckDailyReset returns false until a later
// day begins.
void GameManager::MarkDailyReset() {
    if (trustedTime_.synced() && services_.prefs != nullptr) {
        services_.prefs->SetInt(prefkeys::LastDailyResetDay, static_cast<int>(KoreanDay(GetNow())));
        services_.prefs->Save();
    }
}

void GameManager::DailyQuestReset() {
    if (services_.prefs != nullptr) {
        for (const char* key : prefkeys::DailyQuestFlags) {
            services_.prefs->SetInt(key, 0);
        }
        services_.prefs->SetInt(prefkeys::CoinAddCnt, 0);
        services_.prefs->Save();
    }
    if (onDailyReset) {
        onDailyReset();
    }
}

void GameManager::DailyAdsReset() {
    if (services_.prefs != nullptr) {
        services_.prefs->SetInt(prefkeys::AdsContinuousCnt, 0);
        services_.prefs->DeleteKey(prefkeys::LastAdsTime);
        services_.prefs->Save();
    }
}

}  // namespace catcorp
