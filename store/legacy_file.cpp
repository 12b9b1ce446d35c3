// The settings file of an earlier edition, "patience.ini": read line by line, imported once.
#include "store/all_stats.h"

#include <QFile>
#include <QFileInfo>
#include <QStringDecoder>
#include <QStringList>

#include <optional>

namespace {

constexpr qint64 MaxFileSize = 4 * 1024 * 1024;

// The file's lines with the blanks at either end removed. Nothing when it is not there or
// cannot be read. An old file is in the Windows character set unless it is valid UTF-8.
std::optional<QStringList> ReadLines(const QString& Path) {
    QFile F(Path);
    if (!QFileInfo(Path).isFile() || !F.open(QIODevice::ReadOnly)) return std::nullopt;
    const QByteArray Bytes = F.read(MaxFileSize + 1);
    if (F.error() != QFileDevice::NoError || Bytes.size() > MaxFileSize) return std::nullopt;
    QStringDecoder Utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    QString Text = Utf8(Bytes);
    if (Utf8.hasError()) Text = QString::fromLatin1(Bytes);
    QStringList Lines = Text.split(QLatin1Char('\n'));
    for (QString& L : Lines) L = L.trimmed();
    return Lines;
}

// A strictly decimal number, or nothing.
std::optional<int> Number(const QString& Text) {
    bool Ok = false;
    const int N = Text.toInt(&Ok, 10);
    return Ok ? std::optional<int>(N) : std::nullopt;
}

// The value of an option line that begins with Key ("xpos=12"), or nothing.
std::optional<QString> OptionValue(const QString& Line, const QString& Key) {
    if (!Line.startsWith(Key, Qt::CaseInsensitive)) return std::nullopt;
    const QString Rest = Line.mid(Key.size()).trimmed();
    if (!Rest.startsWith(QLatin1Char('='))) return std::nullopt;
    return Rest.mid(1).trimmed();
}

std::optional<int> OptionNumber(const QString& Line, const QString& Key) {
    const std::optional<QString> V = OptionValue(Line, Key);
    return V ? Number(*V) : std::nullopt;
}

// Reads the window lines; the others are ignored. Answers whether Line was one.
bool ReadWindowLine(const QString& Line, TWindowPos& W) {
    if (auto V = OptionNumber(Line, QStringLiteral("xpos")))
        W.Left = *V < 0 ? 0 : *V;
    else if (auto V = OptionNumber(Line, QStringLiteral("ypos")))
        W.Top = *V < 0 ? 0 : *V;
    else if (auto V = OptionNumber(Line, QStringLiteral("width")))
        W.Width = *V < 0 ? 640 : *V;
    else if (auto V = OptionNumber(Line, QStringLiteral("height")))
        W.Height = *V < 0 ? 480 : *V;
    else
        return false;
    return true;
}

void ReadOptionLine(const QString& Line, TGameOptions& O) {
    if (auto V = OptionValue(Line, QStringLiteral("Initial"))) {
        const int G = All_Stats::FindGame(*V, 0);
        O.GameIndex = G == All_Stats::NoGame ? DefaultGame : G;
    } else if (auto V = OptionNumber(Line, QStringLiteral("Ask4Name"))) {
        O.AskName = *V != 0;
    } else if (auto V = OptionNumber(Line, QStringLiteral("CurrPlyr"))) {
        O.PlayerIndex = *V < 0 || *V >= MaxPlayers ? 0 : *V;
    } else if (auto V = OptionNumber(Line, QStringLiteral("CardBack"))) {
        O.CardBack = *V < FirstCardBack || *V > LastCardBack ? FirstCardBack : *V;
    } else if (auto V = OptionNumber(Line, QStringLiteral("AutoMove"))) {
        O.AutoMove = *V != 0;
    } else {
        ReadWindowLine(Line, O.Window); // "Version" and anything else are ignored
    }
}

bool IsStatsSection(const QString& Line) {
    return Line.mid(1, 10).compare(QLatin1String("Stats for "), Qt::CaseInsensitive) == 0;
}

// The player of a "[Stats for Name]" line, empty when the name is refused.
QString SectionPlayer(const QString& Line) {
    QString Name = Line.mid(11);
    if (Name.endsWith(QLatin1Char(']'))) Name.chop(1);
    return NormalisePlayerName(Name);
}

// "Name=Won Played Spare", where Name is exactly a game's; any other line is skipped.
void ReadCountsLine(const QString& Line, std::array<Stat_Info, GameCount>& Record) {
    const qsizetype Eq = Line.indexOf(QLatin1Char('='));
    const int G = Eq > 0 ? All_Stats::FindGame(Line.left(Eq), 0) : All_Stats::NoGame;
    if (G == All_Stats::NoGame) return;
    if (const std::optional<Stat_Info> C = ParseCounts(Line.mid(Eq + 1))) Record[size_t(G)] = *C;
}

} // namespace

// The first free slot; when all are taken, each further player replaces the last.
int All_Stats::TakeLegacySlot(const QString& Name) {
    int Player = 0;
    while (Player < MaxPlayers - 1 && !Names[size_t(Player)].isEmpty()) ++Player;
    Names[size_t(Player)] = Name;
    ClearPlayer(Player);
    return Player;
}

bool All_Stats::LegacyWindowPos(int& X, int& Y, int& W, int& H) const {
    const std::optional<QStringList> Lines = ReadLines(LegacyPath());
    if (!Lines) return false;
    TWindowPos P{X, Y, W, H};
    for (const QString& Line : *Lines)
        if (!Line.startsWith(QLatin1Char('['))) ReadWindowLine(Line, P);
    X = P.Left;
    Y = P.Top;
    W = P.Width;
    H = P.Height;
    return true;
}

bool All_Stats::ReadLegacy(TGameOptions& O) {
    const QString Path = LegacyPath();
    const std::optional<QStringList> Lines = ReadLines(Path);
    if (!Lines) {
        if (QFileInfo::exists(Path))
            Tell(QStringLiteral("The old settings file \"%1\" could not be read and was not "
                                "imported.")
                     .arg(Path));
        return false;
    }
    O.GameIndex = DefaultGame;
    enum { InOptions, InStats, Skipping } Where = InOptions;
    int Player = 0;
    for (const QString& Line : *Lines) {
        if (Line.startsWith(QLatin1Char('['))) {
            const QString Name = IsStatsSection(Line) ? SectionPlayer(Line) : QString();
            Where = !IsStatsSection(Line) ? InOptions : Name.isEmpty() ? Skipping : InStats;
            if (Where == InStats) Player = TakeLegacySlot(Name);
        } else if (Where == InStats) {
            ReadCountsLine(Line, Stats[size_t(Player)]);
        } else if (Where == InOptions) {
            ReadOptionLine(Line, O);
        }
    }
    LegacyImported = true;
    return true;
}
