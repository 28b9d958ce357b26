/*
 * Checks the helpers that take integers and booleans out of JSON without converting between types.
 * The first test runs a table of literals through the range check with a preset output, so a
 * refusal has to leave that output alone as well. The second reads named fields from one object,
 * where a missing field and a field of another type both count as failure.
 */
#include "game/util/json_fields.h"

#include <gtest/gtest.h>

namespace vexlo::test {
namespace {

// Saved records and data files are outside input: nothing may wrap into range.
TEST(JsonFields, IntegersOutsideTheRangeOrOfAnotherTypeAreRefused)
{
    struct Case
    {
        const char* text;
        int lo, hi;
        bool accepted;
        int value;
    };
    const Case cases[] = {
        {"5", 1, 10, true, 5},
        {"1", 1, 10, true, 1},
        {"0", 1, 10, false, 0},
        {"-3", -5, 0, true, -3},
        {"11", 1, 10, false, 0},
        {"2147483647", 0, INT_MAX, true, INT_MAX},
        {"2147483648", 0, INT_MAX, false, 0},
        {"-2147483649", INT_MIN, 0, false, 0},
        {"18446744073709551615", INT_MIN, INT_MAX, false, 0}, // would wrap to -1 read as signed
        {"3", -10, -1, false, 0},
        {"2.5", 0, 10, false, 0},
        {"\"4\"", 0, 10, false, 0},
        {"true", 0, 10, false, 0},
    };
    for (const Case& c : cases) {
        // No accepted row yields 77, so a refused value that was written anyway would show: 11
        // against the range 1 to 10 must leave 77.
        int out = 77;
        EXPECT_EQ(JsonIntInRange(nlohmann::json::parse(c.text), c.lo, c.hi, out), c.accepted) << c.text;
        EXPECT_EQ(out, c.accepted ? c.value : 77) << c.text;
    }
}

TEST(JsonFields, FieldsMustBePresentAndOfTheirType)
{
    const nlohmann::json object = nlohmann::json::parse(R"({"n": 3, "b": true, "s": "x"})");
    int n = 0;
    bool b = false;
    EXPECT_TRUE(ReadJsonInt(object, "n", n));
    EXPECT_EQ(n, 3);
    EXPECT_FALSE(ReadJsonInt(object, "s", n));
    EXPECT_FALSE(ReadJsonInt(object, "missing", n));
    EXPECT_TRUE(ReadJsonBool(object, "b", b));
    EXPECT_TRUE(b);
    EXPECT_FALSE(ReadJsonBool(object, "n", b));
}

} // namespace
} // namespace vexlo::test
