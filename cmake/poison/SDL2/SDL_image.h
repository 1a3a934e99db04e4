#error "SDL belongs to src/platform/sdl only: game and engine-layer code speak to the platform interfaces instead."
