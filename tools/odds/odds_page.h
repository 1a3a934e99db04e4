#pragma once

// The odds page: every offer's kind and per-cat chances as a Markdown document.

#include <string>

namespace catcorp {

class Localization;

// The page, with the cats named in Korean and English from `names`.
std::string oddsPage(const Localization& names);

}  // namespace catcorp
