/*
 * Checks the table of games as data, without playing one. The GameTableRow tests run once per row
 * and hold every row to the same rules for layout letters, stack indexes, runs, flags and scalars;
 * the tests after them compare chosen rows and card sizes with fixed values. Coverage turns a run
 * list into a hit count per stack, which the overlap, flag and position tests read, while
 * ExpectRunsInRange judges the runs themselves. NoStack marks both an absent index and the end of
 * a run list.
 */
#include "engine/game_info.h"
#include "rules/game_table.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

namespace {

// The stacks a list of runs reaches, each counted once per run that names it; a run list
// ends at the first run whose First is 250.
template <typename Run, size_t N>
std::vector<int> Coverage(const std::array<Run, N>& Runs, int Stacks) {
    std::vector<int> Hits(size_t(Stacks), 0);
    for (const Run& R : Runs) {
        if (R.First == NoStack) break;
        // Both ends of a run count. Runs 0 to 2 and 2 to 3 over five stacks give 1, 1, 2, 1, 0:
        // the 2 shows an overlap, the 0 a stack left out. The K < Stacks test keeps a run that
        // reaches too far from writing past Hits; ExpectRunsInRange reports it.
        for (int K = R.First; K <= R.Last && K < Stacks; ++K) ++Hits[size_t(K)];
    }
    return Hits;
}

// Every run before the end marker is well formed and inside the table.
template <typename Run, size_t N>
void ExpectRunsInRange(const std::array<Run, N>& Runs, int Stacks, const std::string& What) {
    bool Ended = false;
    for (const Run& R : Runs) {
        if (R.First == NoStack) Ended = true;
        // Entries behind the marker must be blank as well. Coverage stops at the marker, so a run
        // left there would otherwise go unnoticed.
        if (Ended) {
            EXPECT_EQ(R.First, NoStack) << What;
            EXPECT_EQ(R.Last, NoStack) << What;
            continue;
        }
        EXPECT_LE(R.First, R.Last) << What;
        EXPECT_LT(R.Last, Stacks) << What;
    }
}

// Spaces only separate groups: "P K PPPPP P" has 1 + 1 + 5 + 1 = 8 letters.
int LetterCount(const char* Layout) {
    int N = 0;
    for (const char* P = Layout; *P; ++P)
        if (*P != ' ') ++N;
    return N;
}

class GameTableRow : public testing::TestWithParam<int> {
protected:
    // GetParam() can be read while the fixture is constructed, so both members are ready before
    // the test body. Name starts with the index so that a failure points to its row.
    const Game_Info& D = GameTable[size_t(GetParam())];
    std::string Name = std::to_string(GetParam()) + " " + GameTable[size_t(GetParam())].Name;
};

TEST_P(GameTableRow, LayoutHasOneKnownLetterPerStack) {
    EXPECT_EQ(LetterCount(D.Layout), D.StackCount) << Name;
    for (const char* P = D.Layout; *P; ++P)
        EXPECT_NE(std::strchr(" PJKLM3WXYZ", *P), nullptr) << Name << ": '" << *P << "'";
}

TEST_P(GameTableRow, IndexFieldsNameStacksOrNone) {
    for (int V : {D.StockIdx, D.WasteLo, D.WasteHi, D.ReserveLo, D.ReserveHi, D.TableauLo,
                  D.TableauHi, D.FoundLo, D.FoundHi})
        EXPECT_TRUE(V == NoStack || V < D.StackCount) << Name << ": " << V;
    const std::pair<int, int> Ranges[] = {{D.WasteLo, D.WasteHi},
                                          {D.ReserveLo, D.ReserveHi},
                                          {D.TableauLo, D.TableauHi},
                                          {D.FoundLo, D.FoundHi}};
    for (auto [Lo, Hi] : Ranges) {
        // A range with one end missing would mislead a loop from Lo to Hi: 2 to 250 would run far
        // past the last stack.
        EXPECT_EQ(Lo == NoStack, Hi == NoStack) << Name;
        if (Lo != NoStack) {
            EXPECT_LE(Lo, Hi) << Name;
        }
    }
}

TEST_P(GameTableRow, RunsAreWellFormedAndNeverOverlap) {
    ExpectRunsInRange(D.XRuns, D.StackCount, Name + " x");
    ExpectRunsInRange(D.YRuns, D.StackCount, Name + " y");
    ExpectRunsInRange(D.LayerRuns, D.StackCount, Name + " layer");
    ExpectRunsInRange(D.PickRuns, D.StackCount, Name + " pick");
    ExpectRunsInRange(D.RuleRuns, D.StackCount, Name + " rule");
    ExpectRunsInRange(D.ShowRuns, D.StackCount, Name + " show");
    // Zero hits are allowed here, since a list may leave stacks out; two hits would give one stack
    // two values for the same property.
    for (const auto& Hits :
         {Coverage(D.XRuns, D.StackCount), Coverage(D.YRuns, D.StackCount),
          Coverage(D.LayerRuns, D.StackCount), Coverage(D.PickRuns, D.StackCount),
          Coverage(D.RuleRuns, D.StackCount), Coverage(D.ShowRuns, D.StackCount)})
        for (int K = 0; K < D.StackCount; ++K)
            EXPECT_LE(Hits[size_t(K)], 1) << Name << " stack " << K;
}

TEST_P(GameTableRow, EveryStackHasPickRuleAndShowFlags) {
    for (const auto& Hits : {Coverage(D.PickRuns, D.StackCount), Coverage(D.RuleRuns, D.StackCount),
                             Coverage(D.ShowRuns, D.StackCount)})
        for (int K = 0; K < D.StackCount; ++K)
            EXPECT_EQ(Hits[size_t(K)], 1) << Name << " stack " << K;
}

TEST_P(GameTableRow, EveryDrawnStackHasAPosition) {
    const std::vector<int> X = Coverage(D.XRuns, D.StackCount);
    const std::vector<int> Y = Coverage(D.YRuns, D.StackCount);
    std::vector<int> Show(size_t(D.StackCount), 0);
    for (const Value_Run& R : D.ShowRuns) {
        if (R.First == NoStack) break;
        for (int K = R.First; K <= R.Last; ++K) Show[size_t(K)] = R.Value;
    }
    for (int K = 0; K < D.StackCount; ++K) {
        // Show values are flags, so a single bit is tested. Accordion's stack 7 has show value 2
        // and so needs no x or y.
        if (Show[size_t(K)] & 2) continue; // hidden: never drawn
        EXPECT_EQ(X[size_t(K)], 1) << Name << " stack " << K;
        EXPECT_EQ(Y[size_t(K)], 1) << Name << " stack " << K;
    }
}

TEST_P(GameTableRow, ScalarsAreInTheirRanges) {
    EXPECT_TRUE(D.DeckCount == 1 || D.DeckCount == 2) << Name;
    EXPECT_LT(D.ScorePos, 8) << Name;
    EXPECT_GE(D.CardSize, 0) << Name;
    EXPECT_LT(D.CardSize, CardSizeCount) << Name;
    // A class inside the array can still be empty, as class 19 is with width 0, so the index test
    // alone is not enough.
    EXPECT_GT(CardSizeTable[size_t(D.CardSize)].Width, 0) << Name;
    EXPECT_GT(std::strlen(D.Name), 0u);
    EXPECT_GT(std::strlen(D.HelpKey), 0u);
}

INSTANTIATE_TEST_SUITE_P(AllGames, GameTableRow, testing::Range(0, GameCount));

TEST(GameTable, NamesAreUnique) {
    for (int A = 0; A < GameCount; ++A)
        for (int B = A + 1; B < GameCount; ++B)
            EXPECT_STRNE(GameTable[size_t(A)].Name, GameTable[size_t(B)].Name);
}

// A few rows checked field by field against the published table.
TEST(GameTable, AccordionRow) {
    // Rows are found by position here and in the tests below, so a row inserted ahead of one of
    // these makes its test fail.
    const Game_Info& D = GameTable[0];
    EXPECT_STREQ(D.Name, "Accordion");
    EXPECT_STREQ(D.HelpKey, "accordion");
    EXPECT_STREQ(D.Layout, "P K PPPPP P");
    EXPECT_EQ(D.CardSize, 12);
    EXPECT_EQ(D.ScorePos, 4);
    EXPECT_EQ(D.Spacing, 20);
    EXPECT_EQ(D.StockIdx, 0);
    EXPECT_EQ(D.ReserveLo, 1);
    EXPECT_EQ(D.TableauLo, 2);
    EXPECT_EQ(D.TableauHi, 6);
    EXPECT_EQ(D.FoundLo, 7);
    EXPECT_EQ(D.WasteLo, NoStack);
    EXPECT_EQ(D.XRuns[1].Start, 60);
    EXPECT_EQ(D.XRuns[1].Step, 90);
    EXPECT_EQ(D.XRuns[1].First, 1);
    EXPECT_EQ(D.XRuns[1].Last, 6);
    EXPECT_EQ(D.LayerRuns[0].First, NoStack);
    EXPECT_EQ(D.ShowRuns[3].Value, 2);
    EXPECT_EQ(D.ShowRuns[3].First, 7);
}

TEST(GameTable, AuldLangSyneAndTamOShanterDifferInScoreAndMarks) {
    const Game_Info& A = GameTable[1];
    const Game_Info& T = GameTable[2];
    EXPECT_STREQ(T.Name, "Tam O'Shanter");
    EXPECT_EQ(A.StartScore, 4);
    EXPECT_EQ(T.StartScore, 0);
    EXPECT_STREQ(A.Layout, T.Layout);
    EXPECT_STREQ(A.HelpKey, T.HelpKey);
    // The two rows hold the same two show values in swapped order. The per-row tests would not
    // notice a mix-up, as neither 16 nor 1 contains bit 2.
    EXPECT_EQ(A.ShowRuns[1].Value, 16);
    EXPECT_EQ(A.ShowRuns[2].Value, 1);
    EXPECT_EQ(T.ShowRuns[1].Value, 1);
    EXPECT_EQ(T.ShowRuns[2].Value, 16);
}

TEST(GameTable, SultanRow) {
    const Game_Info& D = GameTable[44];
    EXPECT_STREQ(D.Name, "Sultan");
    EXPECT_EQ(D.DeckCount, 2);
    EXPECT_EQ(D.StackCount, 19);
    EXPECT_EQ(D.TableauLo, 11);
    EXPECT_EQ(D.FoundLo, 2);
    EXPECT_EQ(D.FoundHi, 10);
    EXPECT_EQ(D.YRuns[4].Start, 5);
    EXPECT_EQ(D.YRuns[4].Step, 82);
    EXPECT_EQ(D.RuleRuns[2].Value, 0x1);
    EXPECT_EQ(D.RuleRuns[2].First, 6);
    EXPECT_EQ(D.RuleRuns[4].Value, 0x8400);
}

TEST(GameTable, GapsAndPyramidRows) {
    const Game_Info& G = GameTable[18];
    EXPECT_EQ(G.StackCount, 53);
    EXPECT_EQ(G.Spacing, 0);
    EXPECT_EQ(G.LayerRuns[3].Start, 1);
    EXPECT_EQ(G.LayerRuns[3].Step, 1);
    EXPECT_EQ(G.LayerRuns[3].First, 40);
    const Game_Info& P = GameTable[29];
    EXPECT_STREQ(P.Name, "Pyramid");
    EXPECT_EQ(P.StackCount, 32);
    EXPECT_EQ(P.XRuns[7].Start, 110);
    EXPECT_EQ(P.XRuns[7].Last, 30);
    EXPECT_EQ(P.LayerRuns[5].Start, 6);
    EXPECT_EQ(P.ShowRuns[3].Value, 2);
    EXPECT_EQ(P.ShowRuns[3].First, 31);
}

TEST(GameTable, StackTestAreaRow) {
    const Game_Info& D = GameTable[46];
    EXPECT_STREQ(D.Name, "Stack Test Area");
    EXPECT_STREQ(D.HelpKey, "area");
    // Eleven letters stand for stacks 0 to 10: P is stack 9, the stock, and 3 is stack 10, the
    // waste. Tests that play this game address stacks by these numbers.
    EXPECT_STREQ(D.Layout, "KYXJ LZWM J P3");
    EXPECT_EQ(D.CardSize, 7);
    EXPECT_EQ(D.Spacing, 16);
    EXPECT_EQ(D.StockIdx, 9);
    EXPECT_EQ(D.WasteLo, 10);
    EXPECT_EQ(D.TableauHi, 8);
    EXPECT_EQ(D.FoundLo, NoStack);
    EXPECT_EQ(D.XRuns[3].Start, 20);
    EXPECT_EQ(D.XRuns[3].Step, 150);
    EXPECT_EQ(D.YRuns[3].Start, 380);
    EXPECT_EQ(D.LayerRuns[0].Start, 1);
    EXPECT_EQ(D.RuleRuns[0].Value, 0x620);
}

TEST(GameTable, CardSizeSeries) {
    EXPECT_EQ(CardSizeTable[3].Width, 45);
    EXPECT_EQ(CardSizeTable[3].Height, 60);
    EXPECT_EQ(CardSizeTable[11].Width, 69);
    EXPECT_EQ(CardSizeTable[12].Width, 71);
    EXPECT_EQ(CardSizeTable[12].Height, 96);
    EXPECT_EQ(CardSizeTable[18].Height, 120);
    // Enlarging a card adds six classes: class 12 still finds 18, while 13 + 6 = 19 has no size
    // and the card keeps its plain place.
    EXPECT_EQ(CardSizeTable[19].Width, 0);
    EXPECT_EQ(CardSizeTable[24].Height, 0);
}

} // namespace
