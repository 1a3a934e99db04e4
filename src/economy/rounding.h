#pragma once

namespace catcorp {

// Amounts and millisecond stamps are rounded to the nearest whole number, halves to even,
// whatever the floating-point environment's rounding mode happens to be.
double RoundHalfEven(double value);

}  // namespace catcorp
