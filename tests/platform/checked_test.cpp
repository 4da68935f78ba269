/*
 * Pins the checked integers, fields and tables at the edges of their ranges, and the wording given
 * to error messages. Most failing operations run through errorOf, which turns a RunError into its
 * message, so a table can list success and failure side by side with an empty string for success.
 * The cases sit in pairs around a limit, the last value accepted and the first one refused.
 */
#include "platform/checked.h"

#include <gtest/gtest.h>

#include <climits>
#include <functional>

namespace checked_test {

namespace {

using platform::RunError;

// Returns the message of the RunError that the action raises, or an empty string when it raises
// none. Exceptions of other types are not caught here, so they make the test fail.
std::string errorOf(const std::function<void()> &action) {
    try {
        action();
    } catch (const RunError &error) {
        return error.what();
    }
    return "";
}

TEST(CheckedArithmetic, RaisesAtTheEdgesOfThe32BitRange) {
    // Results that land exactly on a limit must pass: -1 - INT_MAX is INT_MIN, and so is 65536 *
    // -32768. With the sign changed the product is 2147483648, one more than INT_MAX. Dividing
    // INT_MIN by -1, or taking its absolute value, gives that same number and must raise too.
    struct Case {
        const char *what;
        std::function<void()> action;
        const char *message;
    } cases[] = {
        {"max + 1", [] { platform::add(INT_MAX, 1); }, "Integer overflow"},
        {"max + 0", [] { platform::add(INT_MAX, 0); }, ""},
        {"min + -1", [] { platform::add(INT_MIN, -1); }, "Integer overflow"},
        {"min - 1", [] { platform::sub(INT_MIN, 1); }, "Integer overflow"},
        {"0 - min", [] { platform::sub(0, INT_MIN); }, "Integer overflow"},
        {"-1 - max", [] { platform::sub(-1, INT_MAX); }, ""},
        {"65536 * 32768", [] { platform::mul(65536, 32768); }, "Integer overflow"},
        {"65536 * -32768", [] { platform::mul(65536, -32768); }, ""},
        {"x / 0", [] { platform::div(5, 0); }, "Division by zero"},
        {"min / -1", [] { platform::div(INT_MIN, -1); }, "Integer overflow"},
        {"abs(min)", [] { platform::abs(INT_MIN); }, "Integer overflow"},
    };
    for (const Case &c : cases)
        EXPECT_EQ(errorOf(c.action), c.message) << c.what;
}

// -3 / 2 is -1.5 and becomes -1, where rounding down would give -2; likewise -1 / 2 becomes 0 and
// not -1.
TEST(CheckedArithmetic, DivisionTruncatesTowardZero) {
    EXPECT_EQ(platform::div(-3, 2), -1);
    EXPECT_EQ(platform::div(3, 2), 1);
    EXPECT_EQ(platform::div(-1, 2), 0);
}

TEST(CheckedFields, EightBitFieldsRefuseValuesOutsideTheirRange) {
    struct Case {
        // Kept as a long long so that 256 or -129 reaches the field whole. In a narrower type it
        // could already have wrapped to a value that fits.
        long long value;
        bool unsignedFits;
        bool signedFits;
    } cases[] = {{0, true, true},     {127, true, true}, {128, true, false},  {255, true, false},
                 {256, false, false}, {-1, false, true}, {-128, false, true}, {-129, false, false}};
    for (const Case &c : cases) {
        platform::UInt8 u;
        platform::Int8 s;
        EXPECT_EQ(errorOf([&] { u = c.value; }).empty(), c.unsignedFits) << c.value;
        EXPECT_EQ(errorOf([&] { s = c.value; }).empty(), c.signedFits) << c.value;
    }
}

TEST(CheckedFields, AFailedAssignmentKeepsTheOldValue) {
    platform::UInt8 count = 20;
    // The subtraction gives -1 without an error; it is the assignment back to the field that
    // refuses it. The check has to come before the store, or the old 20 would be lost.
    EXPECT_EQ(errorOf([&] { count = count - 21; }), "Range check error");
    EXPECT_EQ(count, 20);
}

TEST(CheckedTables, OnlyIndexesWithinTheBoundsReachASlot) {
    // Both bounds are inclusive, so this table has slots 1 to 20 and the next one 0 to 30. Index 0
    // is refused in the first and valid in the second.
    platform::Table<int, 1, 20> elements;
    platform::Table<int, 0, 30> library;
    for (long long index : {0LL, 21LL, -1LL, 256LL})
        EXPECT_EQ(errorOf([&] { elements[index] = 1; }), "Range check error") << index;
    for (long long index : {-1LL, 31LL})
        EXPECT_EQ(errorOf([&] { library[index] = 1; }), "Range check error") << index;
    elements[1] = 7;
    elements[20] = 8;
    library[0] = 9;
    library[30] = 10;
    // Four different values in the first and last slots add up to 34 only if each slot kept its
    // own. If two slots shared storage, the later write would change the sum.
    EXPECT_EQ(elements[1] + elements[20] + library[0] + library[30], 34);
}

// A full stop is added when the last character has a higher code than the stop itself. The closing
// bracket, comma and dash come before it and stay as they are, while the slash, digits and letters
// come after it. An empty message becomes a lone stop.
TEST(ErrorBoxText, AddsAFullStopUnlessTheLastCharacterSortsAtOrBeforeIt) {
    struct Case {
        const char *message;
        const char *shown;
    } cases[] = {
        {"Range check error", "Range check error."},
        {"File not found", "File not found."},
        {"Ends in a stop.", "Ends in a stop."},
        {"Cannot open file \"a.bmp\" (missing)", "Cannot open file \"a.bmp\" (missing)"},
        {"Ends in a comma,", "Ends in a comma,"},
        {"Ends in a dash-", "Ends in a dash-"},
        {"I/O error 5", "I/O error 5."},
        {"Ends in a slash/", "Ends in a slash/."},
        {"", "."},
        {"Cannot open file \"res\nistor.bmp\". No such file",
         "Cannot open file \"res\\nistor.bmp\". No such file."},
        {"line\r\n", "line\\r\\n."},
    };
    // Line breaks are shown as escapes, and that happens before the last character is judged. In
    // "line\r\n" the raw ending has a lower code than a stop, but the escaped text ends in the
    // letter n, so a stop is added.
    for (const Case &c : cases)
        EXPECT_EQ(platform::errorBoxText(c.message), c.shown) << c.message;
}

} // namespace

} // namespace checked_test
