#pragma once

// The hidden developer panel of developer builds: edits the tuning constants and moves the
// company's clocks for testing on a device.
#ifdef CATCORP_DEVELOPER

#include <map>
#include <string>
#include <vector>

namespace catcorp {

class GameManager;
class ServerLogin;

class DebugSetting {
  public:
    DebugSetting(GameManager& game, ServerLogin& login) : gm_(game), login_(login) {}

    // The panel's text fields by constant name ("NormalCatSalary", ...). Closing the panel
    // parses every non-empty field as an integer into its constant; a field that is not a
    // number leaves its constant alone. Returns the names that were not applied.
    std::vector<std::string> Close(const std::map<std::string, std::string>& fields);

    // Salary time: one more hour back per press (at most 8 hours before now), or straight to
    // 8 hours before now; the collect button is ready at once and the running construction is
    // shortened by the same time (completed when less is left).
    void OneHour();
    void EightHours();
    void TwentyFourHours();
    // Finishes the running construction at once.
    void Complete();
    // Today's quests and advert counters start again.
    void Reset();

  private:
    void Shift(double hours, bool stepwise);

    GameManager& gm_;
    ServerLogin& login_;
};

}  // namespace catcorp

#endif
