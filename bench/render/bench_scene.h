#pragma once

namespace catcorp {
class Engine;
}

namespace catcorp::bench {

// The benchmark's screen: 300 sprites (five different pictures of the game's interface, about
// 64 pixels at 720x1280, a fifth of them rotated) and 50 short Korean texts, all on the canvas,
// over a full-screen background. Positions come from a fixed seed.
void buildBenchScene(Engine& engine);

}  // namespace catcorp::bench
