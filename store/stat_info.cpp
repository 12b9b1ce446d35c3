#include "store/stat_info.h"

#include <QStringList>

QString CountsText(const Stat_Info& S) {
    return QStringLiteral("%1 %2 %3").arg(S.Won).arg(S.Played).arg(S.Spare);
}

std::optional<Stat_Info> ParseCounts(const QString& Text) {
    const QStringList Parts = Text.simplified().split(QLatin1Char(' '));
    if (Parts.size() != 3) return std::nullopt;
    int32_t N[3];
    for (int I = 0; I < 3; ++I) {
        bool Ok = false;
        N[I] = Parts[I].toInt(&Ok, 10);
        if (!Ok) return std::nullopt;
    }
    return Stat_Info{N[0], N[1], N[2]};
}
