#pragma once

#include "platform/host_only.h"

#include <string_view>

#include "platform/log.h"

namespace catcorp::sdl {

// Logs a warning the first time it is seen and never again in this run: for faults that would
// otherwise repeat every frame (a missing picture, a font that does not open).
void logWarningOnce(std::string_view area, std::string_view message);

}  // namespace catcorp::sdl
