// The settings file of an earlier edition, "patience.ini": read line by line, imported once.
#include "store/all_stats.h"
#include "store/ini_file.h"

#include <QFile>
#include <QFileInfo>
#include <QStringDecoder>
#include <QStringList>

#include <algorithm>
#include <optional>

namespace {

// A byte no text file holds: a control character other than a tab, a line end, a form feed
// or the end-of-file mark old editors put last.
bool IsBinary(char C) {
    const auto U = static_cast<unsigned char>(C);
    return (U < 0x20 && U != '\t' && U != '\n' && U != '\r' && U != '\f' && U != 0x1A) || U == 0x7F;
}

// The file's contents, or nothing with Why saying what is wrong (empty when there is no
// file at all).
std::optional<QByteArray> ReadLegacyFile(const QString& Path, QString& Why) {
    const QFileInfo Info(Path);
    if (!Info.exists() && !Info.isSymLink()) return std::nullopt;
    QFile F(Path);
    if (!Info.isFile()) {
        Why = QStringLiteral("it is not a file");
        return std::nullopt;
    }
    if (!F.open(QIODevice::ReadOnly)) {
        Why = F.errorString();
        return std::nullopt;
    }
    const QByteArray Bytes = F.read(MaxIniFileSize + 1);
    if (F.error() != QFileDevice::NoError)
        Why = F.errorString();
    else if (Bytes.size() > MaxIniFileSize)
        Why = QStringLiteral("it is far too large");
    else if (std::any_of(Bytes.begin(), Bytes.end(), IsBinary))
        Why = QStringLiteral("it is not a text file");
    if (!Why.isEmpty()) return std::nullopt;
    return Bytes;
}

// The lines with the blanks at either end removed. An old file is in the Windows character
// set unless it is valid UTF-8.
QStringList LinesOf(const QByteArray& Bytes) {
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

// Reads the window lines, as they stand (FittedWindow corrects them); the others are ignored.
void ReadWindowLine(const QString& Line, TWindowPos& W) {
    if (auto V = OptionNumber(Line, QStringLiteral("xpos")))
        W.Left = *V;
    else if (auto V = OptionNumber(Line, QStringLiteral("ypos")))
        W.Top = *V;
    else if (auto V = OptionNumber(Line, QStringLiteral("width")))
        W.Width = *V;
    else if (auto V = OptionNumber(Line, QStringLiteral("height")))
        W.Height = *V;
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
    if (const std::optional<Stat_Info> C = ParseCounts(Line.mid(Eq + 1)))
        Record[size_t(G)] = C->Sane();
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
    QString Why;
    const std::optional<QByteArray> Bytes = ReadLegacyFile(LegacyPath(), Why);
    if (!Bytes) return false;
    TWindowPos P{X, Y, W, H};
    for (const QString& Line : LinesOf(*Bytes))
        if (!Line.startsWith(QLatin1Char('['))) ReadWindowLine(Line, P);
    P = FittedWindow(P, /*Legacy*/ true);
    X = P.Left;
    Y = P.Top;
    W = P.Width;
    H = P.Height;
    return true;
}

bool All_Stats::ReadLegacy(TGameOptions& O) {
    const QString Path = LegacyPath();
    QString Why;
    const std::optional<QByteArray> Bytes = ReadLegacyFile(Path, Why);
    if (!Bytes) {
        if (!Why.isEmpty())
            Tell(QStringLiteral("The old settings file %1 could not be read (%2), so it was not "
                                "imported and was left as it is.")
                     .arg(QuotedPath(Path), Why));
        return false;
    }
    // The import takes the place of the settings file, which is kept as it was.
    if (!KeepBeforeImport(Why)) {
        Tell(QStringLiteral("The old settings file %1 was not imported, because the settings "
                            "file %2 could not be kept aside first (%3).")
                 .arg(QuotedPath(Path), QuotedPath(SettingsPath()), Why));
        return false;
    }
    ReadLegacyText(*Bytes, O);
    const QString Kept =
        KeptPath.isEmpty()
            ? QString()
            : QStringLiteral(" The settings file was kept as %1.").arg(QuotedPath(KeptPath));
    Tell(QStringLiteral("The settings of an earlier edition were imported from %1.")
             .arg(QuotedPath(Path)) +
         Kept);
    return true;
}

void All_Stats::ReadLegacyText(const QByteArray& Bytes, TGameOptions& O) {
    O.GameIndex = DefaultGame;
    enum { InOptions, InStats, Skipping } Where = InOptions;
    int Player = 0;
    for (const QString& Line : LinesOf(Bytes)) {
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
    O.Window = FittedWindow(O.Window, /*Legacy*/ true);
    LegacyImported = true;
}

// A copy of the settings file, if there is one, beside it.
bool All_Stats::KeepBeforeImport(QString& Why) {
    KeptPath.clear();
    const QString Path = SettingsPath();
    if (!QFileInfo::exists(Path) && !QFileInfo(Path).isSymLink()) return true;
    const QString Aside = KeptAsideName(Path, "before-import");
    QFile F(Path);
    if (!F.copy(Aside)) {
        Why = F.errorString();
        return false;
    }
    KeptPath = Aside;
    return true;
}
