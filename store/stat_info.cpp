#include "store/stat_info.h"

#include <QStringList>

#include <algorithm>
#include <limits>

Stat_Info Stat_Info::Sane() const {
    const int32_t P = std::max(Played, 0);
    return Stat_Info{std::clamp(Won, 0, P), P, Spare};
}

int32_t AddedCount(int32_t Count, int By) {
    const int64_t Sum = int64_t(Count) + By;
    return int32_t(std::clamp<int64_t>(Sum, 0, std::numeric_limits<int32_t>::max()));
}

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
