#pragma once

// Every way the company recruits cats: the three class draws and their runs of ten, the three
// combined draws and their runs of a hundred, the scout with its gauge, the free timed draw and
// the four older single-kind draws of the store. Each offer checks the price, takes a ticket
// before any coins or diamonds, composes the draw (draw_engine.h), adds its cats and saves the
// account and the roster in one step, and only then hands the draw to the card reveal. A
// shortage shows its dialog and changes nothing.

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "gacha/draw_engine.h"
#include "platform/event_bus.h"

namespace catcorp {

class GameManager;

enum class GachaClass { Normal, Business, First };

// "normal", "business" or "first".
std::string_view gachaClassName(GachaClass c);
// The combined draws' class from its name: "normal", "business", anything else first class.
GachaClass combinedClassOf(std::string_view gacha_kind);

struct ClassPrices {
    int normal = 0;    // coins
    int business = 0;  // coins
    int first = 1000;  // diamonds
};
// With L the company level: k = L * L * m, m = 4 below 7, 6 below 19, 11 from 19;
// normal 900 k, business 1800 k coins; first class 1000 diamonds.
ClassPrices classPrices(int companyLevel);
// The class's tickets held (the count itself, for an offer to take one), and one class draw's
// price: coins for the normal and business classes, diamonds for the first.
int& ClassTickets(GameManager& gm, GachaClass c);
int ClassTickets(const GameManager& gm, GachaClass c);
int ClassPrice(const GameManager& gm, GachaClass c);
// Diamonds of one combined draw of the class (500, 2300, 4500) and its cards (1, 5, 10).
int combinedPrice(GachaClass c);
int combinedCards(GachaClass c);

// What an offer did.
enum class GachaOutcome {
    Drawn,              // paid, drawn, added and saved; the reveal has it
    NotEnoughCoins,     // the coin-shortage dialog ("shop") is shown; nothing changed
    NotEnoughDiamonds,  // the diamond-shortage dialog ("shop") is shown; nothing changed
    NotReady,           // a scout without a full gauge or a ticket, a free draw not yet ready
    Failed,             // the draw could not be added (logged); nothing was paid
};

// A draw made by an offer, as the reveal shows it.
struct GachaReveal {
    GachaDraw draw;        // draw.single: the single-card dialog, otherwise the card panel
    int runBadge = 0;      // which draw of a run is on show (1..10 or 1..100), 0 when none
    bool fillCard = true;  // false for the older single-kind draws: the card stays unfilled
};

// What a draw counts towards the goals: the achievement of its offer ("normalclass",
// "businessclass", "firstclass", "scoutclass", or "" for none) and whether it is one of the
// daily quest's draws (class, combined and scout draws are; the free and older draws are not).
struct GachaCounted {
    std::string achievement;
    bool dailyQuest = false;
};

class GachaOffers {
  public:
    // The free timed draw: ready at every start of the game; once taken, ready again at the
    // next beat of its timer, which beats every this many seconds from the start.
    static constexpr double kFreeDrawSeconds = 300;
    static constexpr int kScoutGaugeMax = 10;
    // The diamonds the store's older rare draw asks the company to hold.
    static constexpr int kRareDiamondGate = 40;

    explicit GachaOffers(GameManager& gm);

    // Recomputes NormalClassMoney, BusinessClassMoney, FirstClassMoney and their texts.
    void GachaPriceCalculate();

    // --- The class draws (one draw; the run's next draw when a run is going) ---
    // A draw that is not the next of its class's run ends any run left pending.
    GachaOutcome ClassGacha(GachaClass c);
    // Starts a run of ten: needs ten times the price in coins (diamonds for first class);
    // tickets do not count here. Clears every other run, of ten and of a hundred, so that two
    // runs never share a panel. Inert (NotReady) while the tutorial runs.
    GachaOutcome ConsecutiveGacha10(GachaClass c);

    // --- The combined draws ---
    GachaOutcome CombinedGacha(std::string_view gacha_kind);
    // Starts a run of a hundred: needs a hundred times the price. Clears every other run, as
    // a run of ten does. Inert (NotReady) while the tutorial runs.
    GachaOutcome ConsecutiveGacha100(std::string_view gacha_kind);

    // --- The scout and the free timed draw ---
    GachaOutcome TodayCatGacha();
    GachaOutcome TimeFreeGacha();
    // Whether the scout can be drawn (a full gauge or a ticket).
    bool scoutReady() const;
    // The free draw's own ready state: set only by its timer, cleared by the draw.
    bool freeReady() const { return freeReady_; }
    // Seconds until the free draw is ready again (0 when ready).
    double freeSecondsLeft() const;
    // Every frame, with the game time's step: runs the free draw's timer.
    void Step(double dt);

    // --- The store's older single-kind draws: "rare_coin", "rare_dia", "premium", "normal" ---
    GachaOutcome SingleKindGacha(std::string_view which);

    // --- Runs ---
    // The card panel (or the single-card dialog of a normal-class run of a hundred) closed:
    // the next draw of the run still going (at most one is), looked for in the order normal,
    // business, first (runs of ten), then normal, business, first (runs of a hundred). A run
    // that cannot be paid shows its shortage dialog and is cleared, so that no later close
    // draws for it.
    void ContinueRuns();
    void ClearRuns();
    bool runGoing() const;

    // --- Tickets (attendance, adverts, events, the tutorial) ---
    // Adds and saves, then plays the reward animation ("normal_card", ...).
    void NormalTicketReward(int amount);
    void BusinessTicketReward(int amount);
    void FirstTicketReward(int amount);
    void ScoutTicketReward(int amount);

    // The last draw an offer made (empty cards before the first).
    const GachaReveal& lastReveal() const { return last_; }

    // The reveal: the card panel or the single-card dialog shows a draw. Unset, draws are
    // made all the same (the tests read lastReveal()).
    std::function<void(const GachaReveal&)> onReveal;
    // The goals hear every draw here (the goals wire it).
    std::function<void(const GachaCounted&)> onCounted;
    // Whether the tutorial runs: its first-class combined draw is free, the runs are inert.
    std::function<bool()> tutorialRunning;
    // tutorialRunning's answer, false while it is unset.
    bool tutorial() const;
    // A new cat joined the company: its messenger profile (the messenger fills it).
    std::function<void(const std::string& kind, int number)> AddKakaoCatProfile;

  private:
    // What a draw changes besides the roster, applied only once its cats have joined: the
    // payment, the counters, the gauge, the run's step.
    using Settle = std::function<void()>;
    // Adds the draw's cats (all or none), settles, saves the account and the roster, tells
    // the game, then hands the draw to the reveal. Failed, with nothing changed, when the
    // cats cannot join.
    GachaOutcome deliver(GachaDraw draw, const Settle& settle, const GachaCounted& counted,
                         int runBadge, bool fillCard);
    GachaOutcome classDraw(GachaClass c);
    GachaOutcome combinedDraw(GachaClass c);
    // The scout gauge follows the class draws: full at every tenth, else the draws since the
    // last tenth. A combined draw (classDraw false) never fills it.
    void refreshScoutGauge(bool classDraw);
    // Adds to a ticket count, saves, and shows the ticket's reward.
    void ticketReward(int& tickets, int amount, const char* rewardKind);

    GameManager& gm_;
    GachaReveal last_;
    bool freeReady_ = true;
    double freeElapsed_ = 0;
    // The prices follow the company's level.
    std::vector<EventBus::Subscription> subscriptions_;
};

}  // namespace catcorp
