#include "economy/number_format.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "economy/rounding.h"
#include "economy/time_format.h"

namespace catcorp {
namespace {

struct AmountCase {
    double amount;
    const char* text;
};

TEST(NumberFormatTest, WritesAmountsAsPlayersSeeThem) {
    const AmountCase cases[] = {
        {0, "0"},
        {57, "57"},
        {100, "100"},    // still the grouped branch
        {100.4, "100"},  // abbreviation branch, rounded below 1000
        {150.5, "150"},  // half to even
        {151.5, "152"},  // half to even, upwards
        {999.4, "999"},
        {999.5, "1K"},  // rounded to 1000 before the table is searched
        {1000, "1K"},
        {1234, "1.234K"},
        {1500, "1.5K"},
        {999999, "999.999K"},
        {999999.9, "1000K"},  // threshold chosen before the quotient is rounded
        {1000000, "1M"},
        {1234567, "1.235M"},
        {2.5e9, "2.5B"},
        {7e12, "7T"},
        {2.5e15, "2.5aa"},
        {1e18, "1ab"},
        {3.25e87, "3.25ay"},
        {1e90, "1az"},
        {999.9e90, "999.9az"},
        {1e93, "1e93"},  // past the last suffix: scientific notation
        {1.5e95, "1.5e95"},
        {1.234e93, "1.23e93"},
        {9.996e100, "1e101"},
        {1e308, "1e308"},
        {2.5, "2"},  // whole-number branch rounds halves to even too
        {3.5, "4"},
        {-0.4, "0"},  // never "-0"
        {-57, "-57"},
        {-1500, "-1,500"},  // negatives are written in full with grouping
        {-1234567.5, "-1,234,568"},
        {-9999999, "-9,999,999"},
        {-12345678, "-12.346M"},  // a longer negative is abbreviated to fit its field
        {-1e308, "-1e308"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(NumberFormat(c.amount), c.text) << "amount " << c.amount;
    }
}

TEST(NumberFormatTest, AbbreviationThresholdsAndSuffixes) {
    const auto& table = AbbrevationUtility::abbrevations();
    ASSERT_EQ(table.size(), 30u);
    EXPECT_EQ(table.begin()->first, 1e3);
    EXPECT_EQ(table.begin()->second, "K");
    EXPECT_EQ(table.rbegin()->first, 1e90);
    EXPECT_EQ(table.rbegin()->second, "az");
    // Each threshold is written exactly one unit of its suffix.
    for (const auto& [threshold, suffix] : table) {
        EXPECT_EQ(AbbrevationUtility::AbbreviateNumber(threshold), "1" + suffix);
    }
}

TEST(NumberFormatTest, AbbreviateNumberOnItsOwn) {
    const AmountCase cases[] = {
        {-1500, "-1.5K"},  // called directly, the magnitude picks the suffix
        {-999.5, "-1K"},      {-12.5, "-12"},
        {0.5, "0"},           {1.0005e6, "1M"},  // 1.0005 written "1.0005" rounds half to even
        {1.0015e6, "1.002M"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(AbbrevationUtility::AbbreviateNumber(c.amount), c.text) << c.amount;
    }
}

TEST(NumberFormatTest, AbsoluteValueRoundsOnlySmallMagnitudes) {
    EXPECT_EQ(AbbrevationUtility::AbsoluteValueOf(-2.5), 2);
    EXPECT_EQ(AbbrevationUtility::AbsoluteValueOf(999.5), 1000);
    EXPECT_EQ(AbbrevationUtility::AbsoluteValueOf(-1000.5), 1000.5);
}

TEST(NumberFormatTest, FollowsTheDeviceCulture) {
    NumberCulture comma{",", "."};
    EXPECT_EQ(NumberFormat(1234, comma), "1,234K");
    EXPECT_EQ(NumberFormat(-1234567, comma), "-1.234.567");
    EXPECT_EQ(NumberFormat(2.5e200, comma), "2,5e200");
}

// Whatever the amount, what is shown fits the counters' fields: at most ten characters.
TEST(NumberFormatTest, NothingShownIsWiderThanTenCharacters) {
    std::size_t widest = 0;
    for (double magnitude = 1; magnitude < 1.7e308; magnitude *= 7.3) {
        for (double amount :
             {magnitude, -magnitude, magnitude * 0.9999999, -magnitude * 0.9999999}) {
            const std::string text = NumberFormat(amount);
            widest = std::max(widest, text.size());
            EXPECT_LE(text.size(), 10u) << amount << " -> " << text;
        }
    }
    EXPECT_EQ(widest, 10u);  // "-9,999,999", "-999.999az": the field is sized for these
}

TEST(NumberFormatTest, NonFiniteAmountsDoNotCrash) {
    EXPECT_EQ(NumberFormat(std::nan("")), "NaN");
    EXPECT_FALSE(NumberFormat(INFINITY).empty());
}

TEST(RoundingTest, HalvesGoToEven) {
    const struct {
        double in, out;
    } cases[] = {{0.5, 0},    {1.5, 2},    {2.5, 2},
                 {-0.5, 0},   {-1.5, -2},  {-2.5, -2},
                 {2.4999, 2}, {2.5001, 3}, {1712345678901.5, 1712345678902}};
    for (const auto& c : cases) {
        EXPECT_EQ(RoundHalfEven(c.in), c.out) << c.in;
    }
    EXPECT_FALSE(std::signbit(RoundHalfEven(-0.2)));
}

TEST(TimeFormatTest, CoreScreenTimes) {
    EXPECT_EQ(FormatSettlementTime(0), "00:00:00");
    EXPECT_EQ(FormatSettlementTime(3 * 3600 + 25 * 60 + 7), "03:25:07");
    EXPECT_EQ(FormatSettlementTime(28800), "08:00:00");
    EXPECT_EQ(FormatSettlementTime(90061), "01:01:01");  // days are not part of the text
    EXPECT_EQ(FormatConstructionCountdown(90061), "25:01:01");
    EXPECT_EQ(FormatConstructionCountdown(130000), "36:06:40");
    EXPECT_EQ(FormatConstructionCountdown(360000), "100:00:00");
    EXPECT_EQ(FormatConstructionCountdown(59.9996), "00:01:00");  // to the millisecond
    EXPECT_EQ(FormatConstructionCountdown(-5), "00:00:00");
    EXPECT_EQ(FormatCollectCooldown(60), "01:00");
    EXPECT_EQ(FormatCollectCooldown(59.5), "00:59");
    EXPECT_EQ(FormatCollectCooldown(3), "00:03");
    EXPECT_EQ(FormatClockTime(0, 0, 0), "00:00:00");
    EXPECT_EQ(FormatClockTime(23, 5, 9), "23:05:09");
    EXPECT_EQ(FormatLoadingPercent(50), "50%");
    EXPECT_EQ(FormatLoadingPercent(75), "75%");
    EXPECT_EQ(FormatLoadingPercent(62.5f), "62.5%");
}

}  // namespace
}  // namespace catcorp
