/*
 * Applies the developer panel's actions to the running game, in developer builds only. Edited
 * constants go straight into GameManager's fields, while the time shifts move the login
 * component's salary base and shorten the construction held by GameManager. Of these actions, the
 * daily reset is the one that writes preferences.
 */
#include "core/debug_setting.h"

#ifdef CATCORP_DEVELOPER

#include <algorithm>
#include <charconv>
#include <functional>
#include <vector>

#include "core/game_manager.h"
#include "core/server_login.h"
#include "platform/log.h"

namespace catcorp {
namespace {

constexpr double kHourMs = 3600.0 * 1000.0;

}  // namespace

std::vector<std::string> DebugSetting::Close(const std::map<std::string, std::string>& fields) {
    std::map<std::string, std::function<void(int)>> constants = {
        {"NormalCatSalary", [this](int v) { gm_.NormalCatSalary = v; }},
        {"NormalCatLevelUpMultiple", [this](int v) { gm_.NormalCatLevelUpMultiple = v; }},
        {"RareCatSalary", [this](int v) { gm_.RareCatSalary = v; }},
        {"RareCatLevelUpMultiple", [this](int v) { gm_.RareCatLevelUpMultiple = v; }},
        {"PreCatSalary", [this](int v) { gm_.PreCatSalary = v; }},
        {"PreCatLevelUpMultiple", [this](int v) { gm_.PreCatLevelUpMultiple = v; }},
        {"CompanyLevelUpMoney", [this](int v) { gm_.CompanyLevelUpMoney = v; }},
        {"CompanyLevelUpMultiple", [this](int v) { gm_.CompanyLevelUpMultiple = v; }},
        {"FirstClassMoney", [this](int v) { gm_.FirstClassMoney = v; }},
        {"BusinessClassMoney", [this](int v) { gm_.BusinessClassMoney = v; }},
        {"NormalClassMoney", [this](int v) { gm_.NormalClassMoney = v; }},
    };
    std::vector<std::string> refused;
    for (const auto& [name, text] : fields) {
        if (text.empty()) {
            continue;
        }
        auto it = constants.find(name);
        int value = 0;
        auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
        // The whole text must be one int: "12x" stops early, "+5" does not parse and 99999999999
        // overflows, so each is logged and refused. An unknown name is refused the same way.
        if (it == constants.end() || ec != std::errc{} || end != text.data() + text.size()) {
            logWarning("debug", "developer field " + name + " = \"" + text + "\" not applied");
            refused.push_back(name);
            continue;
        }
        it->second(value);
    }
    return refused;
}

void DebugSetting::Shift(double hours, bool stepwise) {
    if (gm_.services().clock == nullptr) {
        return;
    }
    double now = gm_.GetNow();
    double earliest = now - 8 * kHourMs;
    // Stepping starts from the present base, or from now if that base lies in the future, and the
    // next line holds the result at eight hours back. With the base 7.5 hours ago, one press gives
    // 8.5, which is cut to 8.
    double base = stepwise ? std::min(login_._lastStackTime, now) - hours * kHourMs : earliest;
    login_._lastStackTime = std::max(base, earliest);
    // The collect button is ready at once.
    gm_.CoinTimer = 0;
    gm_.CollectRemainingTime = 0;
    if (gm_.isConstrunction) {
        double seconds = hours * 3600.0;
        // One hour is 3600 seconds: with 3000 left the construction is flagged complete, with 5000
        // left the timer drops by 3600.
        if (gm_.ReaminFloorSeconds <= seconds) {
            gm_.isImmediateComplate = true;
        } else {
            gm_.FloorTimer -= static_cast<float>(seconds);
        }
    }
}

void DebugSetting::OneHour() {
    Shift(1, true);
}
void DebugSetting::EightHours() {
    Shift(8, false);
}
// The salary base lands where EightHours puts it; the construction alone gets the full 24 hours.
void DebugSetting::TwentyFourHours() {
    Shift(24, false);
}

void DebugSetting::Complete() {
    if (gm_.isConstrunction) {
        gm_.isImmediateComplate = true;
    }
}

void DebugSetting::Reset() {
    gm_.DailyQuestReset();
    gm_.DailyAdsReset();
}

}  // namespace catcorp

#endif
