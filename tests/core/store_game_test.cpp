// The settings and the running game.
#include "store_files.h"
#include "tests/support/test_host.h"

#include <QFileInfo>

#include <vector>

namespace {

// These tests carry settings between the store's files and a running game, in both directions.
// Settings text is written to the temporary folder and LoadSettings or ImportLegacy puts it into
// the game, or SaveSettings writes the game's fields and the text is read back by section. Where a
// game gets selected on loading, the deal is checked as well: a deck is rebuilt from the saved
// seed and compared, as a list of faces in card order, with the one in play.
std::vector<int> Order(const TDeck& D) {
    std::vector<int> Out;
    for (int I = 0; I < D.CardCount; ++I)
        Out.push_back(TCard::FaceIndex(D.Cards[size_t(I)]->Rank, D.Cards[size_t(I)]->Suit));
    return Out;
}

// The deck was shuffled from the deal number the caption shows, so a restart deals it again.
void ExpectDealShown(TTestGame& T) {
    // A generator of its own repeats the shuffle, so the check does not move DealRand on.
    TRand Again(DealRand->SavedSeed);
    const TDeck Expected(T.G->DeckCount, Again);
    EXPECT_EQ(Order(*T.G->Deck), Order(Expected));
    EXPECT_TRUE(T.Host.Caption.endsWith(" - deal: " + QString::number(DealRand->SavedSeed)))
        << T.Host.Caption.toStdString();
}

// The base SetUp has to run first, as it makes the folders and the store. Moving the generator on
// afterwards matters to ExpectDealShown: a deck shuffled from wherever DealRand stood would not
// match the one rebuilt from SavedSeed.
class StoreAndGame : public StoreFiles {
protected:
    void SetUp() override {
        StoreFiles::SetUp();
        DealRand->Next(100); // the generator has moved on since it was seeded
    }
    TTestGame T;
};

TEST_F(StoreAndGame, AFirstRunSelectsPyramidWithTheDefaults) {
    // Values unlike the defaults, 55 and true, are set first, so the checks show that loading
    // really replaces them.
    T.G->CardBack = 60;
    T.G->AskName = false;
    EXPECT_TRUE(Stats->LoadSettings(*T.G));
    EXPECT_EQ(T.G->GameIndex, gnPyramid);
    EXPECT_EQ(T.Host.Caption.section(" - ", 0, 0), "Pyramid");
    EXPECT_EQ(T.G->CardBack, 55);
    EXPECT_TRUE(T.G->AutoMove);
    EXPECT_TRUE(T.G->AskName);
    EXPECT_EQ(T.G->PlayerIndex, 0);
    // The outer parentheses keep the commas inside the braces from splitting the macro's
    // arguments.
    EXPECT_EQ((TWindowPos{T.G->WindowLeft, T.G->WindowTop, T.G->TableWidth, T.G->TableHeight}),
              (TWindowPos{0, 0, 640, 480}));
    ExpectDealShown(T);
}

TEST_F(StoreAndGame, LoadSettingsPutsTheOptionsIntoTheGame) {
    WriteAll(IniPath(), "[Options]\nVersion=2.2\nInitial=Klondike\nCardBack=61\nAutoMove=0\n"
                        "Ask4Name=0\nCurrPlyr=1\nUser0=Ann\nUser1=Bob\n"
                        "[Window]\nxpos=10\nypos=20\nwidth=800\nheight=600\n"
                        "[Stats for Bob]\nKlondike=3 10 0\n");
    // False because a settings file exists; the first run above answers true.
    EXPECT_FALSE(Stats->LoadSettings(*T.G));
    EXPECT_EQ(T.G->GameIndex, gnKlondike);
    EXPECT_EQ(T.G->CardBack, 61);
    EXPECT_FALSE(T.G->AutoMove);
    EXPECT_FALSE(T.G->AskName);
    EXPECT_EQ(T.G->PlayerIndex, 1);
    EXPECT_EQ((TWindowPos{T.G->WindowLeft, T.G->WindowTop, T.G->TableWidth, T.G->TableHeight}),
              (TWindowPos{10, 20, 800, 600}));
    // CurrPlyr counts from 0, so 1 is Bob, and his section is matched by name to the same index in
    // Stats.
    EXPECT_EQ(Stats->Stats[1][gnKlondike], (Stat_Info{3, 10, 0}));
    EXPECT_GT(T.G->StackCount, 0);
    ExpectDealShown(T);
}

TEST_F(StoreAndGame, AWindowWithNoHeightStillSelectsTheGame) {
    WriteAll(IniPath(), "[Options]\nVersion=2.2\nInitial=Golf\n[Window]\nwidth=0\nheight=0\n");
    Stats->LoadSettings(*T.G);
    EXPECT_EQ(T.G->GameIndex, gnGolf);
    // The two zeros are taken differently: the width becomes 640, while the height stays 0 and
    // must not keep Golf from being selected.
    EXPECT_EQ(T.G->TableWidth, 640);
    EXPECT_EQ(T.G->TableHeight, 0);
}

TEST_F(StoreAndGame, SaveSettingsWritesWhatTheGameHolds) {
    T.G->SelectGame(gnGolf);
    T.G->CardBack = 58;
    T.G->AutoMove = false;
    T.G->PlayerIndex = 0;
    T.G->WindowLeft = 5;
    T.G->TableHeight = 500;
    Stats->Names[0] = "Ann";
    ASSERT_TRUE(Stats->SaveSettings(*T.G));
    const QStringList Options = SectionLines(IniText(), "Options");
    EXPECT_TRUE(Options.contains("Initial=Golf"));
    EXPECT_TRUE(Options.contains("CardBack=58"));
    EXPECT_TRUE(Options.contains("AutoMove=0"));
    // Only xpos and height were set here; the other two are what the game already held. Comparing
    // whole lists also fixes the order of the keys.
    EXPECT_EQ(SectionLines(IniText(), "Window"),
              (QStringList{"xpos=5", "ypos=0", "width=640", "height=500"}));
}

TEST_F(StoreAndGame, ImportLegacySelectsTheImportedGame) {
    WriteAll(LegacyPath(),
             "[Options]\nInitial=Klondike\nCardBack=57\n[Stats for Ann]\nGolf=1 2 0\n");
    // The current file disagrees on both game and card back, so Klondike and 57 can only have come
    // from the old file.
    WriteAll(IniPath(), "[Options]\nVersion=2.2\nInitial=Golf\nCardBack=66\n");
    T.G->AutoMove = false; // an option the old file leaves alone stays as it was
    ASSERT_TRUE(Stats->ImportLegacy(*T.G));
    EXPECT_EQ(T.G->GameIndex, gnKlondike);
    EXPECT_EQ(T.G->CardBack, 57);
    EXPECT_FALSE(T.G->AutoMove);
    // The old file has no User0 line; the name comes from its statistics section.
    EXPECT_EQ(Stats->Names[0], "Ann");
    ExpectDealShown(T);
    ASSERT_TRUE(Stats->SaveSettings(*T.G));
    // The old file is looked for only after a successful save, when the imported settings are in
    // the new file.
    EXPECT_FALSE(QFileInfo::exists(LegacyPath()));
    EXPECT_TRUE(SectionLines(IniText(), "Options").contains("Initial=Klondike"));
}

TEST_F(StoreAndGame, WithoutALegacyFileTheGameIsLeftAlone) {
    T.G->CardBack = 60;
    EXPECT_FALSE(Stats->ImportLegacy(*T.G));
    // An index of -1 means no game was selected, so a failed import does not start one.
    EXPECT_EQ(T.G->GameIndex, -1);
    EXPECT_EQ(T.G->CardBack, 60);
}

} // namespace
