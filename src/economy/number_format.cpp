#include "economy/number_format.h"

#include <array>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <system_error>

#include "economy/rounding.h"

namespace catcorp {
namespace {

constexpr std::array<const char*, 30> kSuffixes = {
    "K",  "M",  "B",  "T",  "aa", "ab", "ac", "ad", "ae", "af", "ag", "ah", "ai", "aj", "ak",
    "al", "am", "an", "ao", "ap", "aq", "ar", "as", "at", "au", "av", "aw", "ax", "ay", "az"};

std::string NonFiniteText(double value) {
    if (std::isnan(value)) {
        return "NaN";
    }
    return value < 0 ? "-\u221E" : "\u221E";
}

// Shortest decimal text that reads back as the same double, never in exponent form.
std::string ShortestFixed(double value) {
    std::array<char, 512> buffer{};
    auto [end, ec] = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value,
                                   std::chars_format::fixed);
    if (ec != std::errc{}) {
        return "0";
    }
    return std::string(buffer.data(), end);
}

// The exact decimal digits of a whole double.
std::string WholeDigits(double whole) {
    std::array<char, 512> buffer{};
    auto [end, ec] = std::to_chars(buffer.data(), buffer.data() + buffer.size(), whole,
                                   std::chars_format::fixed, 0);
    if (ec != std::errc{}) {
        return "0";
    }
    return std::string(buffer.data(), end);
}

// Adds one unit in the last place of a string of decimal digits; returns true on overflow.
bool IncrementDigits(std::string& digits) {
    for (auto it = digits.rbegin(); it != digits.rend(); ++it) {
        if (*it == '9') {
            *it = '0';
        } else {
            ++*it;
            return false;
        }
    }
    return true;
}

std::string GroupDigits(const std::string& digits, const std::string& separator) {
    std::string out;
    std::size_t count = digits.size();
    for (std::size_t i = 0; i < count; ++i) {
        if (i > 0 && (count - i) % 3 == 0) {
            out += separator;
        }
        out += digits[i];
    }
    return out;
}

// Past the last suffix: three significant digits and the power of ten ("1.23e93"), never
// wider than the widest suffixed amount.
std::string Scientific(double value, const NumberCulture& culture) {
    std::array<char, 32> buffer{};
    std::snprintf(buffer.data(), buffer.size(), "%.2e", std::fabs(value));
    std::string text(buffer.data());
    const std::size_t e = text.find('e');
    std::string mantissa = text.substr(0, e);
    std::string exponent = text.substr(e + 1);
    while (mantissa.back() == '0') {
        mantissa.pop_back();
    }
    if (mantissa.back() == '.') {
        mantissa.pop_back();
    }
    if (const std::size_t dot = mantissa.find('.'); dot != std::string::npos) {
        mantissa.replace(dot, 1, culture.decimalSeparator);
    }
    if (!exponent.empty() && exponent.front() == '+') {
        exponent.erase(0, 1);
    }
    return (value < 0 ? "-" : "") + mantissa + "e" + exponent;
}

// Beyond this a negative amount is abbreviated like a positive one: written in full it would
// not fit its field.
constexpr double kLongestFullNegative = -1e7;

}  // namespace

const std::map<double, std::string>& AbbrevationUtility::abbrevations() {
    static const std::map<double, std::string> table = [] {
        std::map<double, std::string> t;
        for (std::size_t i = 0; i < kSuffixes.size(); ++i) {
            // Built from the exact decimal literal so every threshold is the nearest double
            // to its power of ten.
            t.emplace(std::stod("1e" + std::to_string(3 * (i + 1))), kSuffixes[i]);
        }
        return t;
    }();
    return table;
}

double AbbrevationUtility::AbsoluteValueOf(double number) {
    double magnitude = std::fabs(number);
    return magnitude < 1000 ? RoundHalfEven(magnitude) : magnitude;
}

std::string AbbrevationUtility::AbbreviateNumber(double number, const NumberCulture& culture) {
    if (number < 1000) {
        number = RoundHalfEven(number);
    }
    // The threshold is chosen on the value itself, before the quotient is rounded: 999999.9
    // stays in the thousands and is written 1000K.
    double magnitude = AbsoluteValueOf(number);
    const auto& table = abbrevations();
    if (std::isfinite(magnitude) && magnitude >= 1000 * table.rbegin()->first) {
        return Scientific(number, culture);
    }
    for (auto it = table.rbegin(); it != table.rend(); ++it) {
        if (it->first <= magnitude) {
            return FormatUpToThreeDecimals(number / it->first, culture) + it->second;
        }
    }
    if (!std::isfinite(number)) {
        return NonFiniteText(number);
    }
    return ShortestFixed(number);
}

std::string NumberFormat(double cash, const NumberCulture& culture) {
    if (cash > 100) {
        return AbbrevationUtility::AbbreviateNumber(cash, culture);
    }
    if (cash <= kLongestFullNegative && std::isfinite(cash)) {
        return "-" + AbbrevationUtility::AbbreviateNumber(-cash, culture);
    }
    return FormatGroupedWhole(cash, culture);
}

std::string FormatGroupedWhole(double value, const NumberCulture& culture) {
    if (!std::isfinite(value)) {
        return NonFiniteText(value);
    }
    double whole = RoundHalfEven(value);
    std::string digits = WholeDigits(std::fabs(whole));
    std::string grouped = GroupDigits(digits, culture.groupSeparator);
    return whole < 0 ? "-" + grouped : grouped;
}

std::string FormatUpToThreeDecimals(double value, const NumberCulture& culture) {
    if (!std::isfinite(value)) {
        return NonFiniteText(value);
    }
    std::string text = ShortestFixed(std::fabs(value));
    std::size_t dot = text.find('.');
    std::string integer = dot == std::string::npos ? text : text.substr(0, dot);
    std::string fraction = dot == std::string::npos ? std::string() : text.substr(dot + 1);

    if (fraction.size() > 3) {
        std::string kept = fraction.substr(0, 3);
        std::string rest = fraction.substr(3);
        bool roundUp;
        if (rest[0] > '5') {
            roundUp = true;
        } else if (rest[0] < '5') {
            roundUp = false;
        } else if (rest.find_first_not_of('0', 1) != std::string::npos) {
            roundUp = true;
        } else {
            // Exactly half: to the even digit.
            char last = kept[2];
            roundUp = (last - '0') % 2 == 1;
        }
        fraction = kept;
        if (roundUp) {
            std::string all = integer + fraction;
            if (IncrementDigits(all)) {
                all.insert(all.begin(), '1');
            }
            integer = all.substr(0, all.size() - 3);
            fraction = all.substr(all.size() - 3);
        }
    }
    while (!fraction.empty() && fraction.back() == '0') {
        fraction.pop_back();
    }
    std::string out = integer;
    if (!fraction.empty()) {
        out += culture.decimalSeparator + fraction;
    }
    bool isZero = out.find_first_not_of("0") == std::string::npos;
    return value < 0 && !isZero ? "-" + out : out;
}

}  // namespace catcorp
