#pragma once

// Shared pieces of the backend client tests: a private folder, an embedded service with a
// hand-set clock, and a way to wait for answers by draining the main-thread queue the way the
// game's loop does.

#include <atomic>
#include <chrono>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <random>
#include <string>
#include <thread>

#include <gtest/gtest.h>

#include "catcorp/server/service.h"
#include "catcorp/server/settings.h"
#include "platform/backend_client.h"
#include "platform/main_thread_queue.h"

namespace catcorp::backend::testing {

class TempDir {
  public:
    TempDir() {
        std::random_device rd;
        path_ = std::filesystem::temp_directory_path() /
                ("catcorp-backend-" + std::to_string(rd()) + std::to_string(rd()));
        std::filesystem::create_directories(path_);
    }
    ~TempDir() {
        std::error_code ec;
        std::filesystem::remove_all(path_, ec);
    }
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;
    const std::filesystem::path& path() const { return path_; }
    std::string str() const { return path_.string(); }

  private:
    std::filesystem::path path_;
};

// The server's clock, moved by hand.
struct ManualMs {
    std::shared_ptr<std::atomic<std::int64_t>> ms =
        std::make_shared<std::atomic<std::int64_t>>(1'766'000'000'000);  // Dec 2025
    std::function<std::int64_t()> fn() const {
        return [ms = ms] { return ms->load(); };
    }
    void advanceSeconds(std::int64_t s) { *ms += s * 1000; }
};

inline server::Settings testSettings(const std::string& dir, const ManualMs& clock) {
    server::Settings s;
    s.dataDir = dir;
    s.clock = clock.fn();
    s.pwhashOpsLimit = 1;  // the cheapest hash libsodium allows: tests sign in often
    s.pwhashMemLimit = 8192;
    s.listenPort = 0;
    s.httpThreads = 8;
    return s;
}

inline std::shared_ptr<server::Service> openService(server::Settings settings) {
    auto opened = server::Service::open(std::move(settings));
    if (!opened) {
        ADD_FAILURE() << "service did not open: " << opened.error().code << " "
                      << opened.error().message;
        return nullptr;
    }
    return std::shared_ptr<server::Service>(std::move(opened).value());
}

// Drains the queue (as the game's loop does each frame) until `done` holds. The deadline only
// keeps a broken client from hanging the suite; it is not what the test measures.
template <class Pred>
bool drainUntil(MainThreadQueue& queue, Pred done,
                std::chrono::milliseconds deadline = std::chrono::seconds(20)) {
    const auto end = std::chrono::steady_clock::now() + deadline;
    while (!done()) {
        if (std::chrono::steady_clock::now() > end)
            return false;
        if (queue.drain() == 0)
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return true;
}

// The answer of one call: exactly one of value and error, delivered once.
template <class T>
struct Answer {
    std::optional<T> value;
    std::optional<Error> error;
    int calls = 0;
    std::thread::id thread;

    std::function<void(const T&)> ok() {
        return [this](const T& v) {
            value = v;
            ++calls;
            thread = std::this_thread::get_id();
        };
    }
    ErrorCallback fail() {
        return [this](const Error& e) {
            error = e;
            ++calls;
            thread = std::this_thread::get_id();
        };
    }
    bool done() const { return calls > 0; }
};

// Runs one call and waits for its answer.
template <class T, class Call>
Answer<T> await(MainThreadQueue& queue, Call&& call) {
    Answer<T> answer;
    call(answer);
    EXPECT_TRUE(drainUntil(queue, [&] { return answer.done(); })) << "no answer arrived";
    return answer;
}

inline DeviceLogin device(const std::string& id) {
    return DeviceLogin{"CATCORP", id, "Linux", "test-rig", true};
}

}  // namespace catcorp::backend::testing
