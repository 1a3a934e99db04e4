// The order in which waiting saves go on the wire, and their back-off, on a hand-set clock.

#include <chrono>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/backend/write_queue.h"

namespace catcorp::backend {
namespace {

using namespace std::chrono_literals;
using Clock = WriteQueue::Clock;

class WriteQueueOrder : public ::testing::Test {
  protected:
    void add(const std::string& key, const std::string& text) {
        queue.add({key, text, ++seq, "player"}, {}, now);
    }
    // The key of the next write that may go now, or "" when none.
    std::string take() {
        auto job = queue.take(now, wake);
        return job ? job->key : "";
    }

    WriteQueue queue{BackoffOptions{100ms, 400ms}};
    Clock::time_point now = Clock::time_point{} + 1h;
    std::optional<Clock::time_point> wake;
    std::int64_t seq = 0;
};

// A key saved again as soon as its last save is acknowledged must not keep the other keys
// off the wire.
TEST_F(WriteQueueOrder, KeysTakeTurns) {
    add("AllData", "a1");
    add("CatData", "c1");
    add("KakaoData", "k1");
    std::vector<std::string> sent;
    for (int i = 0; i < 6; ++i) {
        std::string key = take();
        ASSERT_FALSE(key.empty());
        sent.push_back(key);
        queue.succeeded(key, {}, now);
        add(key, key + " again");  // the game saves it once more right away
    }
    EXPECT_EQ(sent, (std::vector<std::string>{"AllData", "CatData", "KakaoData", "AllData",
                                              "CatData", "KakaoData"}));
}

TEST_F(WriteQueueOrder, FailedSaveWaitsOutAGrowingBackoff) {
    add("AllData", "a1");
    const Error down{503, "unavailable", "down"};
    std::vector<Clock::duration> waits;
    for (int attempt = 0; attempt < 4; ++attempt) {
        ASSERT_EQ(take(), "AllData");
        queue.failed("AllData", down, true, now);
        EXPECT_EQ(take(), "") << "sent again before its back-off ran out";
        ASSERT_TRUE(wake);
        waits.push_back(*wake - now);
        now = *wake;
    }
    // 100, 200, 400, 400 ms, each give or take a quarter.
    const Clock::duration expected[] = {100ms, 200ms, 400ms, 400ms};
    for (int i = 0; i < 4; ++i) {
        EXPECT_GE(waits[i], expected[i] * 3 / 4) << i;
        EXPECT_LE(waits[i], expected[i] * 5 / 4) << i;
    }
    // A key that is failing keeps its wait when the game saves it again; quitting does not.
    ASSERT_EQ(take(), "AllData");
    queue.failed("AllData", down, true, now);
    add("AllData", "a2");
    EXPECT_EQ(take(), "");
    queue.hurry(now);
    auto job = queue.take(now, wake);
    ASSERT_TRUE(job);
    EXPECT_EQ(job->text, "a2");
    queue.succeeded("AllData", {}, now);
    EXPECT_TRUE(queue.empty());
}

}  // namespace
}  // namespace catcorp::backend
