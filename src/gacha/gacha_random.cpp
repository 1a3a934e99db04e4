/*
 * Turns a passed-in generator into ranges, weighted picks and shuffles. The other rolls go through
 * uniformInt or uniformReal, which return the lower bound without reading the generator when the
 * range is empty, so adding or dropping a roll shifts every later result of the same seed.
 */
#include "gacha/gacha_random.h"

#include <cmath>
#include <cstdint>
#include <limits>
#include <numeric>
#include <utility>

namespace catcorp {

int uniformInt(GachaRandom& rng, int lo, int hi) {
    if (hi <= lo) {
        return lo;
    }
    // The distribution includes both its ends, hence hi - 1.
    return std::uniform_int_distribution<int>(lo, hi - 1)(rng);
}

double uniformReal(GachaRandom& rng, double lo, double hi) {
    if (!(hi > lo)) {
        return lo;
    }
    constexpr std::uint64_t kSteps = std::uint64_t{1} << 32;
    const std::uint64_t k = std::uniform_int_distribution<std::uint64_t>(0, kSteps)(rng);
    // The last step returns hi itself, so rounding cannot miss it.
    return k == kSteps ? hi : lo + (hi - lo) * (static_cast<double>(k) / kSteps);
}

std::vector<int> runningTotals(std::span<const float> weights) {
    std::vector<int> totals;
    totals.reserve(weights.size());
    int total = 0;
    for (float w : weights) {
        total += static_cast<int>(w);
        totals.push_back(total);
    }
    return totals;
}

namespace {
float sumOf(std::span<const float> weights) {
    float sum = 0.0F;
    for (float w : weights) {
        sum += w;
    }
    return sum;
}
}  // namespace

int RandomIndexWithProbability(GachaRandom& rng, std::span<const float> weights) {
    const double r = uniformReal(rng, 0.0, sumOf(weights));
    int total = 0;
    for (std::size_t i = 0; i < weights.size(); ++i) {
        total += static_cast<int>(weights[i]);
        // Strictly above, so a leading zero weight is passed over even when r is 0.
        if (total > r) {
            return static_cast<int>(i);
        }
    }
    return 0;
}

// With weights 0.5 and 99.5 the totals are 0 and 99 and the sum is 100: index 1 gets 0.99, and
// index 0 gets the 0.01 left past the last total.
std::vector<double> indexOdds(std::span<const float> weights) {
    // r is taken as spread evenly over [0, sum]; its one point exactly at the sum (which falls
    // to index 0) weighs 1 / (2^32 + 1), far below any published figure.
    std::vector<double> odds(weights.size(), 0.0);
    const double sum = sumOf(weights);
    if (weights.empty() || !(sum > 0.0)) {
        if (!weights.empty()) {
            odds[0] = 1.0;  // r is 0 and no total is above it
        }
        return odds;
    }
    const std::vector<int> totals = runningTotals(weights);
    // r in [previous total, total) picks index i; what lies past the last total picks 0.
    double below = 0.0;
    for (std::size_t i = 0; i < totals.size(); ++i) {
        // Clamped so that no index gets a negative share when a negative weight lowers the total.
        const double top = std::min<double>(std::max<double>(totals[i], below), sum);
        odds[i] += (top - below) / sum;
        below = top;
    }
    odds[0] += (sum - below) / sum;
    return odds;
}

std::string_view NewHaveRateGacha(GachaRandom& rng, float new_rate, float /*have_rate*/) {
    // At a new_rate of 100 the answer is always "new".
    return uniformReal(rng, 0.0, 100.0) <= new_rate ? "new" : "have";
}

int Choose(GachaRandom& rng, int count) {
    return uniformInt(rng, 1, count + 1);
}

std::vector<int> GetCardRandomInt(GachaRandom& rng, int length) {
    // A negative length gives an empty order.
    std::vector<int> order(static_cast<std::size_t>(std::max(length, 0)));
    std::iota(order.begin(), order.end(), 0);
    for (std::size_t i = 0; i < order.size(); ++i) {
        std::swap(order[i], order[static_cast<std::size_t>(uniformInt(rng, 0, length))]);
    }
    return order;
}

}  // namespace catcorp
