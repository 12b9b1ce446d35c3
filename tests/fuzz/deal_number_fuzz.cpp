// The deal chooser's text: any text gives a deal number 0..2147483647, its digits read as the
// dialog reads them.
#include "engine/deal_number.h"
#include "fuzz_check.h"

#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* Data, size_t Size) {
    const QString Typed = QString::fromUtf8(reinterpret_cast<const char*>(Data), qsizetype(Size));
    QString Text = Typed;
    const int32_t Deal = DealNumberFromText(Text);
    // The same worked out another way: the first ten digits as a number, clamped.
    int64_t Expected = 0;
    int Digits = 0;
    for (const QChar C : Typed)
        if (C >= u'0' && C <= u'9' && Digits < 10) {
            Expected = Expected * 10 + (C.unicode() - u'0');
            ++Digits;
        }
    const bool Clamped = Expected > 2147483647;
    Require(Deal == (Clamped ? 2147483647 : Expected), "the digits as a number, clamped");
    Require(Text == (Clamped ? QStringLiteral("2147483647") : Typed),
            "the text shows what is played");
    QString Again = Text;
    Require(DealNumberFromText(Again) == Deal && Again == Text,
            "the shown text gives the same deal");
    return 0;
}
