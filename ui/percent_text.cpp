#include "ui/percent_text.h"

#include <cstdint>
#include <cstdlib>

QString PercentText(int Won, int Played) {
    // In 64 bits, so that no count the file can hold overflows.
    const int64_t P = int64_t(Won) * 1000 / Played;
    const QString Sign = P < 0 ? QStringLiteral("-") : QString();
    return Sign + QString::number(std::llabs(P / 10)) + QLatin1Char('.') +
           QString::number(std::llabs(P % 10));
}
