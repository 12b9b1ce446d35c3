#pragma once

// What the settings file fuzzers ask of everything a load takes in: the save writes it back
// as a file the next load takes whole, finding the same options (the window corrected as
// the settings file corrects it), players and counts; and from then on a load and a save
// write the file as it was, but for blank lines (SimpleIni drops one of a comment's leading
// blank lines at each save, which changes nothing that is read).
#include "fuzz_check.h"
#include "store/all_stats.h"
#include "store/ini_file.h"

// The file a save writes; empty when the save would refuse it as too large.
inline QByteArray RequireSavedLoadsTheSame(All_Stats& Store, TIniFile& File, TGameOptions O) {
    Store.StoreInto(File, O);
    const QByteArray Saved = File.Text();
    Require(!Saved.isEmpty(), "a save puts the settings into words");
    if (Saved.size() > MaxIniFileSize) return {};
    TIniFile Back;
    Require(Back.Parse(Saved) == TIniFile::Sound, "what a save writes loads");
    All_Stats Again;
    TGameOptions Loaded;
    QStringList Mended;
    Require(!Again.LoadFrom(Back, Loaded, Mended), "a saved file is no first run");
    Require(Mended.isEmpty(), "a saved file needs no mending");
    O.Window = FittedWindow(O.Window);
    Require(Loaded == O, "the options load as they were saved");
    Require(Again.Names == Store.Names, "the players load as they were saved");
    Require(Again.Stats == Store.Stats, "the counts load as they were saved");
    Again.StoreInto(Back, Loaded);
    return Back.Text();
}

inline QByteArray WithoutBlankLines(QByteArray Text) {
    while (Text.contains("\n\n")) Text.replace("\n\n", "\n");
    return Text.startsWith('\n') ? Text.mid(1) : Text;
}

inline void RequireRoundTrips(All_Stats& Store, TIniFile& File, const TGameOptions& O) {
    const QByteArray Once = RequireSavedLoadsTheSame(Store, File, O);
    if (Once.isEmpty()) return;
    TIniFile Again;
    Require(Again.Parse(Once) == TIniFile::Sound, "a second save loads");
    All_Stats Store2;
    TGameOptions O2;
    QStringList Mended;
    Store2.LoadFrom(Again, O2, Mended);
    TIniFile Twice;
    Twice.Parse(Once);
    Require(WithoutBlankLines(RequireSavedLoadsTheSame(Store2, Twice, O2)) ==
                WithoutBlankLines(Once),
            "a load and a save keep the file");
}

// Options, names and counts as a load may leave them.
inline void RequireInRange(const All_Stats& Store, const TGameOptions& O, bool Legacy) {
    Require(O.GameIndex >= 0 && O.GameIndex < GameCount, "a game of the table");
    Require(O.CardBack >= FirstCardBack && O.CardBack <= LastCardBack, "a card design");
    Require(O.PlayerIndex >= 0 && O.PlayerIndex < MaxPlayers, "a player slot");
    Require(O.Window == FittedWindow(O.Window, Legacy), "window bounds within the largest table");
    for (const QString& Name : Store.Names)
        Require(NormalisePlayerName(Name) == Name, "names the file can hold");
    for (const auto& Player : Store.Stats)
        for (const Stat_Info& S : Player) Require(S.Sane() == S, "counts that can stand");
}
