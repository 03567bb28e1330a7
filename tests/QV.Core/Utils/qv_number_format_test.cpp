/*
 * Checks the text made from floats and from seconds of the day, one table of inputs and exact
 * strings per formatter. Each failure prints the input, since the texts alone may not identify the
 * row.
 */
#include "QV.Core/Utils/qv_number_format.h"

#include <gtest/gtest.h>

#include <limits>

namespace QV::Core {
namespace {

TEST(NumberFormat, FixedOneDecimalRoundsMidpointsAwayFromZero) {
    // 0.25 is exact in binary, so it is a true midpoint and must give 0.3, where rounding to even
    // would give 0.2. A value that rounds to zero loses its sign, so -0.04 prints as 0.0.
    const struct {
        float value;
        const char* text;
    } cases[] = {
        {0.0f, "0.0"},     {57.3f, "57.3"},   {57.25f, "57.3"},  {0.25f, "0.3"},    {0.75f, "0.8"},
        {-0.25f, "-0.3"},  {2.45f, "2.5"},    {0.05f, "0.1"},    {-0.04f, "0.0"},   {-0.0f, "0.0"},
        {9.96f, "10.0"},   {1234567.0f, "1234567.0"},           {-2.0f, "-2.0"},   {3e9f, "3000000000.0"},
        {std::numeric_limits<float>::quiet_NaN(), "NaN"},        {-std::numeric_limits<float>::infinity(), "-Infinity"},
    };
    for (const auto& c : cases) EXPECT_EQ(FormatFixed1(c.value), c.text) << c.value;
}

TEST(NumberFormat, GeneralIsTheShortestRoundTrip) {
    const struct {
        float value;
        const char* text;
    } cases[] = {
        {57.3f, "57.3"}, {12.0f, "12"}, {0.1f, "0.1"}, {-0.0f, "0"}, {1e20f, "1e+20"}, {123.456f, "123.456"},
        {std::numeric_limits<float>::infinity(), "Infinity"},
    };
    for (const auto& c : cases) EXPECT_EQ(FormatGeneral(c.value), c.text) << c.value;
}

TEST(NumberFormat, TimeOfDayDropsWholeDaysAndClampsBadTimes) {
    // Hours wrap at a day: 86461 seconds leave 61, or 00:01:01. Fractions are cut, so 3725.9
    // counts as 3600 + 120 + 5.
    const struct {
        double seconds;
        const char* text;
    } cases[] = {
        {0.0, "00:00:00"},      {3725.9, "01:02:05"}, {86399.0, "23:59:59"}, {86400.0 + 61.0, "00:01:01"},
        {-5.0, "00:00:00"},     {std::numeric_limits<double>::quiet_NaN(), "00:00:00"},
    };
    for (const auto& c : cases) EXPECT_EQ(FormatTimeOfDay(c.seconds), c.text) << c.seconds;
}

}  // namespace
}  // namespace QV::Core
