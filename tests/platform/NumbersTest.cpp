/*
 * Checks how numbers are written as text, and how text and extreme values are turned into numbers.
 */
#include "platform/Numbers.h"

TEST(Numbers, AreWrittenInFullAndWithoutNoise)
{
    const std::pair<double, const char*> cases[] = {
        {1234567.5, "1234567.5"}, {1000000, "1000000"}, {-0.0, "0"}, {0.00000001, "0.00000001"},
        {5e9, "5000000000"},      {-2.5, "-2.5"},       {0.1, "0.1"}};
    for (const auto& [value, text] : cases)
        EXPECT_EQ(numberText(value), text);
}

TEST(Numbers, UnreadableValuesNeverBecomeWildIntegers)
{
    for (const char* text : {"12x", "inf", "nan", "1,000"})
        EXPECT_TRUE(std::isnan(toNumber(text))) << text;
    EXPECT_EQ(toNumber(" +110 "), 110);
    EXPECT_EQ(toInteger(NOT_A_NUMBER), 0);
    // The fraction is cut towards zero, and the result needs more than 32 bits.
    EXPECT_EQ(toInteger(-5e9 - 0.9), -5'000'000'000);
    EXPECT_GT(toInteger(1e300), 0);
}
