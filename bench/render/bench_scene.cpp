/*
 * Fills the engine's canvas with one fixed load for the render benchmarks: a stretched background,
 * then sprites, then texts, each a direct child of the canvas root.
 */
#include "bench_scene.h"

#include <random>
#include <string>

#include "platform/engine.h"
#include "platform/scene/image.h"
#include "platform/scene/text.h"

namespace catcorp::bench {

void buildBenchScene(Engine& engine) {
    Node& canvas = engine.scene().canvasRoot();
    Node& bg = canvas.createChild("Background");
    bg.stretchToParent();
    bg.add<Image>("Boot/background");

    const char* pictures[] = {"Common/icon-coin", "Common/icon-dia", "Common/icon-can",
                              "Common/badge-dot", "Common/btn-round01"};
    std::mt19937 random(20261223);
    std::uniform_real_distribution<float> x(60, 1020), y(60, 1860), turn(-30, 30);
    for (int i = 0; i < 300; ++i) {
        Node& n = canvas.createChild("Sprite" + std::to_string(i));
        n.setAnchor({0, 0});
        // Braces fix the order of the two draws, x before y; call parentheses would leave it open,
        // and the same seed could give other places.
        n.setPosition(Vec2{x(random), y(random)});
        n.setSize({96, 96});  // 64 pixels at 720 wide
        // The same remainder picks the picture, so the 60 turned sprites all show icon-coin.
        if (i % 5 == 0) {
            n.setRotation(turn(random));
        }
        n.add<Image>(pictures[i % 5]).setRaycastTarget(false);
    }
    for (int i = 0; i < 50; ++i) {
        Node& n = canvas.createChild("Text" + std::to_string(i));
        n.setAnchor({0, 0});
        n.setPosition(Vec2{x(random), y(random)});
        n.setSize({360, 60});
        Text& t = n.add<Text>("고양이 직원 " + std::to_string(i + 1) + "호", 36.0f);
        t.setColor(Color::rgb8(0x4F, 0x36, 0x34));
    }
}

}  // namespace catcorp::bench
