// Frame CPU times and heap allocations while the card panel reveals a ten-card draw over the
// play screen, at 720x1280 in the software renderer, pictures made in the background as in the
// window: the cards sliding in, turning one after another (a premium card among them, with its
// glow), and the premium card's spin. The game's real screens, handed the draw as the offers
// hand it over.
#include <algorithm>
#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <memory>
#include <new>
#include <string>
#include <vector>

#include "core/game_manager.h"
#include "core/server_login.h"
#include "gacha/gacha_card_panel.h"
#include "gacha/gacha_offers.h"
#include "platform/engine.h"
#include "platform/sdl/sdl_display.h"
#include "shell/dialog_stack.h"
#include "shell/game_screens.h"

namespace {

std::atomic<long> allocations{0};

}  // namespace

// Every allocation of the program is counted, so that a phase's allocations per frame show.
void* operator new(std::size_t size) {
    allocations.fetch_add(1, std::memory_order_relaxed);
    if (void* p = std::malloc(size == 0 ? 1 : size)) {
        return p;
    }
    throw std::bad_alloc();
}
void operator delete(void* p) noexcept {
    std::free(p);
}
void operator delete(void* p, std::size_t) noexcept {
    std::free(p);
}

namespace {

using namespace catcorp;

constexpr double kFrame = 1.0 / 60.0;

// CPU time of this thread, milliseconds (the machine may be busy with other work).
double cpuMs() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_nsec) / 1e6;
}

struct Phase {
    const char* name;
    std::vector<double> ms;
    long allocations = 0;
};

void report(const Phase& p) {
    std::vector<double> sorted = p.ms;
    std::sort(sorted.begin(), sorted.end());
    double mean = 0;
    for (double m : sorted) {
        mean += m / static_cast<double>(sorted.size());
    }
    const double p95 =
        sorted[static_cast<std::size_t>(0.95 * static_cast<double>(sorted.size() - 1))];
    std::printf(
        "%-34s %4zu frames: mean %5.1f ms, p95 %5.1f ms, worst %5.1f ms; %6.1f allocations a "
        "frame\n",
        p.name, sorted.size(), mean, p95, sorted.back(),
        static_cast<double>(p.allocations) / static_cast<double>(sorted.size()));
}

}  // namespace

int main() {
    EngineConfig config;
    config.dataDir = std::filesystem::temp_directory_path() / "catcorp-card-reveal-bench";
    config.clock = std::make_unique<ManualClock>();
    config.language = Language::Korean;
    Engine engine(std::move(config));
    std::string error;
    auto display = sdl::SdlDisplay::create({true, 720, 1280, "bench"}, engine.assetPaths(), error);
    if (!display) {
        std::fprintf(stderr, "no display: %s\n", error.c_str());
        return 1;
    }
    display->scene().sprites().setBackgroundRasterising(true);
    engine.attachDisplay(display.get());

    GameScreens screens(engine);
    GameServices services;
    services.view = &screens;
    services.clock = &engine.clock();
    services.loop = &engine.loop();
    GameManager gm(services);
    ServerLogin login(gm, engine.loop());
    gm.ServerLoginScript = &login;
    screens.Build(gm, login);
    gm.FirstAccess();
    screens.dialogs().show("PlayScreen");
    for (int i = 0; i < 30; ++i) {
        display->scene().sprites().collect();
        engine.frame(kFrame);
    }

    GachaReveal reveal;
    reveal.runBadge = 42;
    const char* kinds[] = {"normal", "rare", "normal", "premium", "rare",
                           "normal", "rare", "normal", "normal",  "rare"};
    for (int i = 0; i < 10; ++i) {
        DrawnCard card{kinds[i], i + 2, i % 4 == 0 ? 2 : 1, i};
        card.isNew = i % 3 == 0;
        reveal.draw.cards.push_back(card);
    }
    auto* panel = screens.dialogs().get<GachaCardPanel>(GachaCardPanel::kName);

    // What the screen under the panel costs by itself, drawn every frame.
    Phase still{"play screen, redrawn every frame", {}};
    Phase open{"every card open, redrawn every frame", {}};
    Phase phases[] = {{"slide-in (first 0.5 s)", {}},
                      {"turning, a card every 0.25 s", {}},
                      {"premium spin (4 s after its tap)", {}}};
    auto frames = [&](Phase& phase, int count, auto each) {
        for (int f = 0; f < count; ++f) {
            each(f);
            const long before = allocations.load();
            const double t0 = cpuMs();
            display->scene().sprites().collect();
            engine.frame(kFrame);
            phase.ms.push_back(cpuMs() - t0);
            phase.allocations += allocations.load() - before;
        }
    };
    frames(still, 60, [&](int) { engine.requestRedraw(); });
    report(still);
    // Twice: the first reveal makes every picture, the second is what a run's later draws cost.
    for (int round = 0; round < 2; ++round) {
        for (Phase& p : phases) {
            p.ms.clear();
            p.allocations = 0;
        }
        gm.gacha().onReveal(reveal);
        frames(phases[0], 30, [](int) {});
        // The premium card (slot 4) is tapped first; the others follow every 15 frames.
        frames(phases[1], 150, [&](int f) {
            if (f % 15 == 0 && f / 15 < 10) {
                const int order[] = {3, 0, 1, 2, 4, 5, 6, 7, 8, 9};
                panel->GachaCardOpen(static_cast<std::size_t>(order[f / 15]));
            }
        });
        // 3 s after the premium tap: the spin comes at 4 s and lasts 0.8 s.
        frames(phases[2], 60, [](int) {});
        frames(phases[2], 60, [](int) {});
        panel->AllGachaCardOpen();
        for (int i = 0; i < 90; ++i) {
            engine.frame(kFrame);
        }
        open.ms.clear();
        open.allocations = 0;
        frames(open, 60, [&](int) { engine.requestRedraw(); });
        if (round == 1) {
            for (const Phase& p : phases) {
                report(p);
            }
            report(open);
        }
        panel->CloseGachaPanel();
        for (int i = 0; i < 30; ++i) {
            engine.frame(kFrame);
        }
    }
    screens.Destroy();
    engine.attachDisplay(nullptr);
    return 0;
}
