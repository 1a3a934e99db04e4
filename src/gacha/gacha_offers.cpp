/*
 * Sells the company's card draws and gives out its tickets. Each public offer decides whether it
 * may go ahead, composes a draw and passes it to deliver together with a settle callback; the
 * payment, the gauge and the run's step change only inside that callback. Balances, tickets and
 * the remaining draws of a run are kept in the GameManager, while the free draw's timer and the
 * last reveal are kept here. A run is not paid up front: its first draw is made at once, and each
 * later one waits for a call to ContinueRuns or to the same class's offer, which checks the price
 * again.
 */
#include "gacha/gacha_offers.h"

// Every draw goes the same road: check what it costs (a shortage shows its dialog and changes
// nothing), compose the cards, let them join the roster, and only then pay, count and save the
// account and the roster together, so that a game killed right after a draw neither gives the
// price back nor loses the cats. The reveal is handed a draw that is already decided and saved.

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>

#include "cats/tables/cat_kinds.h"
#include "core/error_dialog.h"
#include "core/game_manager.h"
#include "core/server_time.h"
#include "gacha/draw_roster.h"
#include "platform/log.h"

namespace catcorp {
namespace {

constexpr const char* kLog = "gacha";
constexpr int kRunOfTen = 10;
constexpr int kRunOfHundred = 100;

// What sets one class draw apart from another: rates and extraCopies go into classGacha,
// achievement goes out through GachaCounted.
struct ClassOffer {
    GachaRates rates;
    int extraCopies;
    const char* achievement;
};

const ClassOffer& classOffer(GachaClass c) {
    // Indexed by the enum's value, so the rows must stay in the order Normal, Business, First. The
    // table is static because a reference into it is returned.
    static constexpr std::array<ClassOffer, 3> offers{{
        {kNormalClassRates, kNormalClassExtraCopies, "normalclass"},
        {kBusinessClassRates, kBusinessClassExtraCopies, "businessclass"},
        {kFirstClassRates, kFirstClassExtraCopies, "firstclass"},
    }};
    return offers[static_cast<std::size_t>(c)];
}

constexpr std::array<GachaClass, 3> kClasses{GachaClass::Normal, GachaClass::Business,
                                             GachaClass::First};

// Returns the counter itself, not a copy: callers set it, lower it and zero it through this
// reference. It holds the draws still to be made, so 0 means no run of ten for that class.
template <class Game>
auto& runOfTen(Game& gm, GachaClass c) {
    switch (c) {
        case GachaClass::Normal:
            return gm.ConsecutiveNormalGachaCount;
        case GachaClass::Business:
            return gm.ConsecutiveBusinessGachaCount;
        case GachaClass::First:
            break;
    }
    return gm.ConsecutiveFirstGachaCount;
}

template <class Game>
auto& runOfHundred(Game& gm, GachaClass c) {
    switch (c) {
        case GachaClass::Normal:
            return gm.ConsecutiveNormalCombinedGachaCount;
        case GachaClass::Business:
            return gm.ConsecutiveBusinessCombinedGachaCount;
        case GachaClass::First:
            break;
    }
    return gm.ConsecutiveFirstCombinedGachaCount;
}

bool paysInCoins(GachaClass c) {
    return c != GachaClass::First;
}

// Whether the balance holds `times` the class price (no ticket counted).
bool holds(const GameManager& gm, GachaClass c, long long times) {
    // Widened before multiplying: a class price may be as high as the int limit, and ten times
    // that would not fit in an int.
    const long long price = static_cast<long long>(ClassPrice(gm, c)) * times;
    return paysInCoins(c) ? gm.CoinAmount >= static_cast<double>(price) : gm.DiaAmount >= price;
}

GachaOutcome shortOf(GameManager& gm, bool coins) {
    if (coins) {
        gm.ShortAmountCoin("shop");
        return GachaOutcome::NotEnoughCoins;
    }
    gm.ShortAmountDia("shop");
    return GachaOutcome::NotEnoughDiamonds;
}

int allCatNumber() {
    int all = 0;
    for (const CatKindInfo& kind : kCatKinds) {
        all += kind.count;
    }
    return all;
}

// A draw the game could not make: the player is told, and that nothing was taken.
GachaOutcome drawFailed(GameManager& gm, const std::string& why) {
    logError(kLog, why + "; nothing paid");
    Message message = ErrorDialog("");
    message.bodyText.clear();
    message.bodyKey = "gacha_draw_failed";
    gm.view().ShowMessage(message);
    return GachaOutcome::Failed;
}

// Adds in a wider type and stops at the int limit, so a large reward on a large count cannot wrap
// to a negative number of tickets.
int addTickets(int tickets, int amount) {
    const long long sum = static_cast<long long>(tickets) + amount;
    return static_cast<int>(std::min<long long>(sum, std::numeric_limits<int>::max()));
}

}  // namespace

std::string_view gachaClassName(GachaClass c) {
    switch (c) {
        case GachaClass::Normal:
            return "normal";
        case GachaClass::Business:
            return "business";
        case GachaClass::First:
            break;
    }
    return "first";
}

GachaClass combinedClassOf(std::string_view gacha_kind) {
    if (gacha_kind == "normal") {
        return GachaClass::Normal;
    }
    if (gacha_kind == "business") {
        return GachaClass::Business;
    }
    return GachaClass::First;
}

namespace {

// One body for both ClassTickets overloads: a const Game yields a const reference, a plain one
// yields a count that a draw can lower.
template <class Game>
auto& ticketsOf(Game& gm, GachaClass c) {
    switch (c) {
        case GachaClass::Normal:
            return gm.NormalClassGachaTicket;
        case GachaClass::Business:
            return gm.BusinessClassGachaTicket;
        case GachaClass::First:
            break;
    }
    return gm.FirstClassGachaTicket;
}

}  // namespace

int& ClassTickets(GameManager& gm, GachaClass c) {
    return ticketsOf(gm, c);
}
int ClassTickets(const GameManager& gm, GachaClass c) {
    return ticketsOf(gm, c);
}

int ClassPrice(const GameManager& gm, GachaClass c) {
    switch (c) {
        case GachaClass::Normal:
            return gm.NormalClassMoney;
        case GachaClass::Business:
            return gm.BusinessClassMoney;
        case GachaClass::First:
            break;
    }
    return gm.FirstClassMoney;
}

ClassPrices classPrices(int companyLevel) {
    // Levels below 1 are priced as level 1, so a price never comes out as zero. At level 6, k is
    // 36 * 4 = 144 and a normal draw costs 129,600 coins; at level 7 the multiplier steps up, k is
    // 49 * 6 = 294 and the price is 264,600.
    const long long level = std::max(companyLevel, 1);
    const long long m = level < 7 ? 4 : level < 19 ? 6 : 11;
    const long long k = level * level * m;
    // Works in long long and caps the result: the business price would pass the int limit from
    // level 330, the normal one from level 466.
    const auto toInt = [](long long v) {
        return static_cast<int>(std::min<long long>(v, std::numeric_limits<int>::max()));
    };
    return ClassPrices{toInt(900 * k), toInt(1800 * k), 1000};
}

int combinedPrice(GachaClass c) {
    switch (c) {
        case GachaClass::Normal:
            return 500;
        case GachaClass::Business:
            return 2300;
        case GachaClass::First:
            break;
    }
    return 4500;
}

int combinedCards(GachaClass c) {
    switch (c) {
        case GachaClass::Normal:
            return 1;
        case GachaClass::Business:
            return 5;
        case GachaClass::First:
            break;
    }
    return 10;
}

// The callback keeps a pointer to this object, so the object has to stay at its address for as
// long as the subscription lives. Nothing is priced here: prices are computed at the first
// level-up or call to GachaPriceCalculate.
GachaOffers::GachaOffers(GameManager& gm) : gm_(gm) {
    // An account set as a whole prices its draws itself (GameManager's accountSet).
    subscriptions_.push_back(
        gm_.events().subscribe<CompanyLevelUp>([this](const auto&) { GachaPriceCalculate(); }));
}

// The numbers are what ClassPrice charges and the texts are their formatted twins, so both are
// written together; changing one alone would show a price that is not the one taken.
void GachaOffers::GachaPriceCalculate() {
    const ClassPrices prices = classPrices(gm_.CompanyLevel);
    gm_.NormalClassMoney = prices.normal;
    gm_.BusinessClassMoney = prices.business;
    gm_.FirstClassMoney = prices.first;
    gm_.NormalClassPriceTxt = gm_.NumberFormat(prices.normal);
    gm_.BusinessClassPriceTxt = gm_.NumberFormat(prices.business);
    gm_.FirstClassPriceTxt = gm_.NumberFormat(prices.first);
}

bool GachaOffers::tutorial() const {
    return tutorialRunning && tutorialRunning();
}

void GachaOffers::refreshScoutGauge(bool classDraw) {
    const int count = std::max(gm_.ClassGachaCount, 0);
    // Relies on ClassGachaCount having been raised already. The tenth draw gives 10 % 10 = 0 and
    // fills the gauge. At the eleventh a gauge not yet spent is still full, so neither branch
    // touches it and the scout is not lost. If it was spent at ten, the eleventh sets it to 1.
    if (classDraw && count > 0 && count % kScoutGaugeMax == 0) {
        gm_.TodayCatSlider = kScoutGaugeMax;
    } else if (gm_.TodayCatSlider < kScoutGaugeMax) {
        // Only the class draw that reaches a tenth fills the gauge: a combined draw after a
        // scout taken at a tenth must not fill it again for nothing.
        gm_.TodayCatSlider = count % kScoutGaugeMax;
    }
}

GachaOutcome GachaOffers::deliver(GachaDraw draw, const Settle& settle, const GachaCounted& counted,
                                  int runBadge, bool fillCard) {
    if (draw.cards.empty()) {
        return drawFailed(gm_, "a draw came out without cards");
    }
    // Only the first ten characters, the date part, are kept. It is taken once, so all the cards
    // of a draw carry the same day.
    const std::string today = FormatDateTime(gm_.Now()).substr(0, 10);
    {
        // The price and the cats it bought are journalled in one step.
        auto together = gm_.SaveTogether();
        // Settle has not run at this point, so leaving here keeps the balance, the tickets, the
        // gauge and the run's count as they were.
        if (!addDrawnCards(gm_, draw, today)) {
            return drawFailed(gm_, "a draw's cats could not join the company");
        }
        settle();
        gm_.SetUserData();
        gm_.CatDataSave();
    }
    // Listeners are told only after the saving scope has closed, so they see the new balance and
    // roster together.
    gm_.events().emit(CurrencyChanged{});
    CatsDrawn drawn;
    for (const DrawnCard& card : draw.cards) {
        drawn.catIds.push_back(card.rosterIndex);
        drawn.newCats += card.isNew ? 1 : 0;
    }
    gm_.events().emit(drawn);
    if (AddKakaoCatProfile) {
        for (const DrawnCard& card : draw.cards) {
            if (card.isNew) {
                AddKakaoCatProfile(card.kind, card.number);
            }
        }
    }
    if (onCounted) {
        onCounted(counted);
    }
    // The draw is moved away here, so everything that reads its cards has to come before. The
    // reveal receives a reference to last_, which the next delivered draw overwrites; a listener
    // that needs the cards for longer must copy them.
    last_ = GachaReveal{std::move(draw), runBadge, fillCard};
    if (onReveal) {
        onReveal(last_);
    }
    return GachaOutcome::Drawn;
}

// ---------------------------------------------------------------- the class draws

GachaOutcome GachaOffers::ClassGacha(GachaClass c) {
    // A count above zero means this is the next draw of the class's own run, which must go on;
    // zero means a separate draw.
    if (runOfTen(gm_, c) == 0) {
        // A draw of its own: whatever run was left pending is not the player's choice now.
        ClearRuns();
    }
    return classDraw(c);
}

GachaOutcome GachaOffers::classDraw(GachaClass c) {
    // A reference to the live count, which the settle callback below lowers. One ticket is enough
    // to draw whatever the balance is, and this holds inside a run as well.
    int& tickets = ClassTickets(gm_, c);
    if (tickets <= 0 && !holds(gm_, c, 1)) {
        // A run that cannot pay for its next draw ends here, so no later close draws for it.
        ClearRuns();
        return shortOf(gm_, paysInCoins(c));
    }
    const ClassOffer& offer = classOffer(c);
    GachaDraw draw = classGacha(gm_.random(), offer.rates, offer.extraCopies);
    int& run = runOfTen(gm_, c);
    // Worked out before settle lowers the count: with 10 left the badge is 10 - 9 = 1, with 1 left
    // it is 10 - 0 = 10, and outside a run it is 0.
    const int badge = run > 0 ? kRunOfTen - (run - 1) : 0;
    const GachaOutcome outcome = deliver(
        std::move(draw),
        [&] {
            if (run > 0) {
                --run;
            }
            // Must come before refreshScoutGauge, which looks at the count with this draw
            // included; otherwise the gauge would fill one draw late.
            ++gm_.ClassGachaCount;
            refreshScoutGauge(true);
            if (tickets > 0) {
                --tickets;  // a ticket before any coins or diamonds
            } else if (paysInCoins(c)) {
                gm_.CoinAmount -= ClassPrice(gm_, c);
            } else {
                gm_.DiaAmount -= ClassPrice(gm_, c);
            }
        },
        GachaCounted{offer.achievement, true}, badge, true);
    if (outcome != GachaOutcome::Drawn) {
        // A failed draw never lowered the run's count, so a run left standing would try the same
        // draw again at the next close.
        ClearRuns();
    }
    return outcome;
}

GachaOutcome GachaOffers::ConsecutiveGacha10(GachaClass c) {
    if (tutorial()) {
        logInfo(kLog, "no run of ten while the tutorial runs");
        return GachaOutcome::NotReady;
    }
    // Asks for ten full prices but takes none of them; classDraw pays draw by draw. A player with
    // 3 tickets who starts a run spends those first and then pays for the other 7. A refusal here
    // comes before ClearRuns, so it leaves a pending run alone.
    if (!holds(gm_, c, kRunOfTen)) {
        return shortOf(gm_, paysInCoins(c));
    }
    ClearRuns();
    // Set after ClearRuns, which zeroes this counter too.
    runOfTen(gm_, c) = kRunOfTen;
    return classDraw(c);
}

// ---------------------------------------------------------------- the combined draws

GachaOutcome GachaOffers::CombinedGacha(std::string_view gacha_kind) {
    const GachaClass c = combinedClassOf(gacha_kind);
    if (runOfHundred(gm_, c) == 0) {
        ClearRuns();
    }
    return combinedDraw(c);
}

GachaOutcome GachaOffers::combinedDraw(GachaClass c) {
    // The tutorial's first-class draw is its gift: free, and holding its three cats.
    const bool tutorialFirst = c == GachaClass::First && tutorial();
    // The tutorial's answer is read once, just above, and the same answer decides the balance
    // check, the cards and the payment, so the three cannot disagree within one draw.
    const int price = combinedPrice(c);
    if (!tutorialFirst && gm_.DiaAmount < price) {
        ClearRuns();
        return shortOf(gm_, false);
    }
    // Rebuilt for each draw, so a run's next draw does not work from pools made before the
    // previous one added its cats.
    const GachaPools pools = rebuildGachaPools(gm_);
    // The namespace has to be written out: inside this class the plain name finds the member
    // CombinedGacha, not the free function that composes the cards.
    GachaDraw draw = catcorp::CombinedGacha(gm_.random(), pools, combinedCards(c), tutorialFirst);
    int& run = runOfHundred(gm_, c);
    // The same count as in a run of ten: with 37 draws left the badge is 100 - 36 = 64.
    const int badge = run > 0 ? kRunOfHundred - (run - 1) : 0;
    const GachaOutcome outcome = deliver(
        std::move(draw),
        [&] {
            if (run > 0) {
                --run;
            }
            refreshScoutGauge(false);
            if (!tutorialFirst) {
                gm_.DiaAmount -= price;
            }
        },
        GachaCounted{"", true}, badge, true);
    if (outcome != GachaOutcome::Drawn) {
        ClearRuns();
    }
    return outcome;
}

GachaOutcome GachaOffers::ConsecutiveGacha100(std::string_view gacha_kind) {
    if (tutorial()) {
        logInfo(kLog, "no run of a hundred while the tutorial runs");
        return GachaOutcome::NotReady;
    }
    const GachaClass c = combinedClassOf(gacha_kind);
    // The whole run must be affordable at the start, 50,000, 230,000 or 450,000 diamonds by class,
    // though each draw takes only its own price.
    if (gm_.DiaAmount < static_cast<long long>(combinedPrice(c)) * kRunOfHundred) {
        return shortOf(gm_, false);
    }
    ClearRuns();
    runOfHundred(gm_, c) = kRunOfHundred;
    return combinedDraw(c);
}

// ---------------------------------------------------------------- the scout and the free draw

bool GachaOffers::scoutReady() const {
    return gm_.ScoutGachaTicket > 0 || gm_.TodayCatSlider >= kScoutGaugeMax;
}

GachaOutcome GachaOffers::TodayCatGacha() {
    if (!scoutReady()) {
        logInfo(kLog, "the scout needs a full gauge or a ticket");
        return GachaOutcome::NotReady;
    }
    ClearRuns();
    gm_.AllCatNumber = allCatNumber();
    return deliver(
        singleCardGacha(gm_.random()),
        [this] {
            // With a ticket and a full gauge both at hand the ticket goes first, so the player can
            // scout again at once on the gauge.
            if (gm_.ScoutGachaTicket > 0) {
                --gm_.ScoutGachaTicket;  // the ticket keeps the gauge as it is
            } else {
                gm_.TodayCatSlider = 0;
            }
        },
        GachaCounted{"scoutclass", true}, 0, true);
}

GachaOutcome GachaOffers::TimeFreeGacha() {
    if (!freeReady_) {
        logInfo(kLog, "the free draw is not ready yet");
        return GachaOutcome::NotReady;
    }
    ClearRuns();
    gm_.AllCatNumber = allCatNumber();
    return deliver(
        singleCardGacha(gm_.random()), [this] { freeReady_ = false; }, GachaCounted{}, 0, true);
}

double GachaOffers::freeSecondsLeft() const {
    if (freeReady_) {
        return 0;
    }
    // The timer counts from the start and not from the last draw taken: with 450 seconds elapsed,
    // 150 are left. Just after a beat the answer is the full 300.
    return kFreeDrawSeconds - std::fmod(freeElapsed_, kFreeDrawSeconds);
}

void GachaOffers::Step(double dt) {
    // Written as a negation so that a NaN step is turned away along with zero and negative ones;
    // added to the elapsed time, it would spoil it for good.
    if (!(dt > 0)) {
        return;
    }
    const auto beats = [](double t) { return static_cast<long long>(t / kFreeDrawSeconds); };
    const long long before = beats(freeElapsed_);
    freeElapsed_ += dt;
    // Compares whole beats before and after the step. Going from 299.9 to 300.1 moves from beat 0
    // to beat 1 and readies the draw; a long step over several beats still readies just one.
    if (beats(freeElapsed_) > before) {
        freeReady_ = true;
    }
}

// ---------------------------------------------------------------- the older single-kind draws

GachaOutcome GachaOffers::SingleKindGacha(std::string_view which) {
    std::string_view kind;
    if (which == "rare_coin") {
        if (gm_.CoinAmount < gm_.BusinessClassMoney) {
            return shortOf(gm_, true);
        }
        kind = "rare";
    } else if (which == "rare_dia") {
        // A company at level 1 with at most two cats and more than 1000 coins passes without the
        // 40 diamonds.
        const bool newcomer = gm_.CompanyLevel == 1 && gm_.CatCount <= 2 && gm_.CoinAmount > 1000;
        if (gm_.DiaAmount < kRareDiamondGate && !newcomer) {
            return shortOf(gm_, false);
        }
        kind = "rare";
    } else if (which == "premium" || which == "normal") {
        kind = which;
    } else {
        // Leaves before ClearRuns, so an unknown name does not end a pending run.
        return drawFailed(gm_, "no single-kind draw \"" + std::string(which) + "\"");
    }
    ClearRuns();
    gm_.AllCatNumber = allCatNumber();
    return deliver(
        singleKindGacha(gm_.random(), kind), [] {}, GachaCounted{}, 0, false);
}

// ---------------------------------------------------------------- runs

void GachaOffers::ContinueRuns() {
    // Starting a run clears every other, so at most one is going: its next draw, and no more.
    for (GachaClass c : kClasses) {
        // Goes straight to classDraw, as the run is known to be going. It returns whatever the
        // outcome, so one close makes at most one draw; after the last draw the count is 0 and the
        // next close finds nothing.
        if (runOfTen(gm_, c) > 0) {
            classDraw(c);
            return;
        }
    }
    for (GachaClass c : kClasses) {
        if (runOfHundred(gm_, c) > 0) {
            combinedDraw(c);
            return;
        }
    }
}

void GachaOffers::ClearRuns() {
    for (GachaClass c : kClasses) {
        runOfTen(gm_, c) = 0;
        runOfHundred(gm_, c) = 0;
    }
}

bool GachaOffers::runGoing() const {
    return std::any_of(kClasses.begin(), kClasses.end(), [this](GachaClass c) {
        return runOfTen(gm_, c) > 0 || runOfHundred(gm_, c) > 0;
    });
}

// ---------------------------------------------------------------- tickets

void GachaOffers::ticketReward(int& tickets, int amount, const char* rewardKind) {
    // A negative amount would take tickets away and zero would play an animation for nothing, so
    // both are logged and dropped before anything changes.
    if (amount <= 0) {
        logError(kLog, std::string("a ticket reward of ") + std::to_string(amount) + " (" +
                           rewardKind + ") refused");
        return;
    }
    tickets = addTickets(tickets, amount);
    // Saved before the event and the animation, so the reward shown is already in the account.
    gm_.SetUserData();
    gm_.events().emit(CurrencyChanged{});
    gm_.ShowRewardAnimation(rewardKind);
}

void GachaOffers::NormalTicketReward(int amount) {
    ticketReward(gm_.NormalClassGachaTicket, amount, "normal_card");
}
void GachaOffers::BusinessTicketReward(int amount) {
    ticketReward(gm_.BusinessClassGachaTicket, amount, "business_card");
}
void GachaOffers::FirstTicketReward(int amount) {
    ticketReward(gm_.FirstClassGachaTicket, amount, "first_card");
}
void GachaOffers::ScoutTicketReward(int amount) {
    ticketReward(gm_.ScoutGachaTicket, amount, "scout_card");
}

}  // namespace catcorp
