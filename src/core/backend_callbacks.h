#pragma once

// Helpers of the login component's backend calls.

#include <memory>
#include <string>
#include <utility>

#include "platform/backend_client.h"

namespace catcorp::detail {

// The server no longer accepts the session (or there is none).
inline bool SessionLost(const backend::Error& error) {
    return error.code == "not_logged_in" || error.code == "logged_out" ||
           error.code == "unauthorized";
}

inline std::string Describe(const backend::Error& error) {
    return error.code + " (" + std::to_string(error.status) + "): " + error.message;
}

// Wraps a backend callback so it is dropped when the scene (and the component) is gone.
template <typename F>
auto Guard(const std::shared_ptr<bool>& alive, F f) {
    std::weak_ptr<bool> weak = alive;
    return [weak, f = std::move(f)](const auto& value) mutable {
        auto token = weak.lock();
        if (token && *token) {
            f(value);
        }
    };
}

}  // namespace catcorp::detail
