#include "store/player_name.h"

#include <algorithm>

namespace {

// Code points Unicode reserves as never being text.
bool IsNonCharacter(char32_t U) {
    return (U & 0xFFFE) == 0xFFFE || (U >= 0xFDD0 && U <= 0xFDEF);
}

bool BreaksTheLine(char32_t U) {
    return QChar::category(U) == QChar::Other_Control || U == 0x2028 || U == 0x2029;
}

// The character the file can hold in place of U.
char32_t Holdable(char32_t U) {
    if (BreaksTheLine(U)) return U' ';
    switch (U) {
    case U'[': return U'(';
    case U']': return U')';
    case U'=': return U'-';
    default: return U;
    }
}

char16_t FoldAsciiCase(char16_t C) {
    return C >= u'A' && C <= u'Z' ? char16_t(C - u'A' + u'a') : C;
}

} // namespace

QString NormalisePlayerName(const QString& Name, int MaxLength) {
    QString Out;
    Out.reserve(std::min<qsizetype>(Name.size(), 2 * qsizetype(MaxLength)));
    int Length = 0;
    for (qsizetype I = 0; I < Name.size() && Length < MaxLength; ++I) {
        const QChar C = Name[I];
        char32_t U = C.unicode();
        if (C.isHighSurrogate() && I + 1 < Name.size() && Name[I + 1].isLowSurrogate())
            U = QChar::surrogateToUcs4(C, Name[++I]);
        else if (C.isSurrogate())
            continue; // half of a pair: not text
        if (IsNonCharacter(U)) continue;
        const char32_t H = Holdable(U);
        // Blanks in front go (as trimming takes them), so a cut name is empty only when the
        // whole name is.
        if (Out.isEmpty() && QChar::isSpace(H)) continue;
        ++Length;
        Out.append(QString::fromUcs4(&H, 1));
    }
    return Out.trimmed();
}

bool SameSectionName(const QString& A, const QString& B) {
    if (A.size() != B.size()) return false;
    for (qsizetype I = 0; I < A.size(); ++I)
        if (FoldAsciiCase(A[I].unicode()) != FoldAsciiCase(B[I].unicode())) return false;
    return true;
}

QString StatsSectionName(const TPlayerNames& Names, int Slot) {
    const QString& Name = Names[size_t(Slot)];
    for (int J = 0; J < Slot; ++J)
        if (!Names[size_t(J)].isEmpty() && SameSectionName(Names[size_t(J)], Name))
            return QStringLiteral("Stats %1 for %2").arg(QString::number(Slot), Name);
    return QStringLiteral("Stats for ") + Name;
}
