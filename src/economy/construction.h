#pragma once

// The company's growth, floor by floor: the level-up that pays for the next floor, the
// construction of that floor on the server's clock, its countdown on the device, the finish
// paid with diamonds, and the rebuild of a running construction after a restart or a resume.
// The scene's site, poster and dialogs show what this holds; the tests drive it directly.

#include <functional>
#include <memory>
#include <string>

#include "core/server_time.h"
#include "platform/main_loop.h"

namespace catcorp {

class GameManager;
class ServerLogin;

class Construction {
  public:
    // How long a failed "resetBuild" waits before it is sent again: doubling from the first to
    // the last, then at the last until the server confirms.
    static constexpr double kFirstRetrySeconds = 2;
    static constexpr double kLastRetrySeconds = 60;

    Construction(GameManager& gm, ServerLogin& login, MainLoop& loop);
    ~Construction();
    Construction(const Construction&) = delete;
    Construction& operator=(const Construction&) = delete;

    // --- Company level-up ---
    enum class LevelUp { Built, NotEnoughCats, NotEnoughCoins, NotNow };
    // The price of the level-up from the current level, also kept in CompanyLevelUpMoney.
    double CompanyLevelUpPriceCalculate();
    // The attempt: the cats first, then the coins; on success the coins are paid, the level
    // rises and the new floor's construction starts. The account is saved whatever the
    // outcome. NotNow while a construction stands or at the top level (no poster then).
    LevelUp CompanyLevelUp();
    // Whether the poster of the next floor is up: no construction stands and a floor is left.
    bool posterShown() const;

    // --- The countdown, every frame ---
    void Step();
    // Whole seconds the countdown shows (0 when none runs).
    long long secondsShown() const;

    // --- Finishing at once ---
    enum class Finish { Paid, NotEnoughDiamonds, NothingToFinish };
    // Diamonds to finish the running construction now, from the seconds it has left; also kept
    // in ImmediateNecessaryDia.
    int ImmediateBuildComplete();
    // The confirm of the finish-now dialog. Needs a running construction that is not already
    // being finished; the diamonds are taken and saved, the construction ends on the next frame
    // and its saved start is cleared, and "resetBuild" is sent until the server confirms it.
    Finish ResetBuild();
    // A paid finish that the server has not confirmed yet.
    bool finishUnconfirmed() const;
    // Whether the server has answered the start of the running construction.
    bool startConfirmed() const { return startConfirmed_; }

    // --- Restart and resume ---
    // After the time sync: a construction the server still counts goes on (placed again on a
    // start), one it does not know of is left to the device's own countdown.
    void EndAfterTimeCalculate(bool is_pause);
    // Seconds left of the current level's construction begun at a server instant.
    double GetBuildRemainingTime(double buildStartMs) const;

    // Reaching level 6: the world-map tutorial's turn (its pending flag is set first).
    std::function<void()> onWorldMapTutorial;

  private:
    void startBuildOnServer();
    void sendStartBuild();
    void sendResetBuild();
    void completeConstruction();

    GameManager& gm_;
    ServerLogin& login_;
    MainLoop& loop_;
    // The device's base of the running countdown (the server's instants in BuildStartTime may
    // move under it with an answer; the countdown does not).
    DateTime countdownStart_;
    bool resetInFlight_ = false;
    bool startConfirmed_ = false;
    // A level-up that came while a "resetBuild" was on its way: its "startBuild" goes after it,
    // so that the server cannot finish the new floor with the old call.
    bool startBuildWaiting_ = false;
    double retrySeconds_ = kFirstRetrySeconds;
    LoopHandle retry_;
    std::shared_ptr<bool> alive_;
};

}  // namespace catcorp
