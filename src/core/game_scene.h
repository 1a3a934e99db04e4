#pragma once

// The game's entry points for the host program.

namespace catcorp {

class Engine;
struct AppOptions;

// Builds the boot scene on a fresh engine; after it the game scene takes over by itself.
void buildGameScene(Engine& engine, const AppOptions& options);

// The host reports the application being paused and resumed (phones: sent to the background
// and back), and the application quitting (before the engine is destroyed).
void notifyGamePause(Engine& engine, bool paused);
void notifyGameQuit(Engine& engine);

}  // namespace catcorp
