// A run of draws as the player makes it, timed in game logic only: the press starts the run,
// and each close of the card panel (open-all used, so nothing waits on a card) makes the next
// draw, until the last. Every draw composes its cards, adds them to the roster, pays and saves
// the account and the roster; the saves go to a backend that keeps the texts in memory.
#include <benchmark/benchmark.h>

#include <map>
#include <string>

#include "../../tests/support/quiet_backend.h"
#include "core/game_manager.h"
#include "gacha/gacha_offers.h"

namespace {

using namespace catcorp;

// Keeps the newest text of every key and answers at once.
class MemoryBackend final : public testing::QuietBackend {
  public:
    void writeUserData(const std::string& key, std::string text,
                       std::function<void(const backend::WriteResult&)> ok,
                       backend::ErrorCallback) override {
        stored[key] = std::move(text);
        if (ok) {
            ok(backend::WriteResult{});
        }
    }

    std::map<std::string, std::string> stored;
};

// A new company with the means for the run.
struct Company {
    Company() : gm(Services()) {
        gm.StartDataInit();
        gm.FirstAccess();
        gm.NormalClassGachaTicket = 0;
        gm.DiaAmount = 1'000'000;
        gm.CoinAmount = 1e9;
        // The reveal's share of the logic: it reads the cards it is handed.
        gm.gacha().onReveal = [this](const GachaReveal& r) { cards += r.draw.cards.size(); };
    }
    GameServices Services() {
        GameServices s;
        s.backend = &backend;
        s.random = &dice;
        return s;
    }
    MemoryBackend backend;
    std::mt19937_64 dice{100};
    GameManager gm;
    std::size_t cards = 0;
};

template <class Start>
void timeRun(benchmark::State& state, int draws, Start start) {
    std::size_t cards = 0;
    for (auto _ : state) {
        state.PauseTiming();
        auto company = std::make_unique<Company>();
        state.ResumeTiming();
        GachaOffers& offers = company->gm.gacha();
        if (start(offers) != GachaOutcome::Drawn) {
            state.SkipWithError("the run did not start");
            return;
        }
        while (offers.runGoing()) {
            offers.ContinueRuns();  // the card panel closed
        }
        cards += company->cards;
        state.PauseTiming();
        company.reset();
        state.ResumeTiming();
    }
    state.counters["per_draw"] = benchmark::Counter(
        draws, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
    state.counters["cards"] =
        benchmark::Counter(static_cast<double>(cards), benchmark::Counter::kAvgIterations);
}

void BM_HundredDrawRun(benchmark::State& state) {
    static const char* kinds[] = {"normal", "business", "first"};
    const char* kind = kinds[state.range(0)];
    state.SetLabel(kind);
    timeRun(state, 100, [kind](GachaOffers& o) { return o.ConsecutiveGacha100(kind); });
}
BENCHMARK(BM_HundredDrawRun)->DenseRange(0, 2)->Unit(benchmark::kMillisecond);

void BM_RunOfTenClassDraws(benchmark::State& state) {
    const auto c = static_cast<GachaClass>(state.range(0));
    state.SetLabel(std::string(gachaClassName(c)));
    timeRun(state, 10, [c](GachaOffers& o) { return o.ConsecutiveGacha10(c); });
}
BENCHMARK(BM_RunOfTenClassDraws)->DenseRange(0, 2)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
