#pragma once

// What a stored member of a record may hold, for the "range" column of the record tables
// (account_record.h, cat_record.h). A member that is present but does not read as its stored
// type, or lies outside its range, is damage like a document that does not parse: the road
// stops at the failure panel and the stored copy is kept.

#include <limits>

namespace catcorp::record {

struct Range {
    enum class Kind {
        Number,  // a number, or a text holding one; finite and within [low, high]
        Flag,    // "true"/"false" in any capitalisation, or a JSON boolean
        Text,    // a text (a number or boolean is taken as its text)
    };
    Kind kind = Kind::Number;
    double low = std::numeric_limits<double>::lowest();
    double high = std::numeric_limits<double>::max();
};

// Any finite number (for a whole member: anything an int holds).
inline constexpr Range Any{};
inline constexpr Range Flag{Range::Kind::Flag};
inline constexpr Range Text{Range::Kind::Text};
inline constexpr Range NotNegative{Range::Kind::Number, 0};
// Counts the game keeps in an int: diamonds, tickets.
inline constexpr Range Count{Range::Kind::Number, 0, 2147483647.0};
constexpr Range Between(double low, double high) {
    return {Range::Kind::Number, low, high};
}
constexpr Range AtLeast(double low) {
    return {Range::Kind::Number, low};
}

}  // namespace catcorp::record
