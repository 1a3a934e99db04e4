// The draw offers as the player meets them: what each costs at the company's level, a ticket
// before any coins, shortages that change nothing, the scout gauge across draws and restarts,
// the runs of ten and a hundred with their badges and their clean end, the free draw's own
// timer, and every draw saved with its payment before a card is shown.

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <numeric>

#include "../support/quiet_backend.h"
#include "cats/roster.h"
#include "cats/tables/cat_kinds.h"
#include "core/all_data.h"
#include "core/cat_data.h"
#include "core/error_dialog.h"
#include "core_fixture.h"
#include "economy/collection.h"
#include "economy/shortage_dialogs.h"
#include "gacha/gacha_offers.h"

namespace catcorp {
namespace {

// Keeps the newest text of every key, as the backend's store would after the writes land.
class StoreBackend final : public testing::QuietBackend {
  public:
    // The text is stored and ok is called before this returns, and the error callback is dropped,
    // so a write here neither fails nor lands late. The tests that read stored right after a draw,
    // or while its reveal runs, depend on that. A call adds to writes even when the text is
    // unchanged.
    void writeUserData(const std::string& key, std::string text,
                       std::function<void(const backend::WriteResult&)> ok,
                       backend::ErrorCallback) override {
        stored[key] = std::move(text);
        ++writes;
        if (ok) {
            ok(backend::WriteResult{});
        }
    }
    std::map<std::string, std::string> stored;
    int writes = 0;
};

// A new company just past its first access: the starter, 50000 coins, 100 diamonds and one
// normal-class ticket, on fixed dice. Every reveal is kept.
struct Company {
    // gm is built from pointers to backend, clock, view and dice, so those must stay declared
    // above it. The reveal callback is set in the body, after the first access, when reveals
    // already exists.
    Company() : gm(Services()) {
        gm.StartDataInit();
        gm.FirstAccess();
        gm.gacha().onReveal = [this](const GachaReveal& r) { reveals.push_back(r); };
    }
    GameServices Services() {
        GameServices s;
        s.backend = &backend;
        s.clock = &clock;
        s.view = &view;
        s.random = &dice;
        return s;
    }
    GachaOffers& offers() { return gm.gacha(); }
    // One badge for each kept reveal, in the order shown, so a whole run can be compared with a
    // plain list such as 1, 1, 2. A draw outside a run has badge 0.
    std::vector<int> badges() const {
        std::vector<int> out;
        for (const GachaReveal& r : reveals) {
            out.push_back(r.runBadge);
        }
        return out;
    }

    StoreBackend backend;
    ManualClock clock;
    testing::RecordingView view;
    // The fixed seed starts the same sequence for each new Company, so one test case cannot shift
    // the dice of the next.
    std::mt19937_64 dice{14};
    GameManager gm;
    std::vector<GachaReveal> reveals;
};

// What a refused offer must leave exactly as it was.
struct Snapshot {
    // Take fills this by position, so the order of the fields here must match the order of its
    // list. Swapping two of the ints in one place only would still compile and would mix up their
    // meaning.
    double coins;
    int dia, normal, business, first, scout, classCount, gachaCount, cats, gauge, writes, reveals;
    std::array<int, 6> runs;
    bool free;
    // The comparison covers all the fields, writes and reveals included: a refused offer must not
    // save or show a card, even if the balances come out the same.
    bool operator==(const Snapshot&) const = default;
};
// The sizes are cast because a braced list does not accept the narrowing from size_t to int.
// Reading the state changes nothing, so a snapshot can be taken at any point between two steps.
Snapshot Take(Company& c) {
    GameManager& g = c.gm;
    return {g.CoinAmount,
            g.DiaAmount,
            g.NormalClassGachaTicket,
            g.BusinessClassGachaTicket,
            g.FirstClassGachaTicket,
            g.ScoutGachaTicket,
            g.ClassGachaCount,
            g.GachaCount,
            static_cast<int>(roster::Count(g)),
            g.TodayCatSlider,
            c.backend.writes,
            static_cast<int>(c.reveals.size()),
            {g.ConsecutiveNormalGachaCount, g.ConsecutiveBusinessGachaCount,
             g.ConsecutiveFirstGachaCount, g.ConsecutiveNormalCombinedGachaCount,
             g.ConsecutiveBusinessCombinedGachaCount, g.ConsecutiveFirstCombinedGachaCount},
            c.offers().freeReady()};
}

TEST(GachaOffers, PricesFollowTheCompanyLevel) {
    struct Case {
        int level;
        int normal, business;
        const char* normalText;
        const char* businessText;
    };
    const Case cases[] = {
        {1, 3600, 7200, "3.6K", "7.2K"},
        {7, 264600, 529200, "264.6K", "529.2K"},
        {19, 3573900, 7147800, "3.574M", "7.148M"},
    };
    // One Company goes through the levels in turn, so a price has to follow from the level itself
    // and not be added to the price of the level before.
    Company c;
    for (const Case& k : cases) {
        // A level-up is all it takes: the store shows the new prices the next time it opens.
        c.gm.CompanyLevel = k.level;
        c.gm.events().emit(CompanyLevelUp{k.level});
        EXPECT_EQ(c.gm.NormalClassMoney, k.normal) << k.level;
        EXPECT_EQ(c.gm.BusinessClassMoney, k.business) << k.level;
        EXPECT_EQ(c.gm.FirstClassMoney, 1000) << k.level;
        // The texts keep up to three decimals and drop trailing zeros: 264600 reads 264.6K,
        // 3573900 rounds to 3.574M and 1000 is plain 1K.
        EXPECT_EQ(c.gm.NormalClassPriceTxt, k.normalText) << k.level;
        EXPECT_EQ(c.gm.BusinessClassPriceTxt, k.businessText) << k.level;
        EXPECT_EQ(c.gm.FirstClassPriceTxt, "1K") << k.level;
    }
}

// The ticket pays whether or not the balance would do: with 50000 coins and two tickets, one
// ticket goes and the coins stay. Without a ticket the price is taken in full, so 8000 coins less
// 7200 leaves 800, and 1500 diamonds less 1000 leaves 500. A balance equal to the price is enough.
TEST(GachaOffers, ATicketComesBeforeAnyPrice) {
    struct Case {
        const char* what;
        GachaClass c;
        double coins;
        int dia, tickets;
        double coinsAfter;
        int diaAfter, ticketsAfter;
    };
    const Case cases[] = {
        {"normal ticket, fewer coins than the price", GachaClass::Normal, 100, 0, 1, 100, 0, 0},
        {"normal ticket, coins enough", GachaClass::Normal, 50000, 0, 2, 50000, 0, 1},
        {"normal, coins exactly the price", GachaClass::Normal, 3600, 0, 0, 0, 0, 0},
        {"business, coins", GachaClass::Business, 8000, 5, 0, 800, 5, 0},
        {"first ticket, no diamonds", GachaClass::First, 0, 0, 1, 0, 0, 0},
        {"first, diamonds", GachaClass::First, 10, 1500, 0, 10, 500, 0},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        Company c;
        c.gm.CoinAmount = k.coins;
        c.gm.DiaAmount = k.dia;
        // A new company already owns a normal ticket, which would pay in the cases meant to cost
        // coins. The case's own number is put in just below.
        c.gm.NormalClassGachaTicket = c.gm.BusinessClassGachaTicket = 0;
        // A reference, not a copy: the check after the draw has to read the field the draw
        // changed.
        int& tickets = k.c == GachaClass::Normal     ? c.gm.NormalClassGachaTicket
                       : k.c == GachaClass::Business ? c.gm.BusinessClassGachaTicket
                                                     : c.gm.FirstClassGachaTicket;
        tickets = k.tickets;
        ASSERT_EQ(c.offers().ClassGacha(k.c), GachaOutcome::Drawn);
        EXPECT_EQ(c.gm.CoinAmount, k.coinsAfter);
        EXPECT_EQ(c.gm.DiaAmount, k.diaAfter);
        EXPECT_EQ(tickets, k.ticketsAfter);
        EXPECT_EQ(c.gm.ClassGachaCount, 1);
        ASSERT_EQ(c.reveals.size(), 1U);
        EXPECT_EQ(c.reveals[0].draw.cards.size(), 7U);
        EXPECT_EQ(c.reveals[0].runBadge, 0);
    }
}

// Most balances here sit one below what the offer asks, which pins the limit itself: 3599 against
// 3600, 7199 against 7200, 999 against 1000. Both runs are gated on the price of the whole run, 10
// times 3600 coins or 100 times 500 diamonds, before their first draw.
TEST(GachaOffers, AShortageOrAnOfferNotReadyChangesNothing) {
    struct Case {
        const char* what;
        std::function<void(GameManager&)> prepare;
        std::function<GachaOutcome(GachaOffers&)> press;
        GachaOutcome outcome;
        const char* dialog;  // "" for none
    };
    const auto normal = [](GachaOffers& o) { return o.ClassGacha(GachaClass::Normal); };
    const Case cases[] = {
        {"normal, one coin short", [](GameManager& g) { g.CoinAmount = 3599; }, normal,
         GachaOutcome::NotEnoughCoins, kShortCoinModal},
        {"business, no ticket", [](GameManager& g) { g.CoinAmount = 7199; },
         [](GachaOffers& o) { return o.ClassGacha(GachaClass::Business); },
         GachaOutcome::NotEnoughCoins, kShortCoinModal},
        {"first, 999 diamonds", [](GameManager& g) { g.DiaAmount = 999; },
         [](GachaOffers& o) { return o.ClassGacha(GachaClass::First); },
         GachaOutcome::NotEnoughDiamonds, kShortDiaModal},
        {"run of ten: tickets do not count",
         [](GameManager& g) {
             // One coin short of ten draws, with a ticket for each of the ten: were tickets
             // counted, this run would start.
             g.CoinAmount = 35999;
             g.NormalClassGachaTicket = 10;
         },
         [](GachaOffers& o) { return o.ConsecutiveGacha10(GachaClass::Normal); },
         GachaOutcome::NotEnoughCoins, kShortCoinModal},
        {"combined normal, 499 diamonds", [](GameManager& g) { g.DiaAmount = 499; },
         [](GachaOffers& o) { return o.CombinedGacha("normal"); }, GachaOutcome::NotEnoughDiamonds,
         kShortDiaModal},
        {"run of a hundred, 49999 diamonds", [](GameManager& g) { g.DiaAmount = 49999; },
         [](GachaOffers& o) { return o.ConsecutiveGacha100("normal"); },
         GachaOutcome::NotEnoughDiamonds, kShortDiaModal},
        {"scout: gauge at 9, no ticket", [](GameManager& g) { g.TodayCatSlider = 9; },
         [](GachaOffers& o) { return o.TodayCatGacha(); }, GachaOutcome::NotReady, ""},
        {"older rare draw behind coins", [](GameManager& g) { g.CoinAmount = 7199; },
         [](GachaOffers& o) { return o.SingleKindGacha("rare_coin"); },
         GachaOutcome::NotEnoughCoins, kShortCoinModal},
        {"older rare draw behind diamonds: 1000 coins is not more than 1000",
         [](GameManager& g) {
             // This draw opens in two ways, with 40 diamonds or, for a newcomer, with more than
             // 1000 coins. Both are missed by one here, so the refusal shows that neither limit is
             // loose.
             g.DiaAmount = 39;
             g.CoinAmount = 1000;
         },
         [](GachaOffers& o) { return o.SingleKindGacha("rare_dia"); },
         GachaOutcome::NotEnoughDiamonds, kShortDiaModal},
        {"an older draw the store does not have", [](GameManager&) {},
         [](GachaOffers& o) { return o.SingleKindGacha("rare"); }, GachaOutcome::Failed,
         kErrorModal},
        {"owned cats missing from the roster: no card can join",
         [](GameManager& g) {
             // The names go into Inven alone and the roster is left as it was, so the two
             // disagree. The draw must then fail as a whole, with no price taken and no card
             // shown.
             for (const CatKindInfo& kind : kCatKinds) {
                 for (int n = 2; n <= kind.count; ++n) {
                     g.Inven.push_back(std::string(kind.kind) + "-" + std::to_string(n));
                 }
             }
         },
         [](GachaOffers& o) { return o.ClassGacha(GachaClass::Business); }, GachaOutcome::Failed,
         kErrorModal},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        Company c;
        // The starting ticket would pay for the normal draw that is meant to fall short. It is
        // cleared before prepare, since one case puts ten tickets back.
        c.gm.NormalClassGachaTicket = 0;
        k.prepare(c.gm);
        // What the set-up showed is cleared so that the messages checked below come from the
        // press. The snapshot follows prepare because the prepared balances are the state to be
        // kept.
        c.view.messages.clear();
        const Snapshot before = Take(c);
        EXPECT_EQ(k.press(c.offers()), k.outcome);
        EXPECT_TRUE(Take(c) == before);
        if (*k.dialog != '\0') {
            ASSERT_EQ(c.view.messages.count(k.dialog), 1U);
            // A coin shortage is checked by its dialog alone; for diamonds and for a failed draw
            // the text key must match as well.
            if (k.outcome == GachaOutcome::NotEnoughDiamonds) {
                EXPECT_EQ(c.view.messages[k.dialog].bodyKey, "short_dia_shop");
            }
            if (k.outcome == GachaOutcome::Failed) {
                EXPECT_EQ(c.view.messages[k.dialog].bodyKey, "gacha_draw_failed");
            }
        } else {
            EXPECT_TRUE(c.view.messages.empty());
        }
    }
}

// The balance is only looked at, not spent: 7200 coins or 40 diamonds open the draw and are still
// there afterwards. The third case has no diamonds and gets in with 1001 coins, one more than the
// amount refused in the shortage test.
TEST(GachaOffers, TheOlderSingleKindDrawsAreGatedButFree) {
    struct Case {
        const char* which;
        double coins;
        int dia;
        const char* kind;
    };
    const Case cases[] = {
        {"rare_coin", 7200, 0, "rare"}, {"rare_dia", 0, 40, "rare"},
        {"rare_dia", 1001, 0, "rare"},  // a newcomer: level 1, at most two cats
        {"premium", 0, 0, "premium"},   {"normal", 0, 0, "normal"},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(std::string(k.which) + " " + std::to_string(k.coins));
        Company c;
        c.gm.CoinAmount = k.coins;
        c.gm.DiaAmount = k.dia;
        ASSERT_EQ(c.offers().SingleKindGacha(k.which), GachaOutcome::Drawn);
        EXPECT_EQ(c.gm.CoinAmount, k.coins);
        EXPECT_EQ(c.gm.DiaAmount, k.dia);
        ASSERT_EQ(c.reveals.size(), 1U);
        EXPECT_TRUE(c.reveals[0].draw.single);
        EXPECT_FALSE(c.reveals[0].fillCard);
        // The kind is fixed by the offer and not by the dice: both rare offers give a rare cat.
        EXPECT_EQ(c.reveals[0].draw.cards.at(0).kind, k.kind);
        EXPECT_EQ(c.gm.AllCatNumber, 111);
    }
}

// The gauge over a company's life: nine draws, the tenth, a combined draw, scouts with and
// without a ticket, and a restart from what the backend holds.
TEST(GachaOffers, TheScoutGauge) {
    // Exactly ten tickets pay for the ten class draws, so the coins are not touched and no ticket
    // is left for the draw at the end. The diamonds are for the combined draws.
    Company c;
    c.gm.NormalClassGachaTicket = 10;
    c.gm.DiaAmount = 10000;
    for (int i = 1; i <= 9; ++i) {
        ASSERT_EQ(c.offers().ClassGacha(GachaClass::Normal), GachaOutcome::Drawn);
        EXPECT_EQ(c.gm.TodayCatSlider, i);
        EXPECT_FALSE(c.offers().scoutReady());
    }
    ASSERT_EQ(c.offers().ClassGacha(GachaClass::Normal), GachaOutcome::Drawn);
    EXPECT_EQ(c.gm.TodayCatSlider, 10);
    EXPECT_TRUE(c.offers().scoutReady());

    // The gauge counts class draws. This one must neither push it past 10 nor start it again from
    // 0.
    ASSERT_EQ(c.offers().CombinedGacha("business"), GachaOutcome::Drawn);
    EXPECT_EQ(c.gm.TodayCatSlider, 10) << "a combined draw leaves a full gauge";

    // A restart keeps the earned scout: the gauge comes back from the stored record.
    {
        // The second manager has no services and knows only the stored text, so a gauge of 10 can
        // come from nowhere but the saved record. The last save was made by the combined draw
        // above, which had to carry the full gauge along.
        GameManager again(GameServices{});
        again.LoadAllDataJsonStr = c.backend.stored.at("AllData");
        ASSERT_TRUE(again.Load());
        EXPECT_EQ(again.TodayCatSlider, 10);
        EXPECT_TRUE(again.gacha().scoutReady());
    }

    // With both a ticket and a full gauge the ticket goes first, which leaves the gauge to pay for
    // a second scout. After that both are used up and the third press is refused.
    c.gm.ScoutGachaTicket = 1;
    ASSERT_EQ(c.offers().TodayCatGacha(), GachaOutcome::Drawn);
    EXPECT_EQ(c.gm.ScoutGachaTicket, 0);
    EXPECT_EQ(c.gm.TodayCatSlider, 10) << "a ticket keeps the gauge";
    ASSERT_EQ(c.offers().TodayCatGacha(), GachaOutcome::Drawn);
    EXPECT_EQ(c.gm.TodayCatSlider, 0) << "without a ticket the gauge pays";
    EXPECT_EQ(c.offers().TodayCatGacha(), GachaOutcome::NotReady);

    // Still at the tenth class draw: a combined draw does not fill it again for nothing.
    ASSERT_EQ(c.offers().CombinedGacha("normal"), GachaOutcome::Drawn);
    EXPECT_EQ(c.gm.TodayCatSlider, 0);
    // The tickets are gone, so this is the exact price in coins. It is the eleventh class draw and
    // the first to count towards the next scout.
    c.gm.CoinAmount = 3600;
    ASSERT_EQ(c.offers().ClassGacha(GachaClass::Normal), GachaOutcome::Drawn);
    EXPECT_EQ(c.gm.TodayCatSlider, 1);
}

// A stored gauge wins over the draw count: with 20 draws the count alone would give 0, yet the
// stored 10 is kept. When the field is missing, the count's remainder by ten stands in, so 23
// draws give 3.
TEST(GachaOffers, AStoredGaugeAndARecordFromBeforeIt) {
    struct Case {
        const char* what;
        const char* record;
        int gauge;
    };
    const Case cases[] = {
        {"kept", R"([{"ClassGachaCount":20,"TodayCatSlider":10}])", 10},
        {"kept after a scout", R"([{"ClassGachaCount":20,"TodayCatSlider":0}])", 0},
        {"an old record: the draws since the last tenth", R"([{"ClassGachaCount":23}])", 3},
    };
    for (const Case& k : cases) {
        GameManager gm(GameServices{});
        gm.LoadAllDataJsonStr = k.record;
        ASSERT_TRUE(gm.Load()) << k.what;
        EXPECT_EQ(gm.TodayCatSlider, k.gauge) << k.what;
        // The record is written out again and parsed, so a gauge worked out for an old record
        // becomes part of the new one and is simply read at the next load.
        gm.AllDataAdd();
        EXPECT_EQ(ParseAllDataDocument(*gm.AllDataJson).record.TodayCatSlider, k.gauge) << k.what;
    }
    GameManager damaged(GameServices{});
    // Full is 10, so 11 makes the whole load fail; it is not cut down to the limit.
    damaged.LoadAllDataJsonStr = R"([{"TodayCatSlider":11}])";
    EXPECT_FALSE(damaged.Load()) << "a gauge past full is damage";
}

// Each case starts with exactly the price of its run: 10 times 3600 coins, 10 times 1000 diamonds,
// 100 times 2300 or 100 times 500. The start makes the first draw itself, and each ContinueRuns
// call stands for one closed panel and makes the next.
TEST(GachaOffers, RunsShowTheirBadgeAndEndWithTheirLastDraw) {
    struct Case {
        const char* what;
        double coins;
        int dia;
        std::function<GachaOutcome(GachaOffers&)> start;
        int draws;
    };
    const Case cases[] = {
        {"normal class, ten", 36000, 0,
         [](GachaOffers& o) { return o.ConsecutiveGacha10(GachaClass::Normal); }, 10},
        {"first class, ten", 0, 10000,
         [](GachaOffers& o) { return o.ConsecutiveGacha10(GachaClass::First); }, 10},
        {"business combined, a hundred", 0, 230000,
         [](GachaOffers& o) { return o.ConsecutiveGacha100("business"); }, 100},
        {"normal combined, a hundred, one card each", 0, 50000,
         [](GachaOffers& o) { return o.ConsecutiveGacha100("normal"); }, 100},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        Company c;
        c.gm.NormalClassGachaTicket = 0;
        c.gm.CoinAmount = k.coins;
        c.gm.DiaAmount = k.dia;
        ASSERT_EQ(k.start(c.offers()), GachaOutcome::Drawn);
        // The limit of 200 lies above the longest run, so a run that does not end fails the badge
        // check below instead of looping forever.
        while (c.offers().runGoing() && c.reveals.size() < 200U) {
            c.offers().ContinueRuns();  // the card panel, or the single-card dialog, closed
        }
        // The badges must read 1, 2, 3 and so on up to the number of draws, which catches a
        // skipped or repeated draw as well as a wrong total.
        std::vector<int> expected(static_cast<std::size_t>(k.draws));
        std::iota(expected.begin(), expected.end(), 1);
        EXPECT_EQ(c.badges(), expected);
        c.offers().ContinueRuns();
        EXPECT_EQ(c.reveals.size(), expected.size()) << "a close after the run draws nothing";
        // One balance starts at zero and the other at the run's price, so a sum of zero means the
        // run used up its budget.
        EXPECT_EQ(c.gm.CoinAmount + c.gm.DiaAmount, 0) << "each draw paid its price";
    }
}

// The two counters hold the draws still to come. The second start sets the hundred run's counter
// to 0 and, having made its own first draw, leaves 9 for the run of ten.
TEST(GachaOffers, StartingARunEndsTheOtherSoTwoNeverShareAPanel) {
    Company c;
    c.gm.DiaAmount = 50000;
    c.gm.CoinAmount = 36000;
    ASSERT_EQ(c.offers().ConsecutiveGacha100("normal"), GachaOutcome::Drawn);
    ASSERT_EQ(c.offers().ConsecutiveGacha10(GachaClass::Normal), GachaOutcome::Drawn);
    EXPECT_EQ(c.gm.ConsecutiveNormalCombinedGachaCount, 0);
    EXPECT_EQ(c.gm.ConsecutiveNormalGachaCount, 9);
    // One close, one draw: the next card of the run of ten, and nothing of the other.
    c.offers().ContinueRuns();
    // The first 1 belongs to the hundred run, and the 1 and 2 to the run of ten that replaced it.
    EXPECT_EQ(c.badges(), (std::vector<int>{1, 1, 2}));
    // A draw of its own ends the run left pending.
    ASSERT_EQ(c.offers().TimeFreeGacha(), GachaOutcome::Drawn);
    EXPECT_FALSE(c.offers().runGoing());
    c.offers().ContinueRuns();
    // Four reveals: one from the hundred run, two from the run of ten and the free draw. The eight
    // draws that were pending do not come back.
    EXPECT_EQ(c.reveals.size(), 4U);
}

TEST(GachaOffers, AHundredRunThatRunsOutOfDiamondsStopsCleanly) {
    Company c;
    c.gm.DiaAmount = 50000;
    ASSERT_EQ(c.offers().ConsecutiveGacha100("normal"), GachaOutcome::Drawn);
    c.offers().ContinueRuns();
    c.offers().ContinueRuns();
    // A run pays draw by draw, not in advance. The start and two closes make three draws at 500,
    // which leaves 48500.
    ASSERT_EQ(c.gm.DiaAmount, 50000 - 3 * 500);
    c.gm.DiaAmount = 499;  // spent elsewhere meanwhile
    c.view.messages.clear();
    // Taken just before the failing draw, to show below that a draw refused for lack of diamonds
    // saves nothing.
    const int writes = c.backend.writes;

    // This close would make the fourth draw, but 499 is one short of its price. The run ends here
    // with the shortage dialog instead of staying pending.
    c.offers().ContinueRuns();
    EXPECT_EQ(c.view.messages.count(kShortDiaModal), 1U);
    EXPECT_FALSE(c.offers().runGoing());
    EXPECT_EQ(c.gm.DiaAmount, 499);
    EXPECT_EQ(c.backend.writes, writes);
    // Later closes of the dialog or a panel draw nothing the player did not ask for.
    c.gm.DiaAmount = 100000;
    // There are diamonds enough again, so a run still pending would go on and spend them. Three
    // closes rule out a draw that is merely put off.
    for (int i = 0; i < 3; ++i) {
        c.offers().ContinueRuns();
    }
    EXPECT_EQ(c.reveals.size(), 3U);
    EXPECT_EQ(c.gm.DiaAmount, 100000);
}

// The timer beats every 300 seconds of stepped time. A free draw uses up the readiness but does
// not restart the beat, so the wait after it can be shorter than 300 seconds.
TEST(GachaOffers, TheFreeDrawIsReadiedByItsTimerAlone) {
    Company c;
    GachaOffers& o = c.offers();
    EXPECT_TRUE(o.freeReady()) << "ready at the start of the game";
    ASSERT_EQ(o.TimeFreeGacha(), GachaOutcome::Drawn);
    EXPECT_FALSE(o.freeReady());
    EXPECT_EQ(o.TimeFreeGacha(), GachaOutcome::NotReady);
    EXPECT_EQ(c.reveals.size(), 1U);

    // Nothing but the beat brings it back: not the screenshot's controls coming back, nor an
    // account loaded, nor other draws.
    c.gm.UIOnOff(false);
    c.gm.UIOnOff(true);
    c.gm.events().emit(AccountLoaded{});
    c.gm.DiaAmount = 500;
    ASSERT_EQ(o.CombinedGacha("normal"), GachaOutcome::Drawn);
    EXPECT_FALSE(o.freeReady());

    // 299.5 seconds leave half a second to go; the next step lands exactly on the beat, which must
    // already count as reached.
    o.Step(299.5);
    EXPECT_FALSE(o.freeReady());
    EXPECT_DOUBLE_EQ(o.freeSecondsLeft(), 0.5);
    o.Step(0.5);
    EXPECT_TRUE(o.freeReady());
    EXPECT_EQ(o.freeSecondsLeft(), 0);
    // Taken 150 s into a beat: ready at the next beat, 150 s later, whatever the frames.
    o.Step(150);
    ASSERT_EQ(o.TimeFreeGacha(), GachaOutcome::Drawn);
    // 149 seconds in frames of a sixtieth bring the beat to about 299. The last step is 1.5 and
    // not 1, so rounding built up over 8940 additions cannot leave it just short of 300.
    for (int frame = 0; frame < 149 * 60; ++frame) {
        o.Step(1.0 / 60);
    }
    EXPECT_FALSE(o.freeReady());
    o.Step(1.5);
    EXPECT_TRUE(o.freeReady());
}

// A game killed the moment a card shows must neither give the price back nor lose the cats:
// when the reveal starts, the backend already holds the account and the roster after the draw.
TEST(GachaOffers, EveryDrawIsSavedWithItsPaymentBeforeACardShows) {
    struct Case {
        const char* what;
        std::function<GachaOutcome(GachaOffers&)> press;
    };
    const Case cases[] = {
        {"class draw on a ticket", [](GachaOffers& o) { return o.ClassGacha(GachaClass::Normal); }},
        {"first class on diamonds", [](GachaOffers& o) { return o.ClassGacha(GachaClass::First); }},
        {"one-card combined draw", [](GachaOffers& o) { return o.CombinedGacha("normal"); }},
        {"ten-card combined draw", [](GachaOffers& o) { return o.CombinedGacha("first"); }},
        {"scout on a ticket", [](GachaOffers& o) { return o.TodayCatGacha(); }},
        {"free draw", [](GachaOffers& o) { return o.TimeFreeGacha(); }},
        {"older premium draw", [](GachaOffers& o) { return o.SingleKindGacha("premium"); }},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        Company c;
        // Enough diamonds for the paid cases. The normal draw uses the company's starting ticket,
        // and the scout needs the ticket given here because its gauge is still empty.
        c.gm.DiaAmount = 5000;
        c.gm.ScoutGachaTicket = 1;
        std::vector<std::pair<std::string, int>> befriended;
        c.offers().AddKakaoCatProfile = [&](const std::string& kind, int number) {
            befriended.emplace_back(kind, number);
        };
        // No draw can report -1, so the comparison in the reveal fails if the event has not been
        // sent by then.
        int newCats = -1;
        auto heard =
            c.gm.events().subscribe<CatsDrawn>([&](const CatsDrawn& e) { newCats = e.newCats; });
        // A failed ASSERT inside the callback leaves just the callback, and a reveal that does not
        // come checks nothing. Both leave this flag false, and the test notices.
        bool checked = false;
        // This replaces the callback that Company installed, so reveals stays empty in this test.
        // The checks run inside the call because a save made after the reveal would look the same
        // once press has returned.
        c.offers().onReveal = [&](const GachaReveal& r) {
            const AllDataDocument account = ParseAllDataDocument(c.backend.stored.at("AllData"));
            ASSERT_TRUE(account.ok);
            EXPECT_EQ(account.record.DiaAmount, c.gm.DiaAmount);
            EXPECT_EQ(account.record.NormalClassGachaTicket, c.gm.NormalClassGachaTicket);
            EXPECT_EQ(account.record.ScoutGachaTicket, c.gm.ScoutGachaTicket);
            EXPECT_EQ(account.record.GachaCount, c.gm.GachaCount);
            const CatDataDocument cats = ParseCatDataDocument(c.backend.stored.at("CatData"));
            ASSERT_TRUE(cats.ok);
            ASSERT_EQ(cats.cats.size(), roster::Count(c.gm));
            for (const DrawnCard& card : r.draw.cards) {
                // A card of a cat already owned needs a place in the roster too, not just a new
                // one. The check also keeps a negative index from turning into a huge one in the
                // cast below.
                ASSERT_GE(card.rosterIndex, 0);
                const CatData& saved = cats.cats[static_cast<std::size_t>(card.rosterIndex)];
                EXPECT_EQ(saved.CatKind, card.kind);
                EXPECT_EQ(saved.CatNumber, card.number);
            }
            // Repeats are left out: the event's count and the profile calls must both match the
            // new cats alone, and both must have happened before the reveal.
            const int fresh = static_cast<int>(std::count_if(
                r.draw.cards.begin(), r.draw.cards.end(), [](auto& d) { return d.isNew; }));
            EXPECT_EQ(newCats, fresh);
            EXPECT_EQ(befriended.size(), static_cast<std::size_t>(fresh));
            checked = true;
        };
        const Snapshot before = Take(c);
        ASSERT_EQ(k.press(c.offers()), GachaOutcome::Drawn);
        EXPECT_TRUE(checked);
        EXPECT_FALSE(Take(c) == before);
        EXPECT_TRUE(roster::InStep(c.gm));
    }
}

TEST(GachaOffers, TheTutorialsFirstClassDrawIsItsGiftAndItsRunsAreInert) {
    Company c;
    // The offers ask this callback whether the tutorial is on, so the test needs no tutorial of
    // its own.
    c.offers().tutorialRunning = [] { return true; };
    c.gm.DiaAmount = 0;
    ASSERT_EQ(c.offers().CombinedGacha("first"), GachaOutcome::Drawn);
    EXPECT_EQ(c.gm.DiaAmount, 0);
    const std::vector<DrawnCard>& cards = c.reveals.at(0).draw.cards;
    ASSERT_EQ(cards.size(), 10U);
    // The first pair is spelled out so that the list's element type can be deduced; the bare
    // braces after it then convert to that type. The other seven cards are left to the dice.
    for (const auto& [kind, number] : {std::pair{"normal", 1}, {"normal", 2}, {"rare", 1}}) {
        EXPECT_TRUE(
            std::any_of(cards.begin(), cards.end(),
                        [&](const DrawnCard& d) { return d.kind == kind && d.number == number; }))
            << kind << " " << number;
    }
    // The gift covers the first-class draw alone: a normal combined draw with no diamonds is still
    // refused for its price.
    EXPECT_EQ(c.offers().CombinedGacha("normal"), GachaOutcome::NotEnoughDiamonds);
    // With this much of both currencies a shortage is ruled out, so NotReady can only come from
    // the tutorial.
    c.gm.DiaAmount = 500000;
    c.gm.CoinAmount = 1e9;
    EXPECT_EQ(c.offers().ConsecutiveGacha100("first"), GachaOutcome::NotReady);
    EXPECT_EQ(c.offers().ConsecutiveGacha10(GachaClass::Normal), GachaOutcome::NotReady);
    EXPECT_FALSE(c.offers().runGoing());
}

TEST(GachaOffers, TicketRewardsAreSavedAtOnceAndShown) {
    // The member pointers let one loop check the same ticket twice, in the running game and in the
    // saved record. A reward wired to the wrong ticket fails on one or both.
    struct Case {
        std::function<void(GachaOffers&, int)> reward;
        int GameManager::*tickets;
        int AllData::*saved;
        const char* animation;
    };
    const Case cases[] = {
        {[](GachaOffers& o, int n) { o.NormalTicketReward(n); },
         &GameManager::NormalClassGachaTicket, &AllData::NormalClassGachaTicket, "normal_card"},
        {[](GachaOffers& o, int n) { o.BusinessTicketReward(n); },
         &GameManager::BusinessClassGachaTicket, &AllData::BusinessClassGachaTicket,
         "business_card"},
        {[](GachaOffers& o, int n) { o.FirstTicketReward(n); }, &GameManager::FirstClassGachaTicket,
         &AllData::FirstClassGachaTicket, "first_card"},
        {[](GachaOffers& o, int n) { o.ScoutTicketReward(n); }, &GameManager::ScoutGachaTicket,
         &AllData::ScoutGachaTicket, "scout_card"},
    };
    for (const Case& k : cases) {
        Company c;
        // The normal ticket starts at one and not at zero, so the checks are made against the
        // count before the reward.
        const int before = c.gm.*k.tickets;
        int changed = 0;
        auto heard = c.gm.events().subscribe<CurrencyChanged>([&](const auto&) { ++changed; });
        k.reward(c.offers(), 3);
        EXPECT_EQ(c.gm.*k.tickets, before + 3) << k.animation;
        // Read from the backend straight after the call, with no other save in between, so the
        // reward itself must have written the account.
        const AllData saved = ParseAllDataDocument(c.backend.stored.at("AllData")).record;
        EXPECT_EQ(saved.*k.saved, before + 3) << k.animation;
        EXPECT_EQ(changed, 1) << k.animation;
        EXPECT_EQ(c.gm.RewardKind, k.animation);
        EXPECT_TRUE(c.view.IsShown(kRewardAnimation)) << k.animation;

        const int writes = c.backend.writes;
        // Zero must be turned away before the save, not added as nothing: the write count stays
        // where it was.
        k.reward(c.offers(), 0);
        EXPECT_EQ(c.gm.*k.tickets, before + 3) << "a reward of nothing is refused";
        EXPECT_EQ(c.backend.writes, writes);
    }
}

}  // namespace
}  // namespace catcorp
