// The catcorp program: the game in a portrait window, or headless with a scripted player.
#include <algorithm>
#include <memory>
#include <string>

#include "platform/app.h"
#include "platform/engine.h"
#include "platform/scene/image.h"
#include "platform/scene/text.h"
#include "platform/sdl/app_runner.h"

// The game provides its scene builder and its pause / quit hooks in core/game_scene.h.
#if __has_include("core/game_scene.h")
#include "core/game_scene.h"
#define CATCORP_HAS_GAME_SCENE 1
#endif

namespace {

using namespace catcorp;

// Shown until the game's own scene exists: the name, the version and a loading gauge that
// fills over the boot time.
[[maybe_unused]] void buildPlaceholderScene(Engine& engine, const AppOptions&) {
    Node& canvas = engine.scene().canvasRoot();
    AssetLoader& assets = engine.assets();
    const Color ink = Color::rgb8(0x4F, 0x36, 0x34);
    const Color cocoa = Color::rgb8(0x8A, 0x5A, 0x44);

    Node& bg = canvas.createChild("Background");
    bg.stretchToParent();
    if (assets.spriteExists("Boot/background")) {
        bg.add<Image>("Boot/background");
    } else {
        bg.add<Image>().setColor(Color::rgb8(0xFF, 0xF6, 0xE9));
    }

    if (assets.spriteExists("Boot/logo")) {
        Node& logo = canvas.createChild("Logo");
        logo.setAnchor({0.5f, 0.66f});
        logo.setSize({800, 500});
        logo.add<Image>("Boot/logo");
    }

    Node& title = canvas.createChild("Title");
    title.setAnchor({0.5f, 0.47f});
    title.setSize({960, 200});
    Text& t = title.add<Text>("CatCorp", 120.0f);
    t.setBold(true);
    t.setColor(ink);

    Node& sub = canvas.createChild("Subtitle");
    sub.setAnchor({0.5f, 0.40f});
    sub.setSize({960, 100});
    sub.add<Text>("고양이 회사에 오신 것을 환영합니다", 48.0f).setColor(cocoa);

    Node& version = canvas.createChild("Version");
    version.setAnchor({0.5f, 0.06f});
    version.setSize({960, 60});
    version.add<Text>(std::string("v") + CATCORP_VERSION, 32.0f).setColor(cocoa);

    Node& track = canvas.createChild("Gauge");
    track.setAnchor({0.5f, 0.26f});
    track.setSize({600, 48});
    const bool gaugeArt =
        assets.spriteExists("Common/gauge-bg") && assets.spriteExists("Common/gauge-fill");
    if (gaugeArt) {
        track.add<Image>("Common/gauge-bg");
    } else {
        track.add<Image>().setColor(Color::rgb8(0xF3, 0xD9, 0xB8));
    }
    Node& fillNode = track.createChild("Fill");
    fillNode.stretchToParent();
    Image& fill = gaugeArt ? fillNode.add<Image>("Common/gauge-fill") : fillNode.add<Image>();
    if (!gaugeArt) {
        fill.setColor(Color::rgb8(0xFF, 0xD6, 0x6B));
    }
    fill.setFillAmount(0.0f);

    // The boot scene lasts 2.75 s; the gauge shows it passing.
    auto elapsed = std::make_shared<double>(0.0);
    engine.loop().onUpdate([&fill, elapsed](double dt) {
        if (*elapsed >= 2.75) {
            return;
        }
        *elapsed += dt;
        fill.setFillAmount(static_cast<float>(std::min(1.0, *elapsed / 2.75)));
    });
}

}  // namespace

int main(int argc, char** argv) {
    catcorp::AppHooks hooks;
#ifdef CATCORP_HAS_GAME_SCENE
    hooks.build = catcorp::buildGameScene;
    hooks.pause = catcorp::notifyGamePause;
    hooks.quit = catcorp::notifyGameQuit;
#else
    hooks.build = buildPlaceholderScene;
#endif
    return catcorp::sdl::appMain("catcorp", argc, argv, hooks);
}
