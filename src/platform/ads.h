#pragma once

#include <functional>
#include <string>

namespace catcorp {

// A rewarded video advert service: load one, ask whether it is ready, show it. Notices arrive
// on the main loop. An advert that is shown and watched calls onRewardEarned, then onClosed;
// one closed early calls only onClosed.
class RewardedAds {
  public:
    virtual ~RewardedAds() = default;

    virtual void load() = 0;
    virtual bool isLoaded() const = 0;
    // Does nothing (and returns false) when no advert is loaded.
    virtual bool show() = 0;

    std::function<void()> onLoaded;
    std::function<void(const std::string& reason)> onFailedToLoad;
    std::function<void()> onRewardEarned;
    std::function<void()> onClosed;
};

// Stands in for an ad network on desktop and in tests: load() is ready on the next turn of
// the loop, show() "plays" and rewards at once (or fails/closes early when told to).
class LocalRewardedAds final : public RewardedAds {
  public:
    // `post` runs a function on the main loop (MainThreadQueue::post).
    explicit LocalRewardedAds(std::function<void(std::function<void()>)> post);

    void load() override;
    bool isLoaded() const override { return loaded_; }
    bool show() override;

    // Test switches: the next loads fail; the next shows close without a reward.
    void setFailLoads(bool fail) { failLoads_ = fail; }
    void setSkipReward(bool skip) { skipReward_ = skip; }
    int shownCount() const { return shown_; }

  private:
    std::function<void(std::function<void()>)> post_;
    bool loaded_ = false;
    bool loading_ = false;
    bool failLoads_ = false;
    bool skipReward_ = false;
    int shown_ = 0;
};

}  // namespace catcorp
