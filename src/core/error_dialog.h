#pragma once

// The error dialog: something the player asked for did not work; the text says what.

#include <string>

#include "core/message.h"

namespace catcorp {

inline constexpr const char* kErrorModal = "ErrorModal";

// `text` is shown as written (already in the player's language).
Message ErrorDialog(const std::string& text);

}  // namespace catcorp
