#include "engine/deal_number.h"

int32_t DealNumberFromText(QString& Text) {
    if (Text.isEmpty()) return 0;
    QString Digits;
    for (QChar C : Text)
        if (C >= u'0' && C <= u'9') Digits += C;
    Digits.truncate(10);
    // Ten digits compare as numbers when compared as text.
    static const QString Largest = QStringLiteral("2147483647");
    if (Digits.size() == 10 && Digits > Largest) {
        Digits = Largest;
        Text = Largest;
    }
    return Digits.isEmpty() ? 0 : Digits.toInt();
}
