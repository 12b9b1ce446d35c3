// The deal number the deal chooser makes of typed text.
#include "engine/deal_number.h"

#include <gtest/gtest.h>

namespace {

struct TDealCase {
    const char* Typed;
    int32_t Deal;
    const char* Shown; // the edit's text afterwards
};

// Only digits count, and no more than the first ten: "1234567890123" gives 1234567890 and "-5"
// gives 5. The text is rewritten only when those digits exceed 2147483647; otherwise it stays as
// typed, letters and zeros included.
const TDealCase DealCases[] = {
    {"12a34", 1234, "12a34"},
    {"0000000001", 1, "0000000001"},
    {"99999999999", 2147483647, "2147483647"},
    {"2147483647", 2147483647, "2147483647"},
    {"2147483648", 2147483647, "2147483647"},
    {"2147483646", 2147483646, "2147483646"},
    {"3000000000", 2147483647, "2147483647"},
    {"1999999999", 1999999999, "1999999999"},
    {"", 0, ""},
    {"abc", 0, "abc"},
    {"-5", 5, "-5"},
    {"1234567890123", 1234567890, "1234567890123"},
};

} // namespace

TEST(DealNumberFromText, FollowsTheDigitRules) {
    for (const TDealCase& C : DealCases) {
        // The call may change its argument, so each case starts from a fresh string.
        QString Text = QString::fromUtf8(C.Typed);
        EXPECT_EQ(DealNumberFromText(Text), C.Deal) << C.Typed;
        EXPECT_EQ(Text, QString::fromUtf8(C.Shown)) << C.Typed;
    }
}
