// The statistics dialogs: the percentage text, the single-game and all-games grids, and
// clearing the current player's record.
#include "tests/ui/ui_fixture.h"

#include "ui/all_scr_dlg.h"
#include "ui/one_scr_dlg.h"
#include "ui/percent_text.h"
#include "ui/stats_grid.h"

#include <QPushButton>
#include <QTest>

// Checks how wins and plays become percentages, and how the two statistics dialogs lay them out.
// The fixture starts the form from an ini with three players, the second of them current, and the
// tests then show a dialog and read its grid cell by cell. Cells are addressed by column and then
// row, with headings at index 0. The clearing test also looks at the records behind the grid,
// which go by slot and game index rather than by the order shown.
TEST(PercentText, TruncatesToOneDecimal) {
    struct TCase {
        int Won, Played;
        const char* Text;
    };
    // Digits past the first decimal are cut off: 2 of 3 is 66.66... and gives 66.6, and 1 of 1001
    // is 0.0999... and gives 0.0. The rows with 2147483647 would overflow if the scaling were done
    // in 32 bits.
    const TCase Cases[] = {{1, 3, "33.3"},        {2, 2, "100.0"},
                           {0, 5, "0.0"},         {2, 3, "66.6"},
                           {1, 7, "14.2"},        {1, 1000, "0.1"},
                           {1, 1001, "0.0"},      {2147483647, 2147483647, "100.0"},
                           {1, 2147483647, "0.0"}};
    for (const TCase& C : Cases)
        EXPECT_EQ(PercentText(C.Won, C.Played), C.Text) << C.Won << " of " << C.Played;
}

namespace {
const TStatsGrid& Grid(const TAllScrDlg& D) {
    return *D.AllScrGrid;
}
} // namespace

class StatsDialogTest : public TFormTest {
protected:
    void SetUp() override {
        TFormTest::SetUp();
        // Ann (slot 0), Bob (slot 1) and Cy (slot 2); Bob plays Klondike (25) now.
        WriteQuietIni("User1=Bob\nUser2=Cy\nCurrPlyr=1\n"
                      "[Stats for Ann]\nKlondike=1 3 0\nAccordion=2 2 0\n"
                      "[Stats for Bob]\nKlondike=5 9 0\nGolf=1 4 0\n");
        // The ini must be in place before the start. Starting deals a Klondike game for Bob, which
        // raises his 9 played to the 10 expected below.
        Start();
        ASSERT_EQ(G().GetGameIndex(), 25);
        ASSERT_EQ(G().PlayerIndex, 1);
    }
};

TEST_F(StatsDialogTest, OneGameShowsTheCurrentPlayerFirstThenTheOthersInSlotOrder) {
    TOneScrDlg& D = *Form->OneScrDlg;
    D.show();
    EXPECT_EQ(D.windowTitle(), "Statistics for Klondike");
    const TStatsGrid& Grid = *D.OneScrGrid;
    const QStringList Header = {"Name", "Number Won", "Number Played", "Percent Won"};
    const QStringList Rows[] = {{"Bob", "5", "10", "50.0"}, // the deal in play is counted
                                {"Ann", "1", "3", "33.3"},
                                {"Cy", "0", "0", "  ---"},
                                {"", "", "", ""}};
    for (int C = 0; C < 4; ++C) {
        EXPECT_EQ(Grid.Cell(C, 0), Header[C]);
        // Row 0 holds the headings, so player R is in row R + 1; the last expected row is blank
        // because there are only three players.
        for (int R = 0; R < 4; ++R) EXPECT_EQ(Grid.Cell(C, R + 1), Rows[R][C]) << C << "," << R;
    }
    EXPECT_FALSE(Grid.focusPolicy() & Qt::TabFocus);
    D.OKBtn->click();
    EXPECT_EQ(D.result(), QDialog::Accepted);
}

TEST_F(StatsDialogTest, AllGamesShowsAColumnPerPlayerAndARowPerGame) {
    TAllScrDlg& D = *Form->AllScrDlg;
    D.show();
    const TStatsGrid& Grid = *D.AllScrGrid;
    EXPECT_EQ(Grid.Cell(0, 1), "Accordion");
    EXPECT_EQ(Grid.Cell(0, 46), "Terrace");
    EXPECT_EQ(Grid.rowCount(), 46); // no row for the Stack Test Area
    // Columns put the current player first, so Bob from slot 1 comes before Ann from slot 0.
    EXPECT_EQ(Grid.Cell(1, 0), "Bob");
    EXPECT_EQ(Grid.Cell(2, 0), "Ann");
    EXPECT_EQ(Grid.Cell(3, 0), "Cy");
    // A game's row is its index plus one: Klondike, 25, is in row 26 and Golf, 19, in row 20.
    EXPECT_EQ(Grid.Cell(1, 26), "5/10 = 50.0");
    EXPECT_EQ(Grid.Cell(1, 20), "1/4 = 25.0");
    EXPECT_EQ(Grid.Cell(1, 1), "0/0 = ---");
    EXPECT_EQ(Grid.Cell(2, 26), "1/3 = 33.3");
    EXPECT_EQ(Grid.Cell(2, 1), "2/2 = 100.0");
    EXPECT_EQ(Grid.Cell(3, 26), "0/0 = ---");
    EXPECT_EQ(Grid.Cell(4, 0), "");
}

TEST_F(StatsDialogTest, ClearStatisticsClearsOnlyTheCurrentPlayer) {
    TAllScrDlg& D = *Form->AllScrDlg;
    D.show();
    D.ClearBtn->click();
    EXPECT_TRUE(D.isVisible()); // the dialog stays open, showing the cleared record
    // The deal on the table still counts after clearing, hence 0 of 1 here, while Golf drops to 0
    // of 0 and shows dashes.
    EXPECT_EQ(Grid(D).Cell(1, 26), "0/1 = 0.0");
    EXPECT_EQ(Grid(D).Cell(1, 20), "0/0 = ---");
    EXPECT_EQ(Record(1, 25).Won, 0);
    EXPECT_EQ(Record(1, 25).Played, 1);
    EXPECT_EQ(Record(1, 19).Played, 0);
    EXPECT_EQ(Record(0, 25).Played, 3);
    EXPECT_EQ(Grid(D).Cell(2, 26), "1/3 = 33.3");
    // Escape closes the dialog and clears nothing.
    Record(1, 19).Played = 4;
    // The record was already zero, so the 4 set just before is what would reveal a second
    // clearing.
    QTest::keyClick(&D, Qt::Key_Escape);
    EXPECT_FALSE(D.isVisible());
    EXPECT_EQ(Record(1, 19).Played, 4);
}

TEST_F(StatsDialogTest, EveryPlayerThereCanBeHasARowAndAColumn) {
    // The names are filled in after the start, so the dialogs have to pick them up when shown.
    // Slot 31 comes after the current player's slot and therefore sits at 31 + 1 = 32.
    for (int P = 3; P < MaxPlayers; ++P) Stats().Names[size_t(P)] = QString("P%1").arg(P);
    Form->OneScrDlg->show();
    EXPECT_EQ(Form->OneScrDlg->OneScrGrid->Cell(0, 32), "P31");
    Form->AllScrDlg->show();
    EXPECT_EQ(Form->AllScrDlg->AllScrGrid->Cell(32, 0), "P31");
}
