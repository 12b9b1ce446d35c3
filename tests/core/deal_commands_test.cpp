// The deal commands: which deal each one puts on the table, what the caption shows, and
// when the two bookkeeping hooks run.
#include "engine/deal_commands.h"

#include "cards/rand.h"
#include "tests/core/area_fixture.h"

#include <QStringList>

#include <utility>

namespace {

class DealCommands : public testing::Test {
protected:
    void SetUp() override {
        D.BeforeLeave = [this] {
            Log << "leave " + G.GameName + (G.IsPlayed() ? " played" : " untouched");
        };
        D.AfterDeal = [this] { Log << "deal " + T.Host.Caption; };
        ASSERT_TRUE(G.SelectGame(gnKlondike));
        D.Choose(1234);
        Log.clear();
    }

    // A left click on the stock: it deals, and the position changes.
    void ClickStock() {
        const TStack& Stock = *G.GetStack(G.StockIdx);
        const QPoint P(Stock.X + G.CardWidth / 2, Stock.Y + G.CardHeight / 2);
        G.PressCard(T.Host.Screen, P);
        G.Drop(T.Host.Screen, P);
        G.SetPlayed(true);
    }

    TTestGame T;
    TGame& G = *T.G;
    TDealCommands D{G, *T.Rand};
    QStringList Log;
};

int AlwaysWon() {
    return 1;
}

TEST_F(DealCommands, NewLeavesTheDealPlayedThenCountsTheNextOne) {
    EXPECT_EQ(T.Host.Caption, "Klondike - deal: 1234");
    G.SetPlayed(true);
    D.New();
    const uint32_t Next = DealRand->SavedSeed;
    EXPECT_NE(Next, 1234u);
    // The hook before leaving still sees the deal being left.
    EXPECT_EQ(Log, QStringList({"leave Klondike played",
                                "deal Klondike - deal: " + QString::number(Next)}));
    EXPECT_FALSE(G.IsPlayed());
}

TEST_F(DealCommands, NewChecksForAnEndAtOnceRestartDoesNot) {
    G.EndTest = AlwaysWon;
    D.New();
    EXPECT_EQ(T.Host.Wins, 1);
    EXPECT_TRUE(G.IsGameOver());
    D.Restart();
    EXPECT_EQ(T.Host.Wins, 1);
    EXPECT_FALSE(G.IsGameOver());
}

TEST_F(DealCommands, RestartDealsTheSameCardsUnderTheSameNumber) {
    const TPosition Dealt = PositionOf(G);
    ClickStock();
    ASSERT_NE(PositionOf(G), Dealt);
    D.Restart();
    EXPECT_EQ(PositionOf(G), Dealt);
    EXPECT_EQ(DealRand->SavedSeed, 1234u);
    EXPECT_EQ(Log, QStringList({"leave Klondike played", "deal Klondike - deal: 1234"}));
    D.Restart();
    EXPECT_EQ(PositionOf(G), Dealt);
}

TEST_F(DealCommands, SelectPlaysTheSameNumberInTheNewGame) {
    G.SetPlayed(true);
    D.Select(gnGolf);
    EXPECT_EQ(G.GetGameIndex(), gnGolf);
    EXPECT_EQ(DealRand->SavedSeed, 1234u);
    // The deal left is reported for its own game, before the new table is built.
    EXPECT_EQ(Log, QStringList({"leave Klondike played", "deal Golf - deal: 1234"}));
    const TPosition InGolf = PositionOf(G);
    D.Choose(1234);
    EXPECT_EQ(PositionOf(G), InGolf);
}

TEST_F(DealCommands, SelectingTheGameInPlayRestartsItsDeal) {
    const TPosition Dealt = PositionOf(G);
    ClickStock();
    D.Select(gnKlondike);
    EXPECT_EQ(PositionOf(G), Dealt);
    EXPECT_EQ(Log, QStringList({"leave Klondike played", "deal Klondike - deal: 1234"}));
}

TEST_F(DealCommands, NothingHappensWhileCardsFly) {
    ClickStock();
    const TPosition Before = PositionOf(G);
    G.SetAnimating(true);
    D.New();
    D.Restart();
    D.Choose(77);
    D.Select(gnGolf);
    EXPECT_EQ(G.GetGameIndex(), gnKlondike);
    EXPECT_EQ(PositionOf(G), Before);
    EXPECT_EQ(DealRand->SavedSeed, 1234u);
    EXPECT_EQ(T.Host.Caption, "Klondike - deal: 1234");
    EXPECT_TRUE(Log.isEmpty());
}

// The number after a deal is the one New leaves in the generator and deals next, with one
// pack and with two; so is it when Choose dealt the number, as New would have.
TEST_F(DealCommands, TheNumberAfterADealIsTheOneNewDealsNext) {
    for (const auto& [GameNo, Packs] : {std::pair{gnKlondike, 1}, std::pair{gnSpider, 2}}) {
        D.Select(GameNo);
        ASSERT_EQ(G.GetDeckCount(), Packs);
        D.Choose(4321);
        const uint32_t Next = DealNumberAfter(4321, Packs);
        EXPECT_EQ(DealRand->Seed, Next) << GameNo;
        D.New();
        EXPECT_EQ(DealRand->SavedSeed, Next) << GameNo;
        EXPECT_EQ(DealRand->Seed, DealNumberAfter(Next, Packs)) << GameNo;
    }
    EXPECT_NE(DealNumberAfter(4321, 1), DealNumberAfter(4321, 2));
}

} // namespace
