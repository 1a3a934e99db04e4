#pragma once

// The one long-lived component of the game scene: the company, the currencies, the roster,
// the timers, the counters, the in-memory save documents. Other components read and write its
// fields directly.

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "cats/catalogue.h"
#include "core/all_data.h"
#include "core/cat_data.h"
#include "core/documents.h"
#include "core/game_events.h"
#include "core/game_ports.h"
#include "core/game_view.h"
#include "core/server_time.h"
#include "economy/number_format.h"
#include "platform/event_bus.h"
#include "platform/geometry.h"

namespace catcorp {

class AudioOutput;
class AudioPlayer;
class Clock;
class MainLoop;
class GachaOffers;
class ServerLogin;
class SoundEffectPlayer;
namespace backend {
class BackendClient;
}

// The services a running game talks to. Owned by the host; all must outlive the GameManager.
struct GameServices {
    backend::BackendClient* backend = nullptr;
    PreferenceStore* prefs = nullptr;
    LocalDataFiles* files = nullptr;
    AnalyticsSink* analytics = nullptr;
    const Clock* clock = nullptr;
    GameView* view = nullptr;
    AccountSignIn* accountSignIn = nullptr;
    DeviceFacts device;
    // The sound device and the game loop that times the effects' later clips. Without an
    // output the music and effect players are quiet.
    AudioOutput* audio = nullptr;
    MainLoop* loop = nullptr;
    // The dice of the draws: the engine's generator, seeded by --seed. Without one the game
    // keeps its own, seeded from the device.
    std::mt19937_64* random = nullptr;
};

// The language a first launch starts in (LanguageNumebr: 0 Korean, 1 English, 2 Chinese,
// 3 Japanese), from the device's language ("en", "ja_JP", "zh-Hans", "Japanese"): the four the
// game ships follow the device, every other is shown Korean.
int FirstLaunchLanguage(std::string_view systemLanguage);

class GameManager {
  public:
    using AllData = catcorp::AllData;
    using CatData = catcorp::CatData;
    using KakaoTalkData = catcorp::KakaoTalkData;
    using InteriorItemData = catcorp::InteriorItemData;
    using ItemData = catcorp::ItemData;
    using AbbrevationUtility = catcorp::AbbrevationUtility;

    explicit GameManager(GameServices services);
    ~GameManager();
    GameManager(const GameManager&) = delete;
    GameManager& operator=(const GameManager&) = delete;

    // --- Currencies and account counters ---
    // The fields the account record holds start at the new-company values of its table
    // (core/tables/account_record.h), set by the constructor.
    double CoinAmount{};
    int DiaAmount{};
    double CanAmount{};
    int NormalClassGachaTicket{};
    int BusinessClassGachaTicket{};
    int FirstClassGachaTicket{};
    int ScoutGachaTicket{};
    double StackCoinAmount{};
    double StackCoinTotalSecond = 0;
    int CompanyLevel{};
    int CatCount{};
    int GachaCount{};
    int ClassGachaCount{};
    int DuplicateCount{};
    int CurrentTutorialNo{};
    std::string CompanyName;

    // --- Settings flags ---
    bool isBGMPlaying{};
    bool isSEPlaying{};
    bool isPushAlert{};
    bool isConstructionAlert{};
    bool isNightAlert{};
    std::string isPrivacyCheck;
    std::string isUserCheck;
    int LanguageNumebr = 0;

    // --- Sound: the music player and three effect players, each on its own output ---
    // Made with the GameManager and never null: with no audio output they are quiet.
    std::unique_ptr<AudioPlayer> MainBGM;
    std::unique_ptr<SoundEffectPlayer> SoundEffectPlayer_;  // the interface's clicks
    std::unique_ptr<SoundEffectPlayer> SoundEffectPlayer2;
    std::unique_ptr<SoundEffectPlayer> SoundEffectPlayer3;
    // Music off hides MainBGM (silent, the track keeps its place); effects off disables the
    // three effect players. Runs whenever the account is set (the login's reset, a stored
    // company loaded, a new company); the settings call it after changing isBGMPlaying or
    // isSEPlaying.
    void applySoundSwitches();

    // --- One-time tutorial pages (0/1) ---
    int isCeoroomTutorialOpen = 0;
    int isChatTutorialOpen = 0;
    int isWorldmapTutorialOpen = 0;
    // The world-map lesson of level 6 is waiting for the world map's button (not saved).
    bool isWorldMapOpenTutorial = false;
    int CeoProfileImgNo = 0;

    // --- The opening story ---
    // The cut on show, 1 to 16; the story opens at 1 and goes back to it when it ends.
    int ActiveStoryCutNo = 1;

    // --- Timers of the company ---
    DateTime LastCollectTime;
    float CoinTimer = 0;
    double CollectRemainingTime = 0;
    DateTime BuildStartTime;
    float FloorTimer = 1;
    // What the server last said of the running construction, in seconds; read once by the
    // construction, which leaves kBuildRemainingUnknown behind.
    double BuildRemainingTime = 0;
    static constexpr double kBuildRemainingUnknown = -1;
    // A finish paid with diamonds that the server has not confirmed yet (0/1, saved).
    int isResetBuildPending = 0;
    double ReaminFloorSeconds = 0;
    bool isConstrunction = false;
    bool isFloor = true;
    bool isImmediateComplate = false;
    int ImmediateNecessaryDia = 0;
    Vec3 ConsPosition;
    bool TodayFirstLogin = false;
    DateTime AccessTime;
    // Seconds since the last quit, when one was recorded (a returning start).
    std::optional<double> ElapsedSinceQuitSeconds;

    // --- Camera and map ---
    int CameraCondition = 0;
    // The camera's height when a full-screen panel took the screen, for the way back.
    float y_position = 0;
    std::string WhereMap = "main";
    // Whether the camera's vertical drag may move it: on while zoomed in on the floors, off
    // while the building is seen whole and while a dialog is open. The drag follows it every
    // step; switching it off stops a drag and a coast at once.
    bool cameraVerticalScroll = false;
    void CameraVerticalScrollDeactive() { cameraVerticalScroll = false; }
    // Only zoomed in: the whole building does not scroll.
    void CameraVerticalScrollActivate() {
        if (CameraCondition == 2) {
            cameraVerticalScroll = true;
        }
    }

    // --- Run and input flags ---
    bool is_first_access = false;
    bool firstAccess = false;
    bool isModal = false;
    bool is_modal_close = false;
    int BackCountInt = 0;
    bool isUITouch = false;
    bool is_bubble_click = false;
    bool isScroll = false;
    bool is_notice = true;
    double InitZero = 0;
    DateTime TouchStartTime;
    DateTime TouchEndTime;
    double TouchTotalSeconds = 0;

    // --- Badge counters ---
    int AchivementAvailableCount = 0;
    int CollectionNewCat = 0;
    int CatLevelupAvailableCount = 0;
    int MapOpenCount = 0;
    int KakaoChatAvailableCount = 0;

    // --- The roster: parallel lists, index by index, plus the saved records ---
    std::vector<int> CatId;
    std::vector<std::string> CatKindKr;
    std::vector<std::string> CatKind;
    std::vector<int> CatNumber;
    std::vector<int> CatLevel;
    std::vector<int> CatFloor;
    std::vector<int> CatPosition;
    std::vector<std::string> CatIsLocate;
    std::vector<int> CatLevelGauge;
    std::vector<std::string> CatRelation;
    std::vector<std::string> CatItem;
    std::vector<CatData> catData;
    std::vector<std::string> Inven;
    int DataNo = 0;
    bool isDuplicate = false;
    // The seat dialog: the desk it was opened for, whether a cat sits there (and its display
    // name), and the pose of the seat being filled.
    int this_floor = -1;
    int this_position = -1;
    bool this_locate = false;
    std::string this_catname;
    int Numberth = 0;
    std::vector<int> HaveNormalCat, HaveRareCat, HavePreCat, NewNormalCat, NewRareCat, NewPreCat;
    // The number a draw picked, read by GachaGoGo (cats/cat_recruit.h).
    int PickedCatNo = 0;

    // --- The draw offers (gacha/gacha_offers.h) ---
    // The class prices' texts in the number format; the prices themselves (NormalClassMoney,
    // ...) are among the tuning values below, recomputed by GachaPriceCalculate.
    std::string NormalClassPriceTxt, BusinessClassPriceTxt, FirstClassPriceTxt;
    // The draws a run still has to make, 0 when no run is going (not saved).
    int ConsecutiveNormalGachaCount = 0;
    int ConsecutiveBusinessGachaCount = 0;
    int ConsecutiveFirstGachaCount = 0;
    int ConsecutiveNormalCombinedGachaCount = 0;
    int ConsecutiveBusinessCombinedGachaCount = 0;
    int ConsecutiveFirstCombinedGachaCount = 0;
    // The scout gauge's value, 0 to 10; full at 10.
    int TodayCatSlider = 0;
    // The cats of the three kinds together, set by the single-card offers.
    int AllCatNumber = 0;
    // The display-name keys of every character by kind, entry number - 1; their lengths are
    // the number of characters of each kind.
    std::vector<std::string> NormalCatName = CatNameKeys("normal");
    std::vector<std::string> RareCatName = CatNameKeys("rare");
    std::vector<std::string> PreCatName = CatNameKeys("premium");

    // --- The cat profile (cats/cat_level.h): the cat on show, -1 when none ---
    int ClickCatNo = -1;
    int CurrentPay = 0;
    int NextPay = 0;
    int CatLevelUpPrice = 0;

    // --- Other documents in memory ---
    std::vector<ItemData> itemData;
    std::vector<int> ItemNo, ItemCnt;
    std::vector<KakaoTalkData> kakaoTalkData;
    std::vector<std::string> ChatCatKind;
    std::vector<int> ChatCatNumber;
    std::vector<std::string> ChatCatKindNumber;
    std::vector<int> ChatTalkNumber;
    std::vector<std::string> ChatAnswerStatus;
    std::vector<InteriorItemData> interiorItemData;
    std::vector<std::string> ItemEquip, ItemPossess;
    std::vector<AllData> allData;
    std::vector<AchivementData> AchData;

    // The texts last serialised, sent by the saves; absent until first serialised.
    std::optional<std::string> AllDataJson, catJson, itemJson, kakaoJson, interiorJson, AchDataJson;
    std::string LoadAllDataJsonStr;
    // The stored account record as read at login, for the timer bases that test its keys.
    ordered_json LoadedAllDataRecord = ordered_json::object();

    // --- Tuning constants, set at every login ---
    int NormalCatSalary = 100;
    int NormalCatLevelUpMultiple = 10;
    int RareCatSalary = 125;
    int RareCatLevelUpMultiple = 20;
    int PreCatSalary = 400;
    int PreCatLevelUpMultiple = 100;
    double CompanyLevelUpMoney = 36000;
    int CompanyLevelUpMultiple = 2;
    int FirstClassMoney = 20000;
    int BusinessClassMoney = 5000;
    int NormalClassMoney = 1000;
    std::vector<int> upgrade1{2, 3, 5};
    std::vector<int> upgrade2{5, 3, 1};
    std::vector<double> upgrade3{1.0, 1.5, 2.0};

    ServerLogin* ServerLoginScript = nullptr;

    // --- Record operations ---
    void AllDataAdd();
    void AllDataModify();

    // --- Start-up ---
    // The per-login reset. Runs once per scene: a second call is refused (false).
    bool StartDataInit();
    void SetTuningConstants();
    void FirstAccess();
    void NormalAccess();
    // The new-game value of a document, in memory only (FirstAccess saves them; a returning
    // company missing one of them keeps it unsaved until it changes): the starter cat, the
    // first conversation, the starting furniture.
    void NewRoster();
    void NewConversations();
    void NewFurniture();
    // Rebuilds the account state from LoadAllDataJsonStr. Returns false (and changes nothing)
    // when the text is not a readable account record.
    bool Load();
    // The saved roster; false (roster untouched) when the text is not a list of cats.
    bool CatLoad(const std::string& json);
    void KakaoLoad(const std::vector<KakaoTalkData>& list);
    void InteriorLoad(const std::vector<InteriorItemData>& list);
    void ItemLoad(const std::vector<ItemData>& list);

    // --- Persistence ---
    void SetUserData();
    void CatDataSave();
    void SetServerCatData();
    void Save();
    void kakaoDataSave();
    void KakaoDataModify();
    void InteriorDataSave();
    void ModifyInteriorJsonFile();
    void ItemDataSave();
    void AchivementSave();
    // Sends one document under its key. A write the backend refuses is kept and sent again
    // with the next save; it is never taken as saved.
    void WriteUserData(const std::string& key, const std::string& text);
    // While one of these lives, saves wait and then go out together when the last one ends: a
    // payment and what it bought reach the save journal in one step, so that a crash between
    // them can neither keep the price and lose the goods nor the other way round.
    class SavesTogether {
      public:
        explicit SavesTogether(GameManager& gm) : gm_(&gm) { ++gm.savesTogetherDepth_; }
        ~SavesTogether();
        SavesTogether(const SavesTogether&) = delete;
        SavesTogether& operator=(const SavesTogether&) = delete;

      private:
        GameManager* gm_;
    };
    [[nodiscard]] SavesTogether SaveTogether() { return SavesTogether(*this); }
    // Keys whose newest text has not been acknowledged because the backend refused it.
    const std::map<std::string, std::string>& UnsavedDocuments() const { return unsaved_; }
    void RetryUnsavedDocuments();
    // Set when the stored game could not be read: nothing is written, so the stored copy stays
    // as it is.
    bool SavesBlocked = false;

    // --- Start of the game scene and the daily reset ---
    // Notice flag, analytics "stage1_1", language choice (the player's last one, else on a
    // first launch the system's: FirstLaunchLanguage), then the login road.
    void Start();
    // First login of the day (from the server) or local midnight: today's quests and advert
    // counters start again.
    void DailyQuestReset();
    void DailyAdsReset();
    std::function<void()> onDailyReset;

    // --- Time ---
    // Milliseconds on the server's time base: the server's time at the last sync carried on by
    // the real time elapsed since, so that a device clock that is set pays or takes nothing.
    double GetNow() const;
    // The server said what time it is (at login, on resume).
    void SyncTime(double serverMs);
    // The Korean wall-clock time now, on the game's time of record.
    DateTime Now() const { return ServerMsToDateTime(GetNow()); }
    // Runs the daily reset once for each new Korean day of the server's time, however the
    // frames fell; called every frame and on resume. True when it ran.
    bool CheckDailyReset();
    // The login settled today's reset (the server's first login of the day, or a day already
    // under way): the day is noted so that it is not reset again.
    void MarkDailyReset();

    // --- Currencies (economy/currency.cpp). Each change is saved in the same step. ---
    // False, and the shortage dialog, when the balance is short; nothing is spent then.
    bool UseCoin(double use);
    bool UseDia(int use);
    void CoinReward(double amount);
    void DiaReward(int amount);
    // The not-enough dialogs: `is_kind` "company" (company level-up), "minigame", or "" for
    // coins; "shop" or "" for diamonds.
    void ShortAmountCoin(const std::string& is_kind);
    void ShortAmountDia(const std::string& is_kind);
    // "coin", "dia", "can", "construct", "normal_card", "business_card", "first_card",
    // "scout_card" or "item-N" (N 1 to 6).
    void ShowRewardAnimation(const std::string& reward_kind);
    void HideAllRewardAnimation();
    // What the reward animation shows.
    std::string RewardKind;

    // --- Collection (economy/collection.cpp) ---
    // The collect button's press: the salary is paid and saved, and the server told.
    void addCoin();
    // The settlement dialog, for a collection or for an hourglass item.
    void ShowCalculateModal(bool is_item);
    bool CalculateIsItem = false;
    // Its close: the coin counter counts up from the old balance to the new one.
    void CalculateModalClose();
    void ShowCoinColelctAnimation();
    void HideCollectAnimation();
    // The collect button's cool-down after a start or a resume, from the server's remaining
    // time.
    void CoinEndAfterTimeCalculate();
    // Seconds left on the collect button's cool-down (0 when it is ready).
    double CollectCooldownLeft() const;
    // Shows or hides the play screen's controls (around screenshots).
    void UIOnOff(bool on);

    // --- Display ---
    std::string NumberFormat(double cash) const { return catcorp::NumberFormat(cash); }
    void ShowErrorModal(const std::string& error_txt);

    // --- Lifecycle ---
    // The quit stamp, then a last chance for the saves to land. False when some still wait
    // (they are sent at the next start).
    bool OnApplicationQuit();
    void GameEnd();

    GameServices& services() { return services_; }
    // The draws' dice (GameServices::random, or the game's own).
    std::mt19937_64& random() { return services_.random ? *services_.random : ownRandom_; }
    // Every draw offer: prices, tickets, runs, the scout gauge, the free timed draw.
    GachaOffers& gacha() { return *gacha_; }
    GameView& view() { return *view_; }
    // What happened, for whoever listens (the top bar, the goals, the badges).
    EventBus& events() { return events_; }

  private:
    // The account was set as a whole: its sound switches apply, and AccountLoaded is told.
    void accountSet();
    void ResendUnsaved(const std::set<std::string>& sentNow);
    // Sends documents in one step (see SavesTogether); each key's callbacks keep `unsaved_`.
    void SendUserData(std::vector<std::pair<std::string, std::string>> documents);
    void WriteLocalFile(const char* fileName, const std::string& text);

    GameServices services_;
    NoScreens noScreens_;
    GameView* view_;
    EventBus events_;
    std::shared_ptr<bool> alive_;
    std::map<std::string, std::string> unsaved_;
    std::map<std::string, std::uint64_t> writeGeneration_;
    int savesTogetherDepth_ = 0;
    // The saves held by SavesTogether, in the order first made, each key with its newest text.
    std::vector<std::pair<std::string, std::string>> heldSaves_;
    bool startDataInitDone_ = false;
    TrustedTime trustedTime_;
    EventBus::Subscription musicOnPlayScreen_;
    std::mt19937_64 ownRandom_;
    std::unique_ptr<GachaOffers> gacha_;
};

}  // namespace catcorp
