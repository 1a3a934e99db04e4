#pragma once

// Included by the headers that belong to the host alone: the backend client's transports and
// the SDL layer. The game reaches those services through the engine (Engine::backend(), the
// display, the audio), so game code that includes one of these stops the compile here.
#ifdef CATCORP_GAME_LAYER
#error "the game layer uses catcorp_platform only; this header belongs to the host"
#endif
