#pragma once

// The login road from the game scene's start to the play screen, the backend's answers of the
// start-up and resume server functions, pause and resume, and the account link.

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "core/json_fields.h"
#include "core/loading.h"
#include "platform/main_loop.h"

namespace catcorp {

class GameManager;
namespace backend {
struct LoginResult;
struct UserData;
struct Error;
}  // namespace backend

class ServerLogin {
  public:
    ServerLogin(GameManager& game, MainLoop& loop);
    ~ServerLogin();
    ServerLogin(const ServerLogin&) = delete;
    ServerLogin& operator=(const ServerLogin&) = delete;

    // Where the road stands.
    enum class Stage {
        Idle,
        Terms,
        LoggingIn,
        FetchingUserData,
        TimeSync,
        Playing,
        Failed,           // loading-failure panel up
        SignInCancelled,  // the player closed the sign-in at launch: sign in again or as a guest
        UpdateNeeded,     // terminal for this run
        Maintenance,      // terminal for this run
    };

    std::string ServerLoginId;
    std::string GoogleServerLoginId;
    bool is_first_access = false;
    bool is_google_login = false;
    int GameVersion = 3;
    std::optional<bool> TodayFirstMessageValue;
    int WeekRound = 0;
    int WeekDay = 0;
    int MonthRound = 0;
    int MonthDay = 0;
    std::string AttendaceJsonString;

    double _lastStackTime = 0;
    double _stackTotalTime = 0;
    double _stackedCoin = 0;
    double _lastCollectTime = 0;
    double _buildStartTime = 0;
    double _lastFreeGemTime = 0;
    double _lastRandomGemTime = 0;
    int _isStartPackagePurchase = 0;
    std::map<std::string, int> ItemTimes{{"1", 43200}, {"2", 86400}, {"3", 172800},
                                         {"4", 3600},  {"5", 1800},  {"6", 7200}};

    // The backend title of this build (a build setting).
    std::string TitleId = "CATCORP";

    Loading loading;

    // The road.
    void LoginStart();
    void PrivacyAgree();
    void TermsAgree();
    void TermsModalClose();
    void GuestLogin();
    void GoogleLogin(const std::string& kind);
    void OnLoginSuccess(const std::string& playerId);
    void GetUserData();
    void LoadingEnd();
    void RestartBtnClick();
    void ApplicationExit();

    // The account link.
    void GoogleMergeModalShow();
    void GoogleMergeModalClose();
    void GoogleLoginMerge();
    void OnMergeLoginSuccess(const std::string& playerId);
    // The account being linked already holds a company: carry on with that company on this
    // device, or write the running game over it.
    void MergeLoadAccount();
    void MergeOverwriteAccount();
    // Neither: the link is left for now, and the game goes on as this device's guest.
    void MergeCancel();
    // The game signs in to a linked account (the settings say so instead of offering the
    // link), and the account's name as this run's sign-in gave it (empty when unknown: the
    // device keeps no account name).
    bool IsAccountLinked() const;
    std::string LinkedAccountName() const;
    // Set by the host when the previous run of the scene signed in to the linked account and
    // handed its session over: the Google login then goes on with it without asking again.
    std::string SignedInPlayerId;

    // The engine's pause and resume reports.
    void OnApplicationPause(bool paused);

    // The server functions of play. A failure is logged; the caller's timers stay as they are.
    // A company level-up starts a construction: the start is taken on the device, saved, and
    // then replaced by the server's instant when it answers.
    void StartBuild(std::function<void()> onAnswered = {});
    // A collection was settled on the device; the server records it (its answer is not read).
    void CollectCoin();
    // A construction finished with diamonds already paid: `onArrived` completes it when the
    // server has agreed; `onFailed` lets the caller give the diamonds back.
    void ResetBuild(std::function<void()> onArrived, std::function<void()> onFailed = {});

    // Salary (economy/salary.cpp). Coins per second of one seated cat.
    double GetSalaryBase(const std::string& kind, int level, int floor) const;
    // Banks (false) or collects (true) the salary up to now, and saves at once.
    void StackCoin(bool isCollecting);
    // A collection: StackCoin(true), then the server is told.
    void StartCollectCoin();
    // A used store item applied to a cat: kind, number, item and count joined by "-"
    // ("rare-12-4-2"). Double-salary items (4 to 6) open a window; hourglasses (1 to 3) pay.
    void UseItem(const std::string& use_item_string);
    void UseItemFromServer(const std::string& inputValue);
    // Seconds of a cat's double-salary window that lie between two stackings.
    double ItemWindowSeconds(const std::string& catItem, long long lastS, long long nowS) const;

    // Answer handling of the server functions (public for the timers that call them again).
    void ApplyOnLoginSuccess(const ordered_json& answer);
    void ApplyGetTimes(const ordered_json& answer);
    void ApplyStartBuild(const ordered_json& answer);

    // Hooks of the timers owned by later screens: the collect button and the construction site.
    std::function<void()> onRebuildCollectTimer;
    std::function<void(bool placeSite)> onRebuildConstructionTimer;
    // Seconds left of a construction started at the given server instant.
    std::function<double(double buildStartMs)> GetBuildRemainingTime;

    Stage stage() const { return stage_; }
    // Whether the per-login reset ran on this scene.
    bool resetDone() const { return resetDone_; }

  private:
    enum class Retry { Login, UserData, TimeSync };

    // The log channel of the login, the account link and the server's answers.
    static constexpr const char* kLog = "login";

    void ShowLoadingFailure(Retry retry, const std::string& messageKey);
    void ApplyUserData(const backend::UserData& data);
    void TimeSync();
    // `tell`: the player is told that the link did not happen (not when they chose so).
    void RelinkGuestAfterFailedMerge(const std::string& reason, bool tell = true);
    void ShowLinkConfirmation();
    void CheckLinkedAccount(const std::string& playerId, bool newlyCreated);
    void After(double seconds, std::function<void()> f);

    GameManager& gm_;
    MainLoop& loop_;
    Stage stage_ = Stage::Idle;
    Retry retry_ = Retry::Login;
    bool resetDone_ = false;
    bool userDataApplied_ = false;
    // How long the road waits for the saves of an earlier run to land before it says so.
    static constexpr double kJournalWaitSeconds = 30;
    double savesWaitStart_ = 0;
    std::string pendingMergePlayer_;
    bool createLinkedPlayer_ = false;
    // This run took over the session of a link made in the previous run: the play screen
    // confirms the link once it is up.
    bool linkConfirmPending_ = false;
    std::shared_ptr<bool> alive_;
    std::vector<LoopHandle> timers_;
};

}  // namespace catcorp
