// Frame cost at 720x1280 in SDL's software renderer: the whole engine frame (scene flattened
// into a draw list and drawn through the caches) against the floor, the same textures drawn by
// a plain loop of SDL calls prepared in advance.
#include <benchmark/benchmark.h>

#include <SDL2/SDL.h>

#include <cmath>
#include <filesystem>
#include <memory>

#include "bench_scene.h"
#include "platform/engine.h"
#include "platform/sdl/sdl_display.h"

namespace {

using namespace catcorp;

// The destructor body detaches the display while both objects still live; the members then go in
// reverse order, display before engine. Keep the display declared second.
struct Fixture {
    std::unique_ptr<Engine> engine;
    std::unique_ptr<sdl::SdlDisplay> display;

    Fixture() {
        EngineConfig config;
        config.dataDir = std::filesystem::temp_directory_path() / "catcorp-render-bench";
        config.clock = std::make_unique<ManualClock>();
        config.language = Language::Korean;
        engine = std::make_unique<Engine>(std::move(config));
        std::string error;
        display = sdl::SdlDisplay::create({true, 720, 1280, "bench"}, engine->assetPaths(), error);
        if (!display) {
            std::fprintf(stderr, "no display: %s\n", error.c_str());
            std::exit(1);
        }
        engine->attachDisplay(display.get());
        bench::buildBenchScene(*engine);
        engine->frame(1.0 / 60.0);  // warms every cache
    }
    ~Fixture() { engine->attachDisplay(nullptr); }
};

// Built on first use and shared by both benchmarks, so they draw the same scene from the same
// warmed caches, whichever of them runs first.
Fixture& fixture() {
    static Fixture f;
    return f;
}

void BM_SceneGraphFrame(benchmark::State& state) {
    Fixture& f = fixture();
    for (auto _ : state) {
        // Nothing in the scene changes between iterations, so each frame has to be asked for to be
        // drawn in full.
        f.engine->requestRedraw();
        f.engine->frame(1.0 / 60.0);
    }
    state.counters["commands"] = static_cast<double>(f.engine->scene().buildDrawList().size());
}
BENCHMARK(BM_SceneGraphFrame)->Unit(benchmark::kMillisecond);

// One prepared SDL call.
struct Call {
    // Borrowed from the renderer's caches, not owned: nothing here destroys it, and it has to stay
    // cached until the timed loop ends.
    SDL_Texture* texture;
    SDL_FRect dst;
    float rotation;
    SDL_Color mod;
};

void BM_PlainSdlFrame(benchmark::State& state) {
    Fixture& f = fixture();
    sdl::SceneRenderer& r = f.display->scene();
    SDL_Renderer* sdlr = r.sdl();
    // The same pictures and the same cached text textures the scene drew, at the same places.
    std::vector<Call> calls;
    // Taking the draw list apart, looking up textures and placing them all happen before the timed
    // loop, which leaves only SDL calls to measure.
    const DrawList list = f.engine->scene().buildDrawList();
    for (const DrawCommand& c : list) {
        SDL_Color mod{Color::to8(c.color.r), Color::to8(c.color.g), Color::to8(c.color.b),
                      Color::to8(c.color.a)};
        if (c.kind == DrawCommand::Kind::Sprite) {
            const auto& pic = r.sprites().get(c.resource, c.rect.w, c.rect.h);
            calls.push_back(
                {pic.texture, {c.rect.x, c.rect.y, c.rect.w, c.rect.h}, c.rotation, mod});
        } else if (c.kind == DrawCommand::Kind::Text) {
            // The style has to match the scene's own in language, fitted size and wrapping, or the
            // lookup would make another texture than the one the scene drew. A wrap width of 0
            // stands for text that does not wrap.
            sdl::TextStyle style;
            style.lang = r.language();
            style.pixelSize = r.fittedFontSize(c);
            style.wrapWidth = c.wrap ? static_cast<int>(std::floor(c.rect.w)) : 0;
            style.align = sdl::LineAlign::Center;
            const auto& t = r.texts().get(c.text, style);
            const float w = static_cast<float>(t.width), h = static_cast<float>(t.height);
            // Text keeps its texture's size and is centred in its box, then rounded to whole
            // pixels so that an unturned copy stays one-to-one: a box at x 100, 360 wide, with a
            // texture 201 wide gives 100 + 159 / 2 = 179.5, drawn at 180.
            calls.push_back({t.texture,
                             {std::round(c.rect.x + (c.rect.w - w) / 2),
                              std::round(c.rect.y + (c.rect.h - h) / 2), w, h},
                             c.rotation,
                             mod});
        }
    }
    const Rect view = f.engine->scene().canvas().viewport();
    const SDL_Rect clip{static_cast<int>(view.x), static_cast<int>(view.y),
                        static_cast<int>(view.w), static_cast<int>(view.h)};
    for (auto _ : state) {
        SDL_SetRenderDrawColor(sdlr, 0, 0, 0, 255);
        SDL_RenderClear(sdlr);
        SDL_RenderSetClipRect(sdlr, &clip);
        for (const Call& c : calls) {
            // SDL keeps colour, alpha and scale mode on the texture, not on the copy. Sprites with
            // the same picture can share a texture, so all three are set again before each copy.
            SDL_SetTextureColorMod(c.texture, c.mod.r, c.mod.g, c.mod.b);
            SDL_SetTextureAlphaMod(c.texture, c.mod.a);
            // The scaling the scene renderer uses on a screen at rest: smooth turns, and
            // nearest-pixel (one-to-one) copies.
            SDL_SetTextureScaleMode(
                c.texture, c.rotation != 0.0f ? SDL_ScaleModeLinear : SDL_ScaleModeNearest);
            if (c.rotation != 0.0f) {
                SDL_RenderCopyExF(sdlr, c.texture, nullptr, &c.dst, c.rotation, nullptr,
                                  SDL_FLIP_NONE);
            } else {
                SDL_RenderCopyF(sdlr, c.texture, nullptr, &c.dst);
            }
        }
        SDL_RenderPresent(sdlr);
    }
    // Commands that are neither sprite nor text are left out of `calls`, so a count below that of
    // BM_SceneGraphFrame means the two benchmarks did not draw the same things.
    state.counters["commands"] = static_cast<double>(calls.size());
}
BENCHMARK(BM_PlainSdlFrame)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
