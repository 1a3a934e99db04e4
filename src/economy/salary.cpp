// The salary of seated cats: stacked (banked) when the seating changes and paid at the collect
// button, from the elapsed time on the game's time of record, capped at eight hours between
// collections, with the double-salary windows of store items on top.
#include <cmath>
#include <string>
#include <vector>

#include "cats/roster.h"
#include "core/game_manager.h"
#include "core/server_login.h"
#include "economy/collection.h"
#include "economy/rounding.h"
#include "platform/log.h"
#include "shell/sound_effect_player.h"

namespace catcorp {
namespace {

constexpr const char* kLog = "salary";

std::vector<std::string> Split(const std::string& text, char separator) {
    std::vector<std::string> parts;
    std::string::size_type start = 0;
    while (true) {
        auto at = text.find(separator, start);
        parts.push_back(
            text.substr(start, at == std::string::npos ? std::string::npos : at - start));
        if (at == std::string::npos) {
            return parts;
        }
        start = at + 1;
    }
}

// A whole number written in full, or nothing.
std::optional<long long> WholeNumber(const std::string& text) {
    try {
        std::size_t used = 0;
        long long value = std::stoll(text, &used);
        if (used == text.size()) {
            return value;
        }
    } catch (const std::exception&) {
    }
    return std::nullopt;
}

std::optional<double> Number(const std::string& text) {
    try {
        std::size_t used = 0;
        double value = std::stod(text, &used);
        if (used == text.size() && std::isfinite(value)) {
            return value;
        }
    } catch (const std::exception&) {
    }
    return std::nullopt;
}

}  // namespace

double ServerLogin::GetSalaryBase(const std::string& kind, int level, int floor) const {
    const double p = std::pow(10.0, floor);
    double f = 0.1 * level + 1;
    if (kind == "premium") {
        f = 0.4 * level + 3;
    } else if (kind == "rare") {
        f = 0.2 * level + 2;
    }
    return p + p * f / 100.0;
}

void ServerLogin::StackCoin(bool isCollecting) {
    const double now = RoundHalfEven(gm_.GetNow());
    bool anySeated = false;
    for (const CatData& cat : gm_.catData) {
        anySeated = anySeated || cat.CatIsLocate == "true";
    }
    // Banking with nobody at a desk earns nothing: the time base and the banked seconds stay,
    // so the time still counts for the cats seated later.
    if (!isCollecting && !anySeated) {
        return;
    }

    // Banked seconds, read as they are written.
    const auto c = static_cast<long long>(std::trunc(_stackTotalTime));
    long long d = 0;
    double e = 0;
    if (c <= static_cast<long long>(kStackCapSeconds) - 1) {
        const auto nowS = static_cast<long long>(std::trunc(now / 1000.0));
        const auto lastS = static_cast<long long>(std::trunc(_lastStackTime / 1000.0));
        // A device clock set back never takes salary away.
        const long long elapsed = std::max(0LL, nowS - lastS);
        const auto cap = static_cast<long long>(kStackCapSeconds);
        d = elapsed + c <= cap ? elapsed : cap - c;
        if (d != 0) {
            double sum = 0;
            for (const CatData& cat : gm_.catData) {
                if (cat.CatIsLocate != "true") {
                    continue;
                }
                const double b = GetSalaryBase(cat.CatKind, cat.CatLevel, cat.CatFloor);
                sum += b * static_cast<double>(d);
                sum += b * ItemWindowSeconds(cat.CatItem, lastS, nowS);
            }
            e = RoundHalfEven(sum);
        }
    }
    _stackedCoin += e;
    const long long t = d + c;
    if (isCollecting) {
        gm_.CoinAmount += _stackedCoin;
        gm_.StackCoinAmount = _stackedCoin;
        gm_.StackCoinTotalSecond = static_cast<double>(t);
        _lastCollectTime = now;
        _lastStackTime = now;
        _stackedCoin = 0;
        _stackTotalTime = 0;
    } else {
        // Every second is paid once, at the seating in force while it passed.
        _lastCollectTime = now;
        _lastStackTime = now;
        _stackTotalTime = static_cast<double>(t);
    }
    // Paid and saved in one step: a quit right after cannot pay the same hours again.
    gm_.SetUserData();
    if (isCollecting) {
        // The top bar shows the new balance when the settlement dialog closes.
        gm_.ShowCalculateModal(false);
    }
}

double ServerLogin::ItemWindowSeconds(const std::string& catItem, long long lastS,
                                      long long nowS) const {
    if (catItem.empty()) {
        return 0;
    }
    const std::vector<std::string> parts = Split(catItem, '-');
    auto start = parts.size() == 3 ? Number(parts[0]) : std::nullopt;
    auto count = parts.size() == 3 ? WholeNumber(parts[2]) : std::nullopt;
    auto seconds = parts.size() == 3 ? ItemTimes.find(parts[1]) : ItemTimes.end();
    if (!start || !count || *count <= 0 || seconds == ItemTimes.end()) {
        logWarning(kLog, "a cat's item \"" + catItem + "\" is not readable; no extra salary");
        return 0;
    }
    const auto startS = static_cast<long long>(std::trunc(*start / 1000.0));
    const long long lo = std::max(startS, lastS);
    const long long hi = std::min(startS + static_cast<long long>(seconds->second) * *count, nowS);
    return lo < hi ? static_cast<double>(hi - lo) : 0;
}

void ServerLogin::StartCollectCoin() {
    StackCoin(true);
    CollectCoin();
}

void ServerLogin::UseItem(const std::string& use_item_string) {
    UseItemFromServer(use_item_string);
}

void ServerLogin::UseItemFromServer(const std::string& inputValue) {
    const std::vector<std::string> parts = Split(inputValue, '-');
    auto number = parts.size() == 4 ? WholeNumber(parts[1]) : std::nullopt;
    auto count = parts.size() == 4 ? WholeNumber(parts[3]) : std::nullopt;
    if (!number || !count || *count <= 0 || ItemTimes.count(parts[2]) == 0) {
        logError(kLog, "item use \"" + inputValue + "\" is not readable; nothing applied");
        return;
    }
    const std::string& kind = parts[0];
    const std::string& item = parts[2];
    const int itemNo = std::stoi(item);
    bool usable = false;
    for (const ItemData& owned : gm_.itemData) {
        usable = usable || (owned.No == itemNo && owned.Cnt >= 0);
    }
    if (!usable) {
        logError(kLog, "item " + item + " is not among the owned items; nothing applied");
        return;
    }
    const bool doubler = item == "4" || item == "5" || item == "6";
    bool applied = false;
    double coins = 0;
    for (std::size_t i = 0; i < gm_.catData.size(); ++i) {
        CatData cat = gm_.catData[i];
        if (cat.CatKind != kind || cat.CatNumber != *number) {
            continue;
        }
        applied = true;
        if (doubler) {
            // A later item replaces an earlier one.
            cat.CatItem = std::to_string(static_cast<long long>(RoundHalfEven(gm_.GetNow()))) +
                          "-" + item + "-" + std::to_string(*count);
            roster::Update(gm_, i, cat);
        } else {
            coins += RoundHalfEven(GetSalaryBase(cat.CatKind, cat.CatLevel, cat.CatFloor) *
                                   ItemTimes.at(item) * static_cast<double>(*count));
        }
    }
    if (!applied) {
        logWarning(kLog,
                   "item use for " + kind + "-" + parts[1] + ": no such cat; nothing applied");
        return;
    }
    if (!doubler) {
        gm_.StackCoinAmount = coins;
        gm_.CoinAmount += coins;
    }
    // The coins, the items and the roster saved together with the change, in one step.
    {
        auto together = gm_.SaveTogether();
        gm_.ItemDataSave();
        gm_.CatDataSave();
    }
    if (!doubler) {
        gm_.SoundEffectPlayer_->CashSound();
        gm_.ShowCalculateModal(true);
    }
}

}  // namespace catcorp
