#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace catcorp {

struct LocalNotification {
    int id = 0;
    std::string channel;
    std::string title;
    std::string body;
    std::int64_t fireAtUtcMs = 0;
};

// Notifications the system shows at a time even when the game is closed.
class LocalNotifications {
  public:
    virtual ~LocalNotifications() = default;

    virtual void registerChannel(const std::string& id, const std::string& name,
                                 const std::string& description) = 0;
    // Replaces a pending notification with the same id.
    virtual void schedule(const LocalNotification& notification) = 0;
    virtual void cancel(int id) = 0;
    virtual void cancelAll() = 0;
};

// Keeps what was scheduled in memory (desktop, tests): nothing is shown.
class RecordedNotifications final : public LocalNotifications {
  public:
    void registerChannel(const std::string& id, const std::string& name,
                         const std::string& description) override;
    void schedule(const LocalNotification& notification) override;
    void cancel(int id) override;
    void cancelAll() override { pending_.clear(); }

    const std::vector<LocalNotification>& pending() const { return pending_; }
    const std::vector<std::string>& channels() const { return channels_; }

  private:
    std::vector<LocalNotification> pending_;
    std::vector<std::string> channels_;
};

}  // namespace catcorp
