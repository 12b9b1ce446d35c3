#pragma once

#include "engine/game_info.h"
#include "store/game_options.h"
#include "store/player_name.h"
#include "store/stat_info.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <array>
#include <vector>

class TGame;
class TIniFile;

// The players and their statistics, and the settings file that keeps them with the game's
// options between runs: "Qmoor.Ini" in the user's configuration folder, and the settings
// file of an earlier edition, "patience.ini" in the current folder, which is imported once.
class All_Stats {
public:
    static constexpr int NoGame = GameCount; // what FindGame answers for no game

    TPlayerNames Names; // an empty name is a free slot
    std::array<std::array<Stat_Info, GameCount>, MaxPlayers> Stats;
    // Beside the game's options: the games played last, the latest first, whether the deal
    // in progress is kept at quitting and shown again at the next start, and whether a new
    // deal must be one the solver proves winnable. A file without them has none of them.
    static constexpr int RecentCount = 5;
    std::vector<int> RecentGames;
    bool ResumeOnStart = false;
    bool WinnableOnly = false;

    All_Stats() = default;

    void ClearPlayer(int Player);
    void ClearAll();
    // The first game from Start (mod 47) upwards, wrapping round, named exactly Name.
    static int FindGame(const QString& Name, int Start);

    // The slot of the player the name dialog was given: the player of that exact name, or
    // a new player in the first free slot. -1 when the name is refused (see
    // NormalisePlayerName) or every slot holds another player.
    int ChoosePlayer(const QString& Name);
    // Changes a count of a player in a game, which stays between 0 and the largest count;
    // out-of-range slots and games are ignored.
    void AddPlayed(int Player, int GameNo, int By);
    void AddWon(int Player, int GameNo);
    // GameNo goes to the front of the games played last.
    void NoteRecent(int GameNo);

    // Where the files are: by default the user's configuration folder and the current
    // folder.
    void SetSettingsFolder(const QString& Folder) { ConfigFolder = Folder; }
    QString SettingsFolder() const;
    QString SettingsPath() const;
    void SetLegacyFolder(const QString& Folder) { OldFolder = Folder; }
    QString LegacyPath() const;

    // Window bounds for start-up. LegacyWindowPos answers false, changing nothing, when
    // there is no "patience.ini" it can read.
    bool LegacyWindowPos(int& X, int& Y, int& W, int& H) const;
    void IniWindowPos(int& X, int& Y, int& W, int& H) const;

    // Import or load into the store and the game. ImportLegacy answers whether there was a
    // "patience.ini" to import, LoadSettings whether this is a first run, SaveSettings
    // whether the settings file now holds everything.
    bool ImportLegacy(TGame& G);
    bool LoadSettings(TGame& G);
    bool SaveSettings(TGame& G);

    // The same with the game's options as a plain record.
    bool ReadLegacy(TGameOptions& Options);
    bool ReadSettings(TGameOptions& Options);
    bool WriteSettings(const TGameOptions& Options);

    // The same on contents at hand, without files. LoadFrom answers whether this is a first
    // run, and Mended says what the file held that could not be taken as it stood.
    void ReadLegacyText(const QByteArray& Bytes, TGameOptions& Options);
    bool LoadFrom(const TIniFile& F, TGameOptions& Options, QStringList& Mended);
    void StoreInto(TIniFile& F, const TGameOptions& Options) const;

    // What the player should be told about the settings files (a file that could not be
    // read and was kept aside), empty when all is well. Take clears it, so it is told once.
    const QString& SettingsMessage() const { return Message; }
    QString TakeSettingsMessage();
    // Why the last save failed.
    const QString& SaveError() const { return SaveProblem; }

private:
    int TakeLegacySlot(const QString& Name);
    bool KeepBeforeImport(QString& Why);
    void ReadStatistics(const TIniFile& F, const TPlayerNames& InFile);
    static QStringList MendsOf(const TIniFile& F, const TPlayerNames& Players);
    void WriteStatistics(TIniFile& F, const TPlayerNames& Players) const;
    bool ReadForSave(TIniFile& F, const QString& Path);
    void KeepUnreadable(const TIniFile& F, const QString& Path);
    void KeepPartlyRead(const TIniFile& F, const QString& Path, const QStringList& Mended);
    bool CopyAside(const TIniFile& F, const QString& Path);
    bool MoveAside(const QString& Path);
    void Tell(const QString& Text);

    QString ConfigFolder, OldFolder;
    bool LegacyImported = false; // so that a save may delete it
    QByteArray KeptCopy;         // the contents last copied aside, which are kept once only
    QString KeptPath;            // where the last file kept aside went
    QString KeepError;           // why keeping a file aside failed
    QString SaveProblem;
    QString Message;
};
