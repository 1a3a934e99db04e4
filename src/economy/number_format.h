#pragma once

#include <map>
#include <string>

namespace catcorp {

// How the device writes numbers: its decimal separator and its digit-grouping separator.
struct NumberCulture {
    std::string decimalSeparator = ".";
    std::string groupSeparator = ",";
};

// The short suffixes of large amounts: K, M, B, T, then aa..az, one step per factor of 1000.
class AbbrevationUtility {
  public:
    // Threshold -> suffix, sorted by threshold; 30 entries from 1e3 ("K") to 1e90 ("az").
    static const std::map<double, std::string>& abbrevations();

    static std::string AbbreviateNumber(double number, const NumberCulture& culture = {});
    static double AbsoluteValueOf(double number);
};

// Every amount shown to the player goes through here: up to 100 in full with digit grouping,
// above that abbreviated; past "az" (1e93 and more) in scientific notation ("1.23e93"). A
// negative amount is written in full down to -9,999,999 and abbreviated below, so that nothing
// is wider than ten characters.
std::string NumberFormat(double cash, const NumberCulture& culture = {});

// A whole number with digit grouping ("#,0"): the fraction is rounded away, halves to even.
std::string FormatGroupedWhole(double value, const NumberCulture& culture = {});

// At most three decimals, trailing zeros dropped ("0.###"), halves to even on the written digits.
std::string FormatUpToThreeDecimals(double value, const NumberCulture& culture = {});

}  // namespace catcorp
