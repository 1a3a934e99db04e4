#pragma once

// The dice every draw rolls. One generator is passed in (the engine's, seeded by --seed, or a
// test's), so that a draw replays exactly from its seed.

#include <random>
#include <span>
#include <string_view>
#include <vector>

namespace catcorp {

using GachaRandom = std::mt19937_64;

// A uniform whole number in [lo, hi); lo when the range is empty (never reads the generator
// then, so an empty pick cannot fail or loop).
int uniformInt(GachaRandom& rng, int lo, int hi);

// A uniform number in [lo, hi], both ends included: one of 2^32 + 1 evenly spaced points, so
// hi itself comes out once in about 4.3 billion rolls.
double uniformReal(GachaRandom& rng, double lo, double hi);

// The integer running totals the weighted pick walks: each weight added truncated towards
// zero, so a weight's fraction never counts for its own index.
std::vector<int> runningTotals(std::span<const float> weights);

// The weighted pick: r uniform in [0, float sum of weights]; the first index whose running
// total is above r, index 0 when none is (which is where the fractions of the sum fall).
int RandomIndexWithProbability(GachaRandom& rng, std::span<const float> weights);

// The exact chance of every index of RandomIndexWithProbability, from the same running totals.
std::vector<double> indexOdds(std::span<const float> weights);

// "new" when a uniform float in [0, 100] is at most new_rate, else "have".
std::string_view NewHaveRateGacha(GachaRandom& rng, float new_rate, float have_rate);

// A uniform number from 1 to count (1 when count is below 1).
int Choose(GachaRandom& rng, int count);

// A shuffled order of the slots 0..length-1: element i swapped with a uniform element.
std::vector<int> GetCardRandomInt(GachaRandom& rng, int length);

}  // namespace catcorp
