#include "economy/rounding.h"

#include <cmath>

namespace catcorp {

double RoundHalfEven(double value) {
    if (!std::isfinite(value)) {
        return value;
    }
    double floor = std::floor(value);
    double diff = value - floor;
    double rounded;
    if (diff > 0.5) {
        rounded = floor + 1.0;
    } else if (diff < 0.5) {
        rounded = floor;
    } else {
        rounded = std::fmod(floor, 2.0) == 0.0 ? floor : floor + 1.0;
    }
    // Keep "-0" out of the texts built from the result.
    return rounded == 0.0 ? 0.0 : rounded;
}

}  // namespace catcorp
