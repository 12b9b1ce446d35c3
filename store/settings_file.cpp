// The settings file "Qmoor.Ini": reading it into the store and an options record, and
// writing them back.
#include "rules/game_table.h"
#include "store/all_stats.h"
#include "store/ini_file.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <algorithm>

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
    TWindowPos W;
    W.Left = std::max(0, IntOr(F, WindowSection, QStringLiteral("xpos"), 0));
    W.Top = std::max(0, IntOr(F, WindowSection, QStringLiteral("ypos"), 0));
    const int Width = IntOr(F, WindowSection, QStringLiteral("width"), 640);
    W.Width = Width <= 0 ? 640 : Width;
    const int Height = IntOr(F, WindowSection, QStringLiteral("height"), 480);
    W.Height = Height < 0 ? 480 : Height;
    return W;
}

// The options with the defaults and corrections for what is missing or out of range.
TGameOptions OptionsIn(const TIniFile& F) {
    TGameOptions O;
    const int G = All_Stats::FindGame(
        F.Value(OptionsSection, QStringLiteral("Initial")).value_or(QString()), 0);
    O.GameIndex = G == All_Stats::NoGame ? DefaultGame : G;
    O.CardBack = CardBackOf(IntOr(F, OptionsSection, QStringLiteral("CardBack"), FirstCardBack));
    O.AutoMove = BoolOr(F, QStringLiteral("AutoMove"), true);
    O.AskName = BoolOr(F, QStringLiteral("Ask4Name"), true);
    O.PlayerIndex = PlayerOf(IntOr(F, OptionsSection, QStringLiteral("CurrPlyr"), 0));
    O.Window = WindowOf(F);
    return O;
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
}

// The names as the file can hold them, should one have reached the store unnormalised.
TPlayerNames Holdable(const TPlayerNames& Names) {
    TPlayerNames Out;
    for (size_t P = 0; P < Names.size(); ++P) Out[P] = NormalisePlayerName(Names[P]);
    return Out;
}

QString Quoted(const QString& Path) {
    return QLatin1Char('"') + QDir::toNativeSeparators(Path) + QLatin1Char('"');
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
    const bool FirstRun =
        F.Value(OptionsSection, QStringLiteral("Version")).value_or(QString()).isEmpty();
    if (FirstRun) ClearAll();
    O = OptionsIn(F);
    for (int P = 0; P < MaxPlayers; ++P)
        Names[size_t(P)] =
            NormalisePlayerName(F.Value(OptionsSection, UserKey(P)).value_or(QString()));
    ReadStatistics(F);
    if (HasUnreadableCounts(F, Names)) KeepPartlyRead(F, Path);
    return FirstRun;
}

void All_Stats::KeepUnreadable(const TIniFile& F, const QString& Path) {
    const QString Why = QStringLiteral("The settings file %1 could not be read (%2), so the game "
                                       "starts with its first-run settings.")
                            .arg(Quoted(Path), F.Problem());
    if (MoveAside(Path))
        Tell(Why + QStringLiteral(" The file was kept as %1.").arg(Quoted(KeptPath)));
    else
        Tell(Why + QStringLiteral(" It could not be kept aside (%1), so the game will not save "
                                  "its settings over it.")
                       .arg(KeepError));
}

void All_Stats::KeepPartlyRead(const TIniFile& F, const QString& Path) {
    const QString Why = QStringLiteral("Some statistics in the settings file %1 could not be read "
                                       "and start again from 0.")
                            .arg(Quoted(Path));
    if (CopyAside(F, Path))
        Tell(Why + QStringLiteral(" A copy of the file was kept as %1.").arg(Quoted(KeptPath)));
    else
        Tell(Why + QStringLiteral(" It could not be copied aside (%1), so the game will not save "
                                  "its settings over it.")
                       .arg(KeepError));
}

void All_Stats::ReadStatistics(const TIniFile& F) {
    for (int P = 0; P < MaxPlayers; ++P) {
        if (Names[size_t(P)].isEmpty()) continue;
        ClearPlayer(P);
        const QString Section = StatsSectionName(Names, P);
        for (int G = 0; G < GameCount; ++G)
            if (const std::optional<QString> V = F.Value(Section, GameName(G)); V && !V->isEmpty())
                Stats[size_t(P)][size_t(G)] = ParseCounts(*V).value_or(Stat_Info{});
    }
}

// Whether a player's section holds a count that a load cannot read and a save would replace.
bool All_Stats::HasUnreadableCounts(const TIniFile& F, const TPlayerNames& Players) {
    for (int P = 0; P < MaxPlayers; ++P) {
        if (Players[size_t(P)].isEmpty()) continue;
        const QString Section = StatsSectionName(Players, P);
        for (int G = 0; G < GameCount; ++G)
            if (const std::optional<QString> V = F.Value(Section, GameName(G));
                V && !V->isEmpty() && !ParseCounts(*V))
                return true;
    }
    return false;
}

void All_Stats::WriteStatistics(TIniFile& F, const TPlayerNames& Players) const {
    for (int P = 0; P < MaxPlayers; ++P) {
        if (Players[size_t(P)].isEmpty()) continue;
        const QString Section = StatsSectionName(Players, P);
        for (int G = 0; G < GameCount; ++G)
            F.SetValue(Section, GameName(G), CountsText(Stats[size_t(P)][size_t(G)]));
    }
}

bool All_Stats::WriteSettings(const TGameOptions& O) {
    const QString Path = SettingsPath();
    if (!QDir().mkpath(SettingsFolder())) {
        SaveProblem =
            QStringLiteral("the folder %1 could not be made").arg(Quoted(SettingsFolder()));
        return false;
    }
    // The file's other sections and keys stay; what it holds that could not be read is kept
    // aside before it is replaced.
    const TPlayerNames Saved = Holdable(Names);
    TIniFile F;
    switch (F.Read(Path)) {
    case TIniFile::Missing: break;
    case TIniFile::Sound:
        if (HasUnreadableCounts(F, Saved) && !CopyAside(F, Path)) return false;
        break;
    case TIniFile::Damaged:
    case TIniFile::Unreadable:
        if (!MoveAside(Path)) return false;
        break;
    }

    WriteOptions(F, O, Saved);
    WriteStatistics(F, Saved);

    const QByteArray Text = F.Text();
    if (Text.isEmpty()) {
        SaveProblem = QStringLiteral("the settings could not be put into words");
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

// A file that cannot be read at all is moved out of the way whole, whatever it is.
bool All_Stats::MoveAside(const QString& Path) {
    const QString Aside = KeptAsideName(Path);
    if (!QDir().rename(Path, Aside)) {
        KeepError = QStringLiteral("it could not be renamed");
        SaveProblem = QStringLiteral("%1 could not be kept aside").arg(Quoted(Path));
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
        SaveProblem = QStringLiteral("%1 could not be copied aside").arg(Quoted(Path));
        return false;
    }
    KeptCopy = F.Bytes();
    KeptPath = Aside;
    return true;
}
