// The settings file "Qmoor.Ini": reading it into the store and an options record, and
// writing them back.
#include "rules/game_table.h"
#include "store/all_stats.h"
#include "store/ini_file.h"
#include "store/safe_write.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <limits>

namespace {

const QString OptionsSection = QStringLiteral("Options");
const QString WindowSection = QStringLiteral("Window");
const QString SettingsVersion = QStringLiteral("2.2");

QString GameName(int G) {
    return QString::fromUtf8(GameTable[size_t(G)].Name);
}
QString UserKey(int Slot) {
    return QStringLiteral("User") + QString::number(Slot);
}

// A number that is not a number is no value at all: the option keeps its default.
int IntOr(const TIniFile& F, const QString& Section, const QString& Key, int Default) {
    const std::optional<QString> V = F.Value(Section, Key);
    if (!V) return Default;
    bool Ok = false;
    const int N = V->trimmed().toInt(&Ok, 10);
    return Ok ? N : Default;
}

bool BoolOr(const TIniFile& F, const QString& Key, bool Default) {
    return IntOr(F, OptionsSection, Key, Default ? 1 : 0) != 0;
}

int CardBackOf(int V) {
    return V < FirstCardBack || V > LastCardBack ? FirstCardBack : V;
}
int PlayerOf(int V) {
    return V < 0 || V >= MaxPlayers ? 0 : V;
}

TWindowPos WindowOf(const TIniFile& F) {
    return FittedWindow({IntOr(F, WindowSection, QStringLiteral("xpos"), 0),
                         IntOr(F, WindowSection, QStringLiteral("ypos"), 0),
                         IntOr(F, WindowSection, QStringLiteral("width"), 640),
                         IntOr(F, WindowSection, QStringLiteral("height"), 480)});
}

// The options with the defaults and corrections for what is missing or out of range.
TGameOptions OptionsIn(const TIniFile& F) {
    TGameOptions O;
    const int G = All_Stats::FindGame(
        F.Value(OptionsSection, QStringLiteral("Initial")).value_or(QString()), 0);
    O.GameIndex = G == All_Stats::NoGame ? DefaultGame : G;
    O.CardBack = CardBackOf(IntOr(F, OptionsSection, QStringLiteral("CardBack"), FirstCardBack));
    O.AutoMove = BoolOr(F, QStringLiteral("AutoMove"), true);
    O.KeepShape = BoolOr(F, QStringLiteral("KeepShape"), false);
    O.AskName = BoolOr(F, QStringLiteral("Ask4Name"), true);
    O.PlayerIndex = PlayerOf(IntOr(F, OptionsSection, QStringLiteral("CurrPlyr"), 0));
    O.Window = WindowOf(F);
    return O;
}

// Options beyond the classic ones come after them, and only into a file that has had them
// on: a player who never turns one on keeps the file an earlier edition wrote.
void WriteComforts(TIniFile& F, const TGameOptions& O) {
    const QString Key = QStringLiteral("KeepShape");
    if (O.KeepShape || F.Value(OptionsSection, Key))
        F.SetValue(OptionsSection, Key, QString::number(O.KeepShape ? 1 : 0));
}

void WriteOptions(TIniFile& F, const TGameOptions& O, const TPlayerNames& Players) {
    const auto Number = [](int V) { return QString::number(V); };
    const int G = O.GameIndex >= 0 && O.GameIndex < GameCount ? O.GameIndex : DefaultGame;
    F.SetValue(OptionsSection, QStringLiteral("Version"), SettingsVersion);
    F.SetValue(OptionsSection, QStringLiteral("Initial"), GameName(G));
    F.SetValue(OptionsSection, QStringLiteral("CardBack"), Number(O.CardBack));
    F.SetValue(OptionsSection, QStringLiteral("AutoMove"), Number(O.AutoMove ? 1 : 0));
    F.SetValue(OptionsSection, QStringLiteral("Ask4Name"), Number(O.AskName ? 1 : 0));
    F.SetValue(OptionsSection, QStringLiteral("CurrPlyr"), Number(O.PlayerIndex));
    for (int P = 0; P < MaxPlayers; ++P)
        if (!Players[size_t(P)].isEmpty())
            F.SetValue(OptionsSection, UserKey(P), Players[size_t(P)]);
    F.SetValue(WindowSection, QStringLiteral("xpos"), Number(O.Window.Left));
    F.SetValue(WindowSection, QStringLiteral("ypos"), Number(O.Window.Top));
    F.SetValue(WindowSection, QStringLiteral("width"), Number(O.Window.Width));
    F.SetValue(WindowSection, QStringLiteral("height"), Number(O.Window.Height));
    WriteComforts(F, O);
}

// The games played last, by name, the latest first; names it does not know are dropped.
std::vector<int> RecentIn(const TIniFile& F) {
    std::vector<int> Games;
    const QString Text = F.Value(OptionsSection, QStringLiteral("RecentGames")).value_or(QString());
    for (const QString& Name : Text.split(QLatin1Char('|'), Qt::SkipEmptyParts)) {
        const int G = All_Stats::FindGame(Name.trimmed(), 0);
        if (G < gnStackTestArea && std::find(Games.begin(), Games.end(), G) == Games.end() &&
            Games.size() < size_t(All_Stats::RecentCount))
            Games.push_back(G);
    }
    return Games;
}

QString RecentText(const std::vector<int>& Games) {
    QStringList Names;
    for (int G : Games) Names << GameName(G);
    return Names.join(QLatin1Char('|'));
}

// Keys that came after the first settings files are written once they hold something, so a
// file that never used them stays as it was.
void SetUnlessDefault(TIniFile& F, const QString& Key, const QString& Value,
                      const QString& Default) {
    if (Value != Default || F.Value(OptionsSection, Key)) F.SetValue(OptionsSection, Key, Value);
}

// The names as the file can hold them, should one have reached the store unnormalised.
TPlayerNames Holdable(const TPlayerNames& Names) {
    TPlayerNames Out;
    for (size_t P = 0; P < Names.size(); ++P) Out[P] = NormalisePlayerName(Names[P]);
    return Out;
}

} // namespace

void All_Stats::IniWindowPos(int& X, int& Y, int& W, int& H) const {
    TIniFile F;
    F.Read(SettingsPath());
    const TWindowPos P = WindowOf(F);
    X = P.Left;
    Y = P.Top;
    W = P.Width;
    H = P.Height;
}

bool All_Stats::ReadSettings(TGameOptions& O) {
    const QString Path = SettingsPath();
    TIniFile F;
    // Nothing in a file that cannot be read is believed: the game starts as on a first run.
    if (const TIniFile::TState S = F.Read(Path);
        S == TIniFile::Damaged || S == TIniFile::Unreadable)
        KeepUnreadable(F, Path);
    QStringList Mended;
    const bool FirstRun = LoadFrom(F, O, Mended);
    if (!Mended.isEmpty()) KeepPartlyRead(F, Path, Mended);
    return FirstRun;
}

bool All_Stats::LoadFrom(const TIniFile& F, TGameOptions& O, QStringList& Mended) {
    const bool FirstRun =
        F.Value(OptionsSection, QStringLiteral("Version")).value_or(QString()).isEmpty();
    if (FirstRun) ClearAll();
    O = OptionsIn(F);
    // A name that is cut keeps the statistics the file holds under the whole name.
    TPlayerNames InFile;
    for (int P = 0; P < MaxPlayers; ++P) {
        const QString Name = F.Value(OptionsSection, UserKey(P)).value_or(QString());
        Names[size_t(P)] = NormalisePlayerName(Name);
        InFile[size_t(P)] = NormalisePlayerName(Name, std::numeric_limits<int>::max());
    }
    ReadStatistics(F, InFile);
    RecentGames = RecentIn(F);
    ResumeOnStart = BoolOr(F, QStringLiteral("ResumeGame"), false);
    WinnableOnly = BoolOr(F, QStringLiteral("WinnableOnly"), false);
    Mended = MendsOf(F, InFile);
    return FirstRun;
}

void All_Stats::KeepUnreadable(const TIniFile& F, const QString& Path) {
    const QString Why = QStringLiteral("The settings file %1 could not be read (%2), so the game "
                                       "starts with its first-run settings.")
                            .arg(QuotedPath(Path), F.Problem());
    if (MoveAside(Path))
        Tell(Why + QStringLiteral(" The file was kept as %1.").arg(QuotedPath(KeptPath)));
    else
        Tell(Why + QStringLiteral(" It could not be kept aside (%1), so the game will not save "
                                  "its settings over it.")
                       .arg(KeepError));
}

void All_Stats::KeepPartlyRead(const TIniFile& F, const QString& Path, const QStringList& Mended) {
    const QString Why = QStringLiteral("Part of the settings file %1 could not be used as it "
                                       "stood: %2.")
                            .arg(QuotedPath(Path), Mended.join(QStringLiteral("; ")));
    if (CopyAside(F, Path))
        Tell(Why + QStringLiteral(" A copy of the file was kept as %1.").arg(QuotedPath(KeptPath)));
    else
        Tell(Why + QStringLiteral(" It could not be copied aside (%1), so the game will not save "
                                  "its settings over it.")
                       .arg(KeepError));
}

void All_Stats::ReadStatistics(const TIniFile& F, const TPlayerNames& InFile) {
    for (int P = 0; P < MaxPlayers; ++P) {
        if (Names[size_t(P)].isEmpty()) continue;
        ClearPlayer(P);
        const QString Section = StatsSectionName(InFile, P);
        for (int G = 0; G < GameCount; ++G)
            if (const std::optional<QString> V = F.Value(Section, GameName(G)); V && !V->isEmpty())
                Stats[size_t(P)][size_t(G)] = ParseCounts(*V).value_or(Stat_Info{}).Sane();
    }
}

// What a load cannot take as the file holds it, in words for the player: counts that cannot
// be read or cannot stand (a save would replace them) and names too long to keep.
QStringList All_Stats::MendsOf(const TIniFile& F, const TPlayerNames& Players) {
    bool Unreadable = false, Corrected = false, Cut = false;
    for (int P = 0; P < MaxPlayers; ++P) {
        const QString Name = F.Value(OptionsSection, UserKey(P)).value_or(QString());
        Cut = Cut || NormalisePlayerName(Name) !=
                         NormalisePlayerName(Name, std::numeric_limits<int>::max());
        if (Players[size_t(P)].isEmpty()) continue;
        const QString Section = StatsSectionName(Players, P);
        for (int G = 0; G < GameCount; ++G) {
            const std::optional<QString> V = F.Value(Section, GameName(G));
            if (!V || V->isEmpty()) continue;
            const std::optional<Stat_Info> C = ParseCounts(*V);
            Unreadable = Unreadable || !C;
            Corrected = Corrected || (C && C->Sane() != *C);
        }
    }
    QStringList Out;
    if (Unreadable) Out << QStringLiteral("statistics that could not be read start again from 0");
    if (Corrected)
        Out << QStringLiteral("counts below 0, or with more games won than played, were corrected");
    if (Cut) Out << QStringLiteral("names longer than %1 characters were cut").arg(MaxNameLength);
    return Out;
}

void All_Stats::WriteStatistics(TIniFile& F, const TPlayerNames& Players) const {
    for (int P = 0; P < MaxPlayers; ++P) {
        if (Players[size_t(P)].isEmpty()) continue;
        const QString Section = StatsSectionName(Players, P);
        for (int G = 0; G < GameCount; ++G)
            F.SetValue(Section, GameName(G), CountsText(Stats[size_t(P)][size_t(G)]));
    }
}

void All_Stats::StoreInto(TIniFile& F, const TGameOptions& O) const {
    const TPlayerNames Saved = Holdable(Names);
    WriteOptions(F, O, Saved);
    SetUnlessDefault(F, QStringLiteral("RecentGames"), RecentText(RecentGames), QString());
    SetUnlessDefault(F, QStringLiteral("ResumeGame"), QString::number(ResumeOnStart ? 1 : 0),
                     QStringLiteral("0"));
    SetUnlessDefault(F, QStringLiteral("WinnableOnly"), QString::number(WinnableOnly ? 1 : 0),
                     QStringLiteral("0"));
    WriteStatistics(F, Saved);
}

bool All_Stats::WriteSettings(const TGameOptions& O) {
    const QString Path = SettingsPath();
    if (!QDir().mkpath(SettingsFolder())) {
        SaveProblem =
            QStringLiteral("the folder %1 could not be made").arg(QuotedPath(SettingsFolder()));
        return false;
    }
    // An import takes the place of the file, which was kept aside whole; otherwise the file's
    // other sections and keys stay.
    TIniFile F;
    if (!LegacyImported && !ReadForSave(F, Path)) return false;
    StoreInto(F, O);

    const QByteArray Text = F.Text();
    if (Text.isEmpty()) {
        SaveProblem = QStringLiteral("the settings could not be put into words");
        return false;
    }
    // The next start would refuse a larger file and lose everything in it.
    if (Text.size() > MaxIniFileSize) {
        SaveProblem = QStringLiteral("the settings would take %1 bytes, more than a settings "
                                     "file may hold")
                          .arg(Text.size());
        return false;
    }
    if (!WriteFileAtomically(Path, Text, SaveProblem)) return false;
    SaveProblem.clear();
    if (LegacyImported) {
        QFile::remove(LegacyPath());
        LegacyImported = false;
    }
    return true;
}

// The file as it is before a save. What it holds that cannot be read is kept aside before it
// is replaced; a file that cannot be read at all is left alone, and the save fails.
bool All_Stats::ReadForSave(TIniFile& F, const QString& Path) {
    switch (F.Read(Path)) {
    case TIniFile::Missing: return true;
    case TIniFile::Sound: return MendsOf(F, Holdable(Names)).isEmpty() || CopyAside(F, Path);
    case TIniFile::Damaged: return MoveAside(Path);
    case TIniFile::Unreadable: break;
    }
    SaveProblem = QStringLiteral("the settings file %1 could not be read (%2)")
                      .arg(QuotedPath(Path), F.Problem());
    return false;
}

// A file that cannot be read at all is moved out of the way whole, whatever it is.
bool All_Stats::MoveAside(const QString& Path) {
    const QString Aside = KeptAsideName(Path);
    if (!QDir().rename(Path, Aside)) {
        KeepError = QStringLiteral("it could not be renamed");
        SaveProblem = QStringLiteral("%1 could not be kept aside").arg(QuotedPath(Path));
        return false;
    }
    KeptPath = Aside;
    return true;
}

// A file that was read but holds something that could not be understood is copied, once.
bool All_Stats::CopyAside(const TIniFile& F, const QString& Path) {
    if (F.Bytes() == KeptCopy) return true;
    const QString Aside = KeptAsideName(Path);
    if (!WriteFileAtomically(Aside, F.Bytes(), KeepError)) {
        SaveProblem = QStringLiteral("%1 could not be copied aside").arg(QuotedPath(Path));
        return false;
    }
    KeptCopy = F.Bytes();
    KeptPath = Aside;
    return true;
}
