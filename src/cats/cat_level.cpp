/*
 * Works out cats' pay, gauge conditions and level-up prices, and carries out level-ups for the cat
 * on show or for all ready cats. ClickCatNo ties the profile functions together: CatProfileOpen
 * sets it, CatLevelUp acts on it and CatProfileClose resets it. Cats are read from the roster as
 * copies, so a raise takes effect only once roster::Update writes the copy back, and CatDataSave
 * follows. Paying, raising and saving happen inside one SaveTogether scope; sound, ready count and
 * event come after it.
 */
#include "cats/cat_level.h"

#include <cmath>
#include <limits>
#include <optional>

#include "cats/roster.h"
#include "cats/tables/cat_kinds.h"
#include "core/game_manager.h"
#include "platform/log.h"
#include "shell/sound_effect_player.h"

namespace catcorp {
namespace {

constexpr const char* kLog = "cat level";

// One level up, paid for or not: the gauge gives up the condition and keeps its surplus.
void RaiseOne(CatData& cat) {
    // Read before the level goes up, since the condition depends on the level. A normal cat at
    // level 1 with gauge 12 gives up 10 and reaches level 2 with 2 left; taken after the raise,
    // the condition would be 11.
    const int condition = CatLevelUpConditionCount(cat.CatKind, cat.CatLevel);
    ++cat.CatLevel;
    cat.CatLevelGauge = std::max(0, cat.CatLevelGauge - condition);
}

}  // namespace

int CatPayCalculate(const GameManager& gm, const std::string& kind, int level) {
    if (kind == "normal") {
        return gm.NormalCatSalary + gm.NormalCatLevelUpMultiple * (level - 1);
    }
    if (kind == "rare") {
        return gm.RareCatSalary + gm.RareCatLevelUpMultiple * (level - 1);
    }
    if (kind == "premium") {
        return gm.PreCatSalary + gm.PreCatLevelUpMultiple * (level - 1);
    }
    return 0;
}

// Mind the order: level and kind stand the other way round than in CatPayCalculate.
int CatSalaryCalculate(const GameManager& gm, int level, const std::string& kind) {
    return CatPayCalculate(gm, kind, level);
}

void CatCoinCalculate(GameManager& gm, const std::string& kind, int level) {
    // Without this test an unknown kind would overwrite both pays with 0.
    if (CatKindOf(kind) == nullptr) {
        return;
    }
    gm.CurrentPay = CatPayCalculate(gm, kind, level);
    gm.NextPay = CatPayCalculate(gm, kind, level + 1);
}

// The divisions drop the remainder: a rare cat needs 10 at levels 1 and 2 and 11 from level 3, a
// premium cat 10 up to level 9 and 11 from level 10.
int CatLevelUpConditionCount(const std::string& kind, int level) {
    if (kind == "normal") {
        return level + 9;
    }
    if (kind == "rare") {
        return level / 3 + 10;
    }
    if (kind == "premium") {
        return level / 10 + 10;
    }
    return 0;
}

bool CatLevelUpReady(const std::string& kind, int level, int gauge) {
    const int condition = CatLevelUpConditionCount(kind, level);
    return condition > 0 && gauge >= condition;
}

int CatLevelUpPriceCalculate(const GameManager& gm, int /*count*/, const std::string& kind,
                             int level, int /*salary*/) {
    const CatKindInfo* info = CatKindOf(kind);
    // An unknown kind is priced with the entries at index 0. Missing entries fall back to step 1,
    // extra 0 and factor 1.0, and a step of 0 or less also becomes 1, which keeps the division
    // below valid.
    const std::size_t k = info != nullptr ? static_cast<std::size_t>(info->priceIndex) : 0;
    const int step = k < gm.upgrade1.size() && gm.upgrade1[k] > 0 ? gm.upgrade1[k] : 1;
    const int extra = k < gm.upgrade2.size() ? gm.upgrade2[k] : 0;
    const double factor = k < gm.upgrade3.size() ? gm.upgrade3[k] : 1.0;
    const int base = (level - 1) / step + extra;
    // With level 10, step 5, extra 1 and factor 1.0, base is 9 / 5 + 1 = 2 and the exponent 1, so
    // b is 2 x 10 x 100 = 2000 and the price 200000.
    const double b = std::pow(static_cast<double>(base), level * 0.1) * level * 100.0;
    // Nearest whole number, halves to the even neighbour (the default rounding mode).
    const double price = std::nearbyint(b) * 100.0 * factor;
    constexpr double kMax = std::numeric_limits<int>::max();
    // Written as a negated comparison so that NaN, which pow gives for a negative base with a
    // fractional exponent, ends here as well. Casting NaN or a number beyond int would be
    // undefined.
    if (!(price < kMax)) {
        return std::numeric_limits<int>::max();
    }
    // A base of 0 gives a price of 0, for example at level 1 with no extra.
    return price > 0 ? static_cast<int>(price) : 0;
}

bool CatProfileOpen(GameManager& gm, int index) {
    // The sign is tested before the cast, which would turn -1 into a huge index.
    const std::optional<CatData> cat =
        index >= 0 ? roster::At(gm, static_cast<std::size_t>(index)) : std::nullopt;
    if (!cat) {
        logError(kLog, "no cat at roster index " + std::to_string(index) + " to show");
        return false;
    }
    // The index, pays and price are set before the view is refreshed or opened, so that it finds
    // the new cat's values.
    gm.ClickCatNo = index;
    CatCoinCalculate(gm, cat->CatKind, cat->CatLevel);
    gm.CatLevelUpPrice = CatLevelUpPriceCalculate(gm, 0, cat->CatKind, cat->CatLevel, 0);
    if (gm.view().IsShown(kCatProfile)) {
        gm.view().Refresh(kCatProfile);
    } else {
        gm.view().Open(kCatProfile);
    }
    return true;
}

void CatProfileClose(GameManager& gm) {
    // -1 makes CatLevelUp find no cat, so a press after closing changes nothing.
    gm.ClickCatNo = -1;
}

bool CatLevelUp(GameManager& gm) {
    const int index = gm.ClickCatNo;
    std::optional<CatData> cat =
        index >= 0 ? roster::At(gm, static_cast<std::size_t>(index)) : std::nullopt;
    if (!cat) {
        logError(kLog, "level-up pressed with no cat on show");
        return false;
    }
    if (!CatLevelUpReady(cat->CatKind, cat->CatLevel, cat->CatLevelGauge)) {
        logWarning(kLog, "level-up pressed for a cat that is not ready");
        return false;
    }
    // Worked out again from the cat's present level, so the charge does not rest on the price
    // stored when the profile was opened.
    gm.CatLevelUpPrice = CatLevelUpPriceCalculate(gm, 0, cat->CatKind, cat->CatLevel, 0);
    {
        // The coins paid and the level they bought are journalled in one step.
        auto together = gm.SaveTogether();
        // Too few coins: UseCoin shows the shortage dialog and takes nothing.
        if (!gm.UseCoin(gm.CatLevelUpPrice)) {
            return false;
        }
        // cat is a copy: the raise reaches the roster through Update, which must therefore come
        // before the save.
        RaiseOne(*cat);
        roster::Update(gm, static_cast<std::size_t>(index), *cat);
        gm.CatDataSave();
    }
    gm.SoundEffectPlayer_->CatLevelUpSound();
    // Counted after the roster has changed, as this cat may no longer be ready.
    CheckCatLevelUpCount(gm);
    gm.events().emit(CatLevelUpEvent{index, cat->CatLevel, 1});

    CatLevelUpOpen(gm, cat->CatLevel, cat->CatKind, cat->CatNumber);
    // Shows the same index again, which works out pay and price for the new level.
    CatProfileOpen(gm, index);
    return true;
}

void CatLevelUpOpen(GameManager& gm, int /*level*/, const std::string& /*kind*/, int /*number*/) {
    // The dialog reads the cat on show (ClickCatNo) when it opens.
    gm.view().Open(kCatLevelUpModal);
}

// Goes through the roster twice: first to collect the ready cats and sum their prices, then, once
// the whole sum is paid, to raise them. A shortage therefore leaves each cat as it was.
AllLevelUpResult AllCatLevelUp(GameManager& gm) {
    AllLevelUpResult result;
    std::vector<std::size_t> ready;
    for (std::size_t i = 0; i < roster::Count(gm); ++i) {
        const std::optional<CatData> cat = roster::At(gm, i);
        if (cat && CatLevelUpReady(cat->CatKind, cat->CatLevel, cat->CatLevelGauge)) {
            ready.push_back(i);
            // Summed in double: prices from level 31 on are near the int limit each.
            result.price += CatLevelUpPriceCalculate(gm, 0, cat->CatKind, cat->CatLevel, 0);
        }
    }
    if (ready.empty()) {
        return result;
    }
    {
        auto together = gm.SaveTogether();
        if (!gm.UseCoin(result.price)) {
            result.shortOfCoins = true;
            // Nothing was paid, so the sum asked for is not reported as a price.
            result.price = 0;
            return result;
        }
        for (std::size_t i : ready) {
            result.levels += CatMoreLevelUp(gm, i);
        }
        gm.CatDataSave();
    }
    gm.SoundEffectPlayer_->CatLevelUpSound();
    result.cats = static_cast<int>(ready.size());
    CheckCatLevelUpCount(gm);
    // One event stands for the whole press: it carries the index and level of the first ready cat
    // and the number of cats raised. ready is not empty here, so front() is valid.
    gm.events().emit(
        CatLevelUpEvent{static_cast<int>(ready.front()), gm.CatLevel[ready.front()], result.cats});
    return result;
}

int CatMoreLevelUp(GameManager& gm, std::size_t index) {
    std::optional<CatData> cat = roster::At(gm, index);
    if (!cat) {
        return 0;
    }
    int levels = 0;
    // A normal cat at level 1 with gauge 25 pays 10, then 11, and stops at level 3 with 4 left, as
    // 12 are needed: two levels. For levels from 1 up the condition is at least 10, so the gauge
    // shrinks each time and the loop ends.
    while (CatLevelUpReady(cat->CatKind, cat->CatLevel, cat->CatLevelGauge)) {
        RaiseOne(*cat);
        ++levels;
    }
    roster::Update(gm, index, *cat);
    return levels;
}

// Counts the whole roster afresh instead of adjusting the old number, so it has to be called after
// the roster has been updated.
int CheckCatLevelUpCount(GameManager& gm) {
    int count = 0;
    for (const CatData& cat : gm.catData) {
        count += CatLevelUpReady(cat.CatKind, cat.CatLevel, cat.CatLevelGauge) ? 1 : 0;
    }
    gm.CatLevelupAvailableCount = count;
    return count;
}

}  // namespace catcorp
