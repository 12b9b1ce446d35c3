/*
 * Checks loading and saving of the settings file from both sides: texts written by hand are loaded
 * and compared with the expected options, names and counts, and saved texts are read back as lines
 * and sections. The store in Stats holds names and counts, while the options travel in a separate
 * TGameOptions that ReadSettings fills and WriteSettings takes. ReadSettings answers whether this
 * was a first run. Reload loads the saved file into another store, so what it finds can only have
 * come through the file.
 */
#include "store_files.h"

namespace {

TEST_F(StoreFiles, FirstRunHasTheDefaults) {
    TGameOptions O;
    O.CardBack = 60; // whatever the game held, a load sets every option
    O.AutoMove = false;
    O.GameIndex = gnKlondike;
    // Counts already in the store must go too: a load without a file leaves zeros, not the earlier
    // numbers.
    Stats->Stats[0][gnKlondike] = {1, 2, 3};
    EXPECT_TRUE(Stats->ReadSettings(O));
    EXPECT_EQ(O.GameIndex, gnPyramid);
    EXPECT_EQ(O.CardBack, 55);
    EXPECT_TRUE(O.AutoMove);
    EXPECT_TRUE(O.AskName);
    EXPECT_EQ(O.PlayerIndex, 0);
    EXPECT_EQ(O.Window, (TWindowPos{0, 0, 640, 480}));
    EXPECT_EQ(Stats->Stats[0][gnKlondike], Stat_Info{});
    EXPECT_TRUE(Stats->SettingsMessage().isEmpty());
    // Nines differ from all four defaults, so a value that IniWindowPos failed to set would show.
    int X = 9, Y = 9, W = 9, H = 9;
    Stats->IniWindowPos(X, Y, W, H);
    EXPECT_EQ((TWindowPos{X, Y, W, H}), (TWindowPos{0, 0, 640, 480}));
}

TEST_F(StoreFiles, AFileWithoutVersionIsAFirstRunButStillLoads) {
    // Only the Version key is missing. Its absence alone makes the answer true, and the options,
    // names and counts are still taken.
    WriteAll(IniPath(), "[Options]\nInitial=Golf\nUser0=Ann\n[Stats for Ann]\nGolf=1 2 0\n");
    TGameOptions O;
    EXPECT_TRUE(Stats->ReadSettings(O));
    EXPECT_EQ(O.GameIndex, gnGolf);
    EXPECT_EQ(Stats->Stats[0][gnGolf], (Stat_Info{1, 2, 0}));
}

struct TOptionCase {
    // The test puts these after an [Options] header, so they belong to that section until a
    // [Window] line begins the other.
    const char* Lines; // in [Options] and [Window]
    TGameOptions Expected;
};

// Builds an expected result from the defaults plus one change, so a case names only what its lines
// should alter. The lambdas capture nothing and therefore convert to the function pointer.
TGameOptions With(void (*Change)(TGameOptions&)) {
    TGameOptions O;
    Change(O);
    return O;
}

TEST_F(StoreFiles, OptionsGetTheirDefaultsAndCorrections) {
    // An expected {} means the value was refused and the default stands. CardBack takes 67 but not
    // 54 or 70, and 60x fails because the whole value must be a number. The switches take only 0
    // and 1, and a game name must match in letter case, unlike sections and keys. A width of 0
    // falls back to 640, yet a height of 0 is kept.
    const TOptionCase Cases[] = {
        {"CardBack=70", {}},
        {"CardBack=54", {}},
        {"CardBack=67", With([](TGameOptions& O) { O.CardBack = 67; })},
        {"CardBack=six", {}},
        {"CardBack=60x", {}},
        {"AutoMove=0\nAsk4Name=0", With([](TGameOptions& O) { O.AutoMove = O.AskName = false; })},
        {"AutoMove=yes\nAsk4Name=", {}},
        {"AutoMove=2", {}},
        {"Initial=Klondike", With([](TGameOptions& O) { O.GameIndex = gnKlondike; })},
        {"Initial=klondike", {}},
        {"Initial=Patience", {}},
        {"CurrPlyr=31", With([](TGameOptions& O) { O.PlayerIndex = 31; })},
        {"CurrPlyr=32", {}},
        {"CurrPlyr=-1", {}},
        {"[Window]\nwidth=0\nheight=0", With([](TGameOptions& O) { O.Window.Height = 0; })},
        {"[Window]\nwidth=-5\nheight=-1", {}},
        {"[Window]\nxpos=-3\nypos=-1", {}},
        {"[Window]\nxpos=10\nypos=20\nwidth=800\nheight=600", With([](TGameOptions& O) {
             O.Window = {10, 20, 800, 600};
         })},
        {"[Window]\nxpos=ten\nwidth=1e3", {}},
        {"[WINDOW]\nXPOS=7", With([](TGameOptions& O) { O.Window.Left = 7; })},
        {"[Window]\nwidth=2147483647\nheight=2147483647",
         With([](TGameOptions& O) { O.Window.Width = O.Window.Height = MaxTableExtent; })},
        {"[Window]\nxpos=8193\nypos=2147483647\nwidth=8192\nheight=8192", With([](TGameOptions& O) {
             // Too large a number is cut to MaxTableExtent and does not fall back to the default:
             // xpos=8193 does not become 0. Positions and sizes share this bound.
             O.Window = {MaxTableExtent, MaxTableExtent, MaxTableExtent, MaxTableExtent};
         })},
    };
    for (const TOptionCase& C : Cases) {
        // One store loads all the cases in turn, so each load must also replace the window left by
        // the case before.
        WriteAll(IniPath(), QByteArray("[Options]\nVersion=2.2\n") + C.Lines + "\n");
        TGameOptions O;
        EXPECT_FALSE(Stats->ReadSettings(O)) << C.Lines;
        EXPECT_EQ(O, C.Expected) << C.Lines;
        int X, Y, W, H;
        Stats->IniWindowPos(X, Y, W, H);
        EXPECT_EQ((TWindowPos{X, Y, W, H}), C.Expected.Window) << C.Lines;
    }
    // A bad option is corrected without a copy of the file, whereas unreadable counts do cause
    // one.
    EXPECT_TRUE(KeptFiles().isEmpty());
}

TEST_F(StoreFiles, ANewFileHoldsTheOptionsAndOneSectionPerPlayer) {
    Stats->Names[0] = "Ann";
    Stats->Stats[0][gnKlondike] = {3, 10, 0};
    ASSERT_TRUE(Stats->WriteSettings(TGameOptions{}));
    const QByteArray Text = IniText();
    // Only slots with a name get a User line, so User0 is followed directly by the two blank lines
    // that end a section.
    EXPECT_TRUE(Text.startsWith("[Options]\nVersion=2.2\nInitial=Pyramid\nCardBack=55\n"
                                "AutoMove=1\nAsk4Name=1\nCurrPlyr=0\nUser0=Ann\n\n\n"
                                "[Window]\nxpos=0\nypos=0\nwidth=640\nheight=480\n\n\n"
                                "[Stats for Ann]\nAccordion=0 0 0\n"))
        << Text.toStdString();
    const QStringList Ann = SectionLines(Text, "Stats for Ann");
    // One line per game, including those not played. Fatal, since last() below needs a list that
    // is not empty.
    ASSERT_EQ(Ann.size(), 47);
    EXPECT_TRUE(Ann.contains("Klondike=3 10 0"));
    EXPECT_TRUE(Ann.contains("Baker's Dozen=0 0 0"));
    EXPECT_TRUE(Ann.contains("Forty Thieves (w/ grace)=0 0 0"));
    EXPECT_EQ(Ann.last(), "Stack Test Area=0 0 0");
    EXPECT_TRUE(Text.endsWith("Stack Test Area=0 0 0\n"));
}

TEST_F(StoreFiles, ALoadSaveLoadRoundTripKeepsEverything) {
    // Names that could upset a parser: quotes, a letter outside ASCII, and a start with '#' and a
    // ';' inside, both of which can mark a comment.
    const char* Names[] = {"Ann", "\"Bob\"", "Zoë O'Neil", "#1 ;x <<<"};
    for (int P = 0; P < 4; ++P) {
        Stats->Names[size_t(P)] = QString::fromUtf8(Names[P]);
        // Wins are P + G and deals 2 * G + 100 * P, which is never less, so the load has no reason
        // to correct them. Player 3 in game 5 gets {8, 310, -1}.
        for (int G = 0; G < GameCount; ++G)
            Stats->Stats[size_t(P)][size_t(G)] = {P + G, 2 * G + 100 * P, G % 3 - P};
    }
    TGameOptions O;
    O.GameIndex = gnStackTestArea;
    O.CardBack = 61;
    O.AutoMove = false;
    O.AskName = false;
    O.PlayerIndex = 3;
    O.Window = {12, 34, 1024, 0};
    ASSERT_TRUE(Stats->WriteSettings(O));
    const QByteArray First = IniText();

    TGameOptions Loaded;
    // Starts as true, so the check below fails if Reload does not set it.
    bool FirstRun = true;
    auto Again = Reload(Loaded, &FirstRun);
    EXPECT_FALSE(FirstRun);
    EXPECT_EQ(Loaded, O);
    EXPECT_EQ(Again->Names, Stats->Names);
    EXPECT_EQ(Again->Stats, Stats->Stats);
    ASSERT_TRUE(Again->WriteSettings(Loaded));
    // Saving what was loaded gives the same bytes, so blank lines and sections do not pile up from
    // save to save.
    EXPECT_EQ(IniText(), First);
    EXPECT_EQ(ConfigFiles(), QStringList{"Qmoor.Ini"});
}

TEST_F(StoreFiles, SectionsAndKeysMatchInAnyLetterCase) {
    WriteAll(IniPath(), "[OPTIONS]\nversion=2.2\nuser0=Ann\n"
                        "[stats for ann]\nKLONDIKE=3 10 0\nGolfs=5 5 5\nPyramid=\n");
    TGameOptions O;
    EXPECT_FALSE(Stats->ReadSettings(O));
    ASSERT_EQ(Stats->Names[0], "Ann");
    EXPECT_EQ(Stats->Stats[0][gnKlondike], (Stat_Info{3, 10, 0}));
    EXPECT_EQ(Stats->Stats[0][gnGolf], Stat_Info{}); // differs in more than letter case
    EXPECT_EQ(Stats->Stats[0][gnPyramid], Stat_Info{});

    // A save spells every section and key as the program does, and keeps what it does not know.
    ASSERT_TRUE(Stats->WriteSettings(O));
    const QByteArray Text = IniText();
    EXPECT_FALSE(Text.contains("[OPTIONS]"));
    EXPECT_FALSE(Text.contains("[stats for ann]"));
    EXPECT_FALSE(Text.contains("KLONDIKE"));
    const QStringList Ann = SectionLines(Text, "Stats for Ann");
    EXPECT_TRUE(Ann.contains("Klondike=3 10 0"));
    EXPECT_TRUE(Ann.contains("Golfs=5 5 5"));
    EXPECT_TRUE(SectionLines(Text, "Options").contains("Version=2.2"));
}

TEST_F(StoreFiles, ASaveKeepsTheFilesOtherSectionsAndKeys) {
    WriteAll(IniPath(), "; written by hand\n[Options]\nVersion=2.2\nColour=red\nUser5=Eve\n"
                        "[Stats for Eve]\nGolf=1 1 0\n[Extra]\nfoo=bar\n");
    // The store has not loaded this file, so the save itself must read what is on disk and merge
    // into it. User5 stays although no name was put in that slot here.
    Stats->Names[0] = "Ann";
    ASSERT_TRUE(Stats->WriteSettings(TGameOptions{}));
    const QByteArray Text = IniText();
    EXPECT_TRUE(Text.startsWith("; written by hand\n"));
    EXPECT_TRUE(SectionLines(Text, "Options").contains("Colour=red"));
    EXPECT_TRUE(SectionLines(Text, "Options").contains("User5=Eve"));
    EXPECT_EQ(SectionLines(Text, "Stats for Eve"), QStringList{"Golf=1 1 0"});
    EXPECT_EQ(SectionLines(Text, "Extra"), QStringList{"foo=bar"});
}

TEST_F(StoreFiles, PlayersWhoseNamesDifferOnlyInLetterCaseKeepTheirOwnStatistics) {
    // Section names match in any letter case, so a plain "Stats for ann" would be the same section
    // as "Stats for Ann". The first such player keeps the plain name and the later ones get a
    // number in theirs. The last name looks like a section name itself but only yields "Stats for
    // Stats for Ann".
    const char* Names[] = {"Ann", "Bob", "ann", "ANN", "Stats for Ann"};
    for (int P = 0; P < 5; ++P) {
        Stats->Names[size_t(P)] = Names[P];
        // Different counts for each player, so that statistics read from another's section would
        // show.
        Stats->Stats[size_t(P)][gnKlondike] = {P, 10 + P, 0};
    }
    ASSERT_TRUE(Stats->WriteSettings(TGameOptions{}));
    const QByteArray Text = IniText();
    EXPECT_TRUE(SectionLines(Text, "Stats for Ann").contains("Klondike=0 10 0"));
    EXPECT_TRUE(SectionLines(Text, "Stats 2 for ann").contains("Klondike=2 12 0"));
    EXPECT_TRUE(SectionLines(Text, "Stats 3 for ANN").contains("Klondike=3 13 0"));
    EXPECT_TRUE(SectionLines(Text, "Stats for Stats for Ann").contains("Klondike=4 14 0"));

    TGameOptions O;
    auto Again = Reload(O);
    EXPECT_EQ(Again->Names, Stats->Names);
    EXPECT_EQ(Again->Stats, Stats->Stats);
}

TEST_F(StoreFiles, NamesTheFileCannotHoldAreNormalisedOnLoad) {
    // The outer blanks go, '=' becomes '-' and square brackets become round ones. The statistics
    // are then looked up under the corrected name, A-b (x).
    WriteAll(IniPath(), "[Options]\nVersion=2.2\nUser0=  A=b [x]\t\nUser1=\n"
                        "[Stats for A-b (x)]\nGolf=1 2 0\n");
    TGameOptions O;
    Stats->ReadSettings(O);
    EXPECT_EQ(Stats->Names[0], "A-b (x)");
    EXPECT_TRUE(Stats->Names[1].isEmpty());
    EXPECT_EQ(Stats->Stats[0][gnGolf], (Stat_Info{1, 2, 0}));
}

TEST_F(StoreFiles, ANameThatReachedTheStoreUnnormalisedIsSavedAsTheFileCanHoldIt) {
    // Written as it is, the ']' would close the section header early and the line end would split
    // it. The save turns the name into "A)b" for both the User line and the section, so the counts
    // are found again.
    Stats->Names[0] = "A]b\n";
    Stats->Names[1] = "\x01"; // nothing the file can hold: saved as a free slot
    Stats->Stats[0][gnGolf] = {1, 2, 0};
    ASSERT_TRUE(Stats->WriteSettings(TGameOptions{}));
    EXPECT_FALSE(SectionLines(IniText(), "Options").join(' ').contains("User1"));
    TGameOptions O;
    auto Again = Reload(O);
    EXPECT_EQ(Again->Names[0], "A)b");
    EXPECT_TRUE(Again->Names[1].isEmpty());
    EXPECT_EQ(Again->Stats[0][gnGolf], (Stat_Info{1, 2, 0}));
}

} // namespace
