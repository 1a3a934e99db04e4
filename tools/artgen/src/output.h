#pragma once

#include <string>
#include <vector>

#include "pictures.h"

namespace catcorp::artgen {

// Writes the cast into the sprites folder `outDir`: only files whose text changed are
// rewritten (each through a temporary file and a rename), and pictures an earlier run drew in
// the cast's own folders (Cat/, Animation/) that this run did not draw are removed.
bool writeCast(const std::string& outDir, const std::vector<GeneratedFile>& files,
               std::string& error);

}  // namespace catcorp::artgen
