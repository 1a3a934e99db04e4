#pragma once

#include <memory>

namespace catcorp {

class Engine;
class Node;

// The engine demo: one screen that uses every piece of the engine layer a game screen needs.
// A title and greetings in Korean, Japanese and Chinese; a picture from our own SVG; a button
// that counts its taps; a button that pops a dialog open (closed by its own button or the back
// key); and a scroll list of 30 rows. It is a test scene, not a game screen.
struct EngineDemo {
    Node* title = nullptr;
    Node* swatch = nullptr;  // Image of tests/e2e/data/sprites/e2e/swatch.svg
    Node* tapButton = nullptr;
    Node* tapCount = nullptr;  // "탭 N회"
    Node* dialog = nullptr;    // the whole dialog: dim background + panel; inactive when closed
    Node* panel = nullptr;     // the part that pops
    Node* message = nullptr;   // the panel's text
    Node* list = nullptr;
    std::shared_ptr<int> taps;
};

// Builds the demo under the engine's canvas.
EngineDemo buildEngineDemo(Engine& engine);

// Pale background of the demo and of its dialog panel, and the colour of their texts.
inline constexpr int kDemoBackground[3] = {255, 244, 230};
inline constexpr int kDemoPanel[3] = {255, 255, 255};
inline constexpr int kDemoInk[3] = {79, 54, 52};

}  // namespace catcorp
