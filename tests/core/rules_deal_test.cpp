/*
 * Checks the opening positions of 47 games, first against a table of shapes and then in the finer
 * points of how cards are dealt. Shapes lists the cards and face-down cards per stack and the
 * start score; the first test holds live deals to it, and the last holds stored dumps both to it
 * and to the live deal. Tests in between compare the stacks with the order of the deck, which
 * DeckOrder reads after Deal has run. Games go by the same plain numbers throughout.
 */
#include "tests/core/rules_fixture.h"

#include <QFile>
#include <QRegularExpression>
#include <QTextStream>

#include <map>
#include <vector>

namespace {

// What a game's opening position holds: for stack ranges, the number of cards and of
// face-down cards on each, the stock's count and the start score.
struct TRangeCount {
    // Lo and Hi are both included, and the counts are for each stack in the range, not for the
    // range together. Down is part of Cards: {2, 2, 13, 12} is stack 2 with 13 cards, 12 of them
    // face down.
    int Lo, Hi, Cards, Down;
};
struct TDealShape {
    int Game;
    std::vector<TRangeCount> Ranges; // stacks not named hold nothing
    // A score of -1 means that it depends on the cards dealt; the comparison with this table is
    // then skipped.
    int Score;
};

// Makes one range per stack, counting up from Lo: Staircase(2, {1, 2, 3}, true) gives stacks 2, 3
// and 4 with 0, 1 and 2 cards face down. With AllButTopDown a count has to be at least 1, since 0
// would ask for -1.
std::vector<TRangeCount> Staircase(int Lo, std::vector<int> Counts, bool AllButTopDown) {
    std::vector<TRangeCount> R;
    for (size_t I = 0; I < Counts.size(); ++I)
        R.push_back({Lo + int(I), Lo + int(I), Counts[I], AllButTopDown ? Counts[I] - 1 : 0});
    return R;
}

// A is taken by value and serves as the result, so the ranges of B follow those of A and the
// caller's lists stay as they are.
std::vector<TRangeCount> Join(std::vector<TRangeCount> A, const std::vector<TRangeCount>& B) {
    A.insert(A.end(), B.begin(), B.end());
    return A;
}

const std::vector<TDealShape>& Shapes() {
    // A row can be checked by its sum: game 25 has 24 in the stock and 1 + 2 + ... + 7 = 28 on the
    // columns, 52 in all, and game 27 has 96 + 8 = 104, two packs.
    static const std::vector<TDealShape> Table = {
        {0, {{0, 0, 52, 0}}, 0},
        {1, {{0, 0, 44, 0}, {1, 4, 1, 0}, {5, 8, 1, 0}}, 4},
        {2, {{0, 0, 48, 0}, {5, 8, 1, 0}}, 0},
        {3, {{0, 12, 4, 0}}, 0},
        {4, {{0, 3, 1, 0}, {4, 11, 6, 0}}, 4},
        {5, {{0, 5, 6, 0}, {6, 21, 1, 0}}, 0},
        {6, {{0, 0, 48, 0}, {6, 9, 1, 0}}, 4},
        {7, {{0, 0, 36, 0}, {2, 17, 1, 0}}, 0},
        {8, {{0, 0, 71, 0}, {2, 12, 3, 1}}, 0},
        {9, {{0, 0, 46, 0}, {2, 6, 1, 0}, {7, 7, 1, 0}}, 1},
        {10, {{0, 0, 34, 0}, {2, 2, 13, 12}, {3, 6, 1, 0}, {7, 7, 1, 0}}, 1},
        {11, {{0, 0, 35, 0}, {2, 2, 13, 12}, {3, 6, 1, 0}}, 0},
        {12, {{0, 0, 64, 0}, {2, 11, 4, 0}}, 0},
        {13, {{0, 0, 64, 0}, {2, 11, 4, 0}}, 0},
        {14, {{0, 0, 74, 0}, {2, 11, 3, 1}}, 0},
        {15, {{4, 5, 6, 0}, {6, 9, 7, 0}, {10, 11, 6, 0}}, 0},
        {16, {{1, 2, 1, 0}, {4, 13, 5, 0}}, 0},
        {17, {{4, 11, 6, 0}, {12, 15, 1, 0}}, 4},
        {18, {{0, 0, 3, 0}}, -1}, // the grid and its score are checked on their own
        {19, {{0, 0, 16, 0}, {1, 1, 1, 0}, {2, 8, 5, 0}}, 0},
        {20, {{0, 7, 11, 0}, {8, 23, 1, 0}}, 0},
        {21, {{0, 0, 48, 0}, {2, 5, 1, 0}}, 0},
        {22, {{0, 0, 88, 0}, {1, 8, 1, 0}, {17, 24, 1, 0}}, 0},
        {23, Join({{0, 0, 23, 0}, {8, 8, 1, 0}}, Staircase(1, {7, 6, 5, 4, 3, 2, 1}, false)), 1},
        {24,
         Join({{0, 0, 16, 0}, {1, 7, 1, 0}, {15, 15, 1, 0}},
              Staircase(8, {7, 6, 5, 4, 3, 2, 1}, false)),
         1},
        {25, Join({{0, 0, 24, 0}}, Staircase(2, {1, 2, 3, 4, 5, 6, 7}, true)), 0},
        {26,
         {{0, 0, 1, 0},
          {1, 1, 6, 1},
          {2, 2, 7, 2},
          {3, 3, 8, 3},
          {4, 4, 9, 4},
          {5, 5, 10, 5},
          {6, 6, 11, 6}},
         0},
        {27, {{0, 0, 96, 0}, {2, 9, 1, 0}}, 0},
        {28, {{0, 0, 86, 0}, {4, 5, 1, 0}, {9, 24, 1, 0}}, 0},
        {29, {{0, 0, 24, 0}, {3, 30, 1, 0}}, 0},
        {30, {{0, 0, 88, 0}, {2, 9, 1, 0}, {10, 17, 1, 0}}, 8},
        {31, {{0, 0, 4, 0}, {5, 8, 1, 0}, {9, 12, 11, 0}}, 4},
        {32, Join({{0, 0, 69, 0}, {9, 9, 7, 0}}, Staircase(2, {7, 6, 5, 4, 3, 2, 1}, true)), 0},
        {33, Join({{0, 0, 69, 0}, {9, 9, 7, 0}}, Staircase(2, {7, 6, 5, 4, 3, 2, 1}, true)), 0},
        {34, {{0, 16, 3, 0}, {17, 17, 1, 0}}, 0},
        {35, {{0, 12, 4, 0}}, -1}, // the score counts the runs the deal made
        {36, {{0, 0, 60, 0}, {1, 11, 4, 2}}, 0},
        {37, {{0, 12, 8, 0}}, 0},
        {38, {{0, 0, 3, 0}, {1, 4, 7, 3}, {5, 7, 7, 0}}, -1},
        {39, {{0, 0, 70, 0}, {2, 4, 3, 2}, {5, 8, 4, 3}, {9, 11, 3, 2}}, 0},
        {40, {{0, 0, 31, 0}, {2, 8, 3, 2}}, 0},
        {41, {{0, 0, 96, 0}, {8, 15, 1, 0}}, 8},
        {42, {{0, 0, 52, 0}}, 0},
        {43, {{0, 0, 52, 0}}, 0},
        {44, {{0, 0, 87, 0}, {2, 10, 1, 0}, {11, 18, 1, 0}}, 0},
        {45, {{0, 0, 89, 0}, {2, 5, 1, 0}, {19, 19, 11, 0}}, 0},
        {46, {{0, 8, 4, 0}, {9, 9, 16, 0}}, 0},
    };
    return Table;
}

// Includes both ends of the range of deal numbers, 0 and the largest 31-bit number.
const uint32_t Deals[] = {0, 1, 2, 12345, 2147483647};

int DownCount(const TStack& S) {
    int N = 0;
    for (const TCard* C : S.Cards) N += C->FaceDown ? 1 : 0;
    return N;
}

class DealTest : public TRulesTest {};

TEST_F(DealTest, EveryGameDealsTheShapeItsTableGives) {
    ASSERT_EQ(Shapes().size(), 47u);
    for (const TDealShape& Shape : Shapes())
        for (uint32_t D : Deals) {
            Deal(Shape.Game, D);
            // Both lists start at zero, so a card on a stack that no range names is reported as
            // well.
            std::vector<int> Cards(size_t(G.StackCount), 0), Down(size_t(G.StackCount), 0);
            for (const TRangeCount& R : Shape.Ranges)
                for (int I = R.Lo; I <= R.Hi; ++I) {
                    Cards[size_t(I)] = R.Cards;
                    Down[size_t(I)] = R.Down;
                }
            for (int I = 0; I < G.StackCount; ++I) {
                // Which places of this grid stay empty depends on where the aces fall, so just
                // stack 0 has a fixed count.
                if (Shape.Game == 18 && I > 0) continue;
                EXPECT_EQ(S(I).GetCount(), Cards[size_t(I)])
                    << "game " << Shape.Game << " deal " << D << " stack " << I;
                EXPECT_EQ(DownCount(S(I)), Down[size_t(I)])
                    << "game " << Shape.Game << " deal " << D << " stack " << I;
                EXPECT_EQ(S(I).GetCommittedCount(), S(I).GetCount());
            }
            if (Shape.Score >= 0) {
                EXPECT_EQ(G.Score, Shape.Score) << "game " << Shape.Game;
            }
            EXPECT_FALSE(G.IsGameOver());
        }
}

TEST_F(DealTest, TheSameNumberGivesTheSameDeal) {
    for (int GameNo = 0; GameNo < 47; ++GameNo) {
        Deal(GameNo, 777);
        std::vector<std::string> First;
        for (int I = 0; I < G.StackCount; ++I) First.push_back(Show(I));
        Deal(GameNo, 778);
        // Another deal lies between the two, so the second 777 has to be built from its number
        // again and cannot simply be what was left on the table.
        Deal(GameNo, 777);
        for (int I = 0; I < G.StackCount; ++I) EXPECT_EQ(Show(I), First[size_t(I)]);
    }
}

// The deck's cards in the order a deal takes them.
std::vector<TCard*> DeckOrder(TGame& G) {
    // The list holds the cards themselves, not copies, so comparing pointers tells the two equal
    // cards of a double deck apart. It shows the order of the latest deal and has to be read again
    // after the next one.
    std::vector<TCard*> Out;
    for (int I = 0; I < G.Deck->CardCount; ++I) Out.push_back(G.Deck->Cards[size_t(I)]);
    return Out;
}

TEST_F(DealTest, AcesDivertedToTheFoundationsInTheOrderTheyCome) {
    // Each pair is a game and the number of its first foundation.
    const int Games[][2] = {{1, 1}, {30, 10}, {41, 8}, {4, 0}};
    for (auto [GameNo, Found] : Games)
        for (uint32_t D : Deals) {
            Deal(GameNo, D);
            std::vector<TCard*> Aces;
            for (TCard* C : DeckOrder(G))
                if (C->Rank == 1) Aces.push_back(C);
            // The aces are placed by their order in the deck, not by suit: the first one found
            // lies on the first foundation, the next on the one after it.
            for (size_t I = 0; I < Aces.size(); ++I)
                EXPECT_EQ(S(Found + int(I)).Bottom(), Aces[I]) << GameNo << " " << D;
            for (int I = 0; I < G.StackCount; ++I) {
                if (IsFoundation(I)) continue;
                for (TCard* C : S(I).Cards) EXPECT_NE(C->Rank, 1) << GameNo;
            }
        }
    Deal(2, 5); // Tam O'Shanter keeps its Aces in the stock
    for (int I = 1; I <= 4; ++I) EXPECT_TRUE(S(I).IsEmpty());
}

// Kings before all other cards in each column, the rest in deck order.
void ExpectKingsBelow(TGame& G, int Lo, int Hi) {
    for (int I = Lo; I <= Hi; ++I) {
        const TStack& S = *G.GetStack(I);
        // Set at the first card that is no king; a king above such a card then fails. KS KD 5H 9C
        // passes, while KS 5H KD 9C fails at KD.
        bool Other = false;
        for (const TCard* C : S.Cards) {
            if (C->Rank != 13)
                Other = true;
            else
                EXPECT_FALSE(Other) << "stack " << I;
        }
    }
}

TEST_F(DealTest, KingsGoToTheBottom) {
    for (uint32_t D : Deals) {
        Deal(3, D);
        ExpectKingsBelow(G, 0, 12);
        Deal(34, D);
        ExpectKingsBelow(G, 0, 17);
        for (int I = 0; I <= 17; ++I) EXPECT_EQ(S(I).GetLimit(), 3);
    }
}

TEST_F(DealTest, KingsToTheBottomKeepsTheOtherCardsInOrder) {
    // A column dealt K-5-K-9 becomes K-K-5-9; 5-K-9-2 becomes K-5-9-2.
    Deal(3, 1);
    ClearTable();
    struct TCase {
        std::vector<const char*> Dealt;
        std::string Expected;
    };
    for (const TCase& C : {TCase{{"KS", "5H", "KD", "9C"}, "KS KD 5H 9C"},
                           TCase{{"5H", "KS", "9C", "2D"}, "KS 5H 9C 2D"}}) {
        // Arrange the deck so that the column receives these cards first.
        std::vector<TCard*> Order;
        for (const char* T : C.Dealt) Order.push_back(Card(T));
        for (size_t I = 0; I < Order.size(); ++I)
            for (int J = 0; J < G.Deck->CardCount; ++J)
                if (G.Deck->Cards[size_t(J)] == Order[I])
                    std::swap(G.Deck->Cards[size_t(J)], G.Deck->Cards[I]);
        // The first case leaves its four cards on stack 0, and they must go before the next is
        // dealt there.
        while (S(0).Pop()) {}
        TCard* First = G.Deck->First();
        DealKingsToBottom(0, 4, First);
        EXPECT_EQ(Show(0), C.Expected);
    }
}

TEST_F(DealTest, CastleLeavesSixCardsOnEveryColumnWhenTheDeckEndsWithAnAce) {
    // Looks for the first deal whose last card is an ace. With four aces among 52 cards, about one
    // deal in thirteen qualifies, so 400 are ample.
    for (uint32_t D = 0; D < 400; ++D) {
        Deal(4, D);
        const std::vector<TCard*> Order = DeckOrder(G);
        if (Order.back()->Rank != 1) continue;
        // That last ace goes to a foundation, with no card after it for a column. The 48 others
        // must still come out as six on each of eight columns.
        for (int I = 4; I <= 11; ++I) EXPECT_EQ(S(I).GetCount(), 6);
        for (int I = 0; I <= 3; ++I) EXPECT_EQ(S(I).Top()->Rank, 1);
        return;
    }
    FAIL() << "no deal below 400 ends with an Ace";
}

TEST_F(DealTest, GapsLeavesTheAcesPlacesEmpty) {
    for (uint32_t D : Deals) {
        Deal(18, D);
        const std::vector<TCard*> Order = DeckOrder(G);
        for (int P = 1; P <= 52; ++P) {
            // Places count from 1 and the deck from 0, so place P belongs to card P - 1. An ace
            // uses up its place too, or the cards after it would move one forward.
            TCard* C = Order[size_t(P - 1)];
            if (C->Rank == 1)
                EXPECT_TRUE(S(P).IsEmpty());
            else
                EXPECT_EQ(S(P).Top(), C);
        }
        EXPECT_EQ(S(0).GetCount(), 3);
        // The stock holds the one blank card three times over, not three cards of the deck.
        for (TCard* C : S(0).Cards) EXPECT_EQ(C, BlankCard());
        EXPECT_EQ(G.Score, GapsScore());
    }
}

TEST_F(DealTest, SevenDevilsWithGraceOrdersItsReserve) {
    for (uint32_t D : Deals) {
        Deal(33, D);
        // Ranks may not rise from the bottom to the top of the reserve; equal neighbours are
        // allowed, as two packs are in play.
        for (int P = 1; P < 7; ++P)
            EXPECT_GE(S(9).Cards[size_t(P - 1)]->Rank, S(9).Cards[size_t(P)]->Rank);
        Deal(32, D);
        const std::vector<TCard*> Order = DeckOrder(G);
        // The seven columns take 7 + 6 + ... + 1 = 28 cards first, so the reserve gets cards 28 to
        // 34 of the deck, unsorted.
        for (int P = 0; P < 7; ++P) EXPECT_EQ(S(9).Cards[size_t(P)], Order[size_t(28 + P)]);
    }
}

TEST_F(DealTest, OnlyKlondikeDealsThreeCardsAClick) {
    for (int GameNo = 0; GameNo < 47; ++GameNo) {
        Deal(GameNo, 3);
        EXPECT_EQ(G.DealCount, GameNo == 25 ? 3 : 1) << GameNo;
    }
}

TEST_F(DealTest, SultanStartsItsSquareWithKingsAndTheAceOfHearts) {
    // One row per suit, with the stack of the king that comes first in the deck and then that of
    // the second. Together with the ace on stack 3 they fill stacks 2 to 10.
    const int Places[4][2] = {{8, 10}, {5, 7}, {6, 9}, {2, 4}};
    for (uint32_t D : Deals) {
        Deal(44, D);
        EXPECT_EQ(Show(3), "AH");
        std::map<int, std::vector<TCard*>> Kings;
        for (TCard* C : DeckOrder(G))
            if (C->Rank == 13) Kings[C->Suit].push_back(C);
        for (int Suit = 0; Suit < 4; ++Suit) {
            EXPECT_EQ(S(Places[Suit][0]).Top(), Kings[Suit][0]);
            EXPECT_EQ(S(Places[Suit][1]).Top(), Kings[Suit][1]);
        }
        // The first eight other cards lie one on each reserve pile, in deck order.
        std::vector<TCard*> Others;
        bool HeartAce = false;
        for (TCard* C : DeckOrder(G)) {
            if (C->Rank == 13) continue;
            // Just the first ace of hearts is set aside. The flag lets the second one through to
            // the other cards, where it may land on a reserve pile.
            if (C->Rank == 1 && C->Suit == 2 && !HeartAce) {
                HeartAce = true;
                continue;
            }
            Others.push_back(C);
        }
        for (int P = 11; P <= 18; ++P) EXPECT_EQ(S(P).Top(), Others[size_t(P - 11)]);
    }
}

TEST_F(DealTest, FixedCardsOfCalculationSeahavenAndPolyandry) {
    for (uint32_t D : Deals) {
        Deal(6, D);
        // The texts are joined without a gap, so one comparison fixes the four cards and their
        // order on the stacks.
        EXPECT_EQ(Show(6) + Show(7) + Show(8) + Show(9), "AS2S3S4S");
        Deal(17, D);
        EXPECT_EQ(Show(12) + Show(13) + Show(14) + Show(15), "ACADAHAS");
        Deal(28, D);
        EXPECT_EQ(Show(4) + Show(5), "QHJH");
        Deal(9, D); // Corners: the stock's top card went to the first foundation
        EXPECT_EQ(S(7).GetCount(), 1);
    }
}

TEST_F(DealTest, DealTimeScoresStand) {
    // Gaps, Scorpion and Curds and Whey score the position the deal made.
    bool SomeRun = false;
    for (uint32_t D = 0; D < 30; ++D) {
        Deal(35, D);
        EXPECT_EQ(G.Score, ScorpionScore());
        // If no deal of game 35 scored, the comparison would hold through zeros alone, so at least
        // one of the thirty has to make a run.
        SomeRun = SomeRun || G.Score > 0;
        Deal(38, D);
        EXPECT_EQ(G.Score, ScorpionScore());
        Deal(18, D);
        EXPECT_EQ(G.Score, GapsScore());
    }
    EXPECT_TRUE(SomeRun);
}

// The golden dumps of the driver hold the same positions: every stack's cards as the table
// gives them, and exactly the cards the live deal shows.
TEST_F(DealTest, GoldenDumpsHoldTheTablesShapes) {
    for (const TDealShape& Shape : Shapes())
        for (uint32_t D : {0u, 1u, 2147483647u}) {
            // The game number is padded to two digits and the deal number is not: game 3, deal 1
            // is read from 03_1.txt.
            const QString Name = QString("%1/deals/%2_%3.txt")
                                     .arg(QUELLMOOR_TEST_DATA)
                                     .arg(Shape.Game, 2, 10, QChar('0'))
                                     .arg(D);
            QFile File(Name);
            ASSERT_TRUE(File.open(QIODevice::ReadOnly)) << Name.toStdString();
            QTextStream In(&File);
            const QStringList Head = In.readLine().split(' ');
            // The first line holds game, deal and score. The check is fatal because the lines
            // below index all three.
            ASSERT_EQ(Head.size(), 3);
            EXPECT_EQ(Head[0].toInt(), Shape.Game);
            EXPECT_EQ(Head[1].toUInt(), D);
            if (Shape.Score >= 0) {
                EXPECT_EQ(Head[2].toInt(), Shape.Score) << Name.toStdString();
            }
            Deal(Shape.Game, D);
            // Compared with the live deal for each game, including those whose score the table
            // leaves open.
            EXPECT_EQ(Head[2].toInt(), G.Score);
            std::map<int, TRangeCount> Want;
            for (const TRangeCount& R : Shape.Ranges)
                for (int I = R.Lo; I <= R.Hi; ++I) Want[I] = R;
            for (int I = 0; I < G.StackCount; ++I) {
                const QString Line = In.readLine();
                const QString Prefix = QString::number(I) + ":";
                // There must be one line for each stack in rising order, starting with its number
                // and a colon. A line out of step ends the test here, before the rest of the file
                // is compared shifted.
                ASSERT_TRUE(Line.startsWith(Prefix)) << Name.toStdString();
                const QString Body = Line.mid(Prefix.size()).trimmed();
                // Splitting an empty text gives a list with one empty entry, which would count as
                // a card on an empty stack.
                const QStringList Cards = Body.isEmpty() ? QStringList{} : Body.split(' ');
                EXPECT_EQ(Body.toStdString(), Show(I)) << Name.toStdString() << " " << I;
                if (Shape.Game == 18 && I > 0) continue;
                const int Down = int(Cards.filter(QRegularExpression("^#")).size());
                EXPECT_EQ(int(Cards.size()), Want.count(I) ? Want[I].Cards : 0)
                    << Name.toStdString() << " stack " << I;
                EXPECT_EQ(Down, Want.count(I) ? Want[I].Down : 0)
                    << Name.toStdString() << " stack " << I;
            }
            // Nothing may follow the last stack, so a dump with more stacks than the game has is
            // noticed.
            EXPECT_TRUE(In.atEnd());
        }
}

} // namespace
