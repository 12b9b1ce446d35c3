#include "rules/game_table.h"
#include "tests/core/area_fixture.h"

#include <typeinfo>

namespace {

// One stack of each of the ten kinds of the test area: the nine fans and the pile (stack 8
// repeats stack 3's kind).
const int OneOfEachKind[] = {0, 1, 2, 3, 4, 5, 6, 7, 9, 10};

TMve* Refuse(TMve*) {
    return nullptr;
}

using GameInput = AreaTest;

TEST_F(GameInput, DragsATopCardBetweenEveryPairOfKindsAndBack) {
    // The three-card window starts empty.
    for (int K = 0; K < 3; ++K) ASSERT_TRUE(DragTop(9, 10));
    for (int A : OneOfEachKind)
        for (int B : OneOfEachKind) {
            if (A == B) continue;
            SCOPED_TRACE(testing::Message()
                         << typeid(S(A)).name() << " -> " << typeid(S(B)).name());
            const TPosition Before = PositionOf(G);
            const TCard* Card = S(A).Top();
            const int Done = G.History.Count;
            ASSERT_TRUE(DragTop(A, B));
            EXPECT_EQ(S(B).Top(), Card);
            EXPECT_EQ(S(A).GetCount() + 1, int(Before[size_t(A)].size()));
            EXPECT_EQ(G.History.Count, Done + 1);
            EXPECT_EQ(G.InHand, nullptr);
            ASSERT_TRUE(DragTop(B, A));
            EXPECT_EQ(PositionOf(G), Before);
            EXPECT_EQ(G.History.Count, Done + 2);
        }
}

TEST_F(GameInput, DragsARunBetweenEveryKindOfFanAndBack) {
    const int Fans[] = {0, 1, 2, 3, 4, 5, 6, 7};
    for (int A : Fans) {
        const int B = A == 6 ? 5 : 6;
        SCOPED_TRACE(testing::Message() << typeid(S(A)).name());
        const TPosition Before = PositionOf(G);
        ASSERT_TRUE(Drag(S(A).Cards[1], S(B)));
        ASSERT_EQ(S(A).GetCount(), 1);
        ASSERT_EQ(S(B).GetCount(), 7);
        // The run keeps its order: the card pressed lies lowest.
        for (int K = 0; K < 3; ++K)
            EXPECT_EQ(S(B).Cards[size_t(4 + K)], Before[size_t(A)][size_t(1 + K)].first);
        ASSERT_TRUE(Drag(S(B).Cards[4], S(A)));
        EXPECT_EQ(PositionOf(G), Before);
    }
}

TEST_F(GameInput, AMovedCardIsUndoneAndRedone) {
    const TPosition Before = PositionOf(G);
    ASSERT_TRUE(DragTop(0, 9));
    const TPosition After = PositionOf(G);
    EXPECT_FALSE(G.Undo());
    EXPECT_EQ(PositionOf(G), Before);
    G.Redo();
    EXPECT_EQ(PositionOf(G), After);
}

TEST_F(GameInput, DropOnItsOwnStackRecordsNothing) {
    const TPosition Before = PositionOf(G);
    ASSERT_TRUE(Drag(S(6).Cards[2], S(6)));
    EXPECT_EQ(PositionOf(G), Before);
    EXPECT_EQ(G.History.Count, 0);
    EXPECT_EQ(G.InHand, nullptr);
}

TEST_F(GameInput, DropOnEmptyTableGivesTheCardsBack) {
    const TPosition Before = PositionOf(G);
    const std::optional<QPoint> From = PointOf(S(1).Cards[1]);
    ASSERT_TRUE(From);
    G.PressCard(Screen(), *From);
    ASSERT_NE(G.InHand, nullptr);
    EXPECT_EQ(S(1).GetCount(), 1);
    G.DragTo(Screen(), QPoint(600, 20));
    G.Drop(Screen(), QPoint(600, 20));
    EXPECT_EQ(PositionOf(G), Before);
    EXPECT_EQ(G.History.Count, 0);
}

TEST_F(GameInput, RefusedDropGivesTheCardsBackInOrder) {
    G.DropRule = Refuse;
    const TPosition Before = PositionOf(G);
    ASSERT_TRUE(Drag(S(2).Cards[0], S(9)));
    EXPECT_EQ(PositionOf(G), Before);
    EXPECT_EQ(G.History.Count, 0);
}

TEST_F(GameInput, DropThatOnlyACornerPointFindsStillLands) {
    // Stack 9, the pile, has nothing to its right until stack 10: a hot spot there, a
    // quarter card right of and below the pile's top right corner, misses every stack,
    // and only the upper left corner point falls on the pile.
    TStack& Pile = S(9);
    const QPoint Spot(Pile.X + G.CardWidth + G.CardWidth / 4, Pile.Y + G.CardHeight / 4);
    ASSERT_EQ(G.StackAt(Spot.x(), Spot.y(), 0), nullptr);
    const TCard* Card = S(4).Top();
    const std::optional<QPoint> From = PointOf(Card);
    ASSERT_TRUE(From);
    G.PressCard(Screen(), *From);
    ASSERT_NE(G.InHand, nullptr);
    const QPoint To = ReleaseFor(Spot);
    G.DragTo(Screen(), To);
    G.Drop(Screen(), To);
    EXPECT_EQ(Pile.Top(), Card);
    EXPECT_EQ(G.History.Count, 1);
}

TEST_F(GameInput, HotSpotOfABackwardFanIsTheLastCardOfThePicture) {
    // Three cards from the vertical backward fan: the picture's last card lies two
    // spacings below its corner. Its centre is put just inside the top of stack 6; the
    // centre of the picture's first card would fall on stack 2 above it.
    TStack& Back = S(1);
    ASSERT_TRUE(Back.IsBackward());
    ASSERT_FALSE(Back.IsHorizontal());
    const QPoint Spot(S(6).X + G.CardWidth / 2, S(6).Y + 3);
    ASSERT_EQ(G.StackAt(Spot.x(), Spot.y(), 0), &S(6));
    ASSERT_EQ(G.StackAt(Spot.x(), Spot.y() - 2 * Back.Spacing, 0), &S(2));
    const std::optional<QPoint> From = PointOf(Back.Cards[1]);
    ASSERT_TRUE(From);
    G.PressCard(Screen(), *From);
    ASSERT_NE(G.InHand, nullptr);
    ASSERT_EQ(G.InHand->CardCount, 3);
    const QPoint To = ReleaseFor(Spot);
    G.DragTo(Screen(), To);
    G.Drop(Screen(), To);
    EXPECT_EQ(S(6).GetCount(), 7);
    EXPECT_EQ(S(2).GetCount(), 4);
    EXPECT_EQ(Back.GetCount(), 1);
}

TEST_F(GameInput, PressOnAStackWithCardsInFlightIsIgnored) {
    S(2).Busy = 1;
    const std::optional<QPoint> From = PointOf(S(2).Top());
    ASSERT_TRUE(From);
    G.PressCard(Screen(), *From);
    EXPECT_EQ(G.InHand, nullptr);
    S(2).Busy = 0;
}

TEST_F(GameInput, DropOnAStackWithCardsInFlightIsRefused) {
    const TPosition Before = PositionOf(G);
    S(9).Busy = 1;
    ASSERT_TRUE(DragTop(3, 9));
    S(9).Busy = 0;
    EXPECT_EQ(PositionOf(G), Before);
    EXPECT_EQ(G.History.Count, 0);
}

TEST_F(GameInput, FaceDownCardTurnsOverOnlyWhenTheRuleAgrees) {
    TCard* Card = S(5).Top();
    Card->FaceDown = true;
    S(5).SetChanged(true);
    G.RefreshTable();
    const std::optional<QPoint> At = PointOf(Card);
    ASSERT_TRUE(At);

    G.DropRule = Refuse;
    G.PressCard(Screen(), *At);
    EXPECT_TRUE(Card->FaceDown);
    EXPECT_EQ(G.History.Count, 0);
    EXPECT_EQ(G.InHand, nullptr);

    G.DropRule = GameTable[AreaGame].DropRule;
    G.PressCard(Screen(), *At);
    EXPECT_FALSE(Card->FaceDown);
    EXPECT_EQ(G.History.Count, 1);
    EXPECT_EQ(G.InHand, nullptr);
    G.Undo();
    EXPECT_TRUE(Card->FaceDown);
}

TEST_F(GameInput, ShiftRightShowsTheCardEnlargedInsteadOfUndoing) {
    ASSERT_TRUE(DragTop(0, 9));
    const std::optional<QPoint> At = PointOf(S(9).Top());
    ASSERT_TRUE(At);
    T.Host.ShiftDown = true;
    G.RightPress(Screen(), *At);
    EXPECT_EQ(G.History.Count, 1);
    // The enlarged card reaches beyond the pile's own card place.
    const QRgb Left = T.Host.ScreenImage.pixel(S(9).X - 2, S(9).Y + G.CardHeight / 2);
    EXPECT_NE(Left, TableGreen);
    G.RepaintWindow();
    EXPECT_EQ(T.Host.ScreenImage.pixel(S(9).X - 2, S(9).Y + G.CardHeight / 2), TableGreen);
    T.Host.ShiftDown = false;
    G.RightPress(Screen(), *At);
    EXPECT_EQ(G.History.Count, 0);
}

TEST_F(GameInput, DoubleClickWithoutAClickRuleActionRecordsNothing) {
    const TPosition Before = PositionOf(G);
    G.DoubleClick(Screen(), QPoint(600, 20));
    G.DoubleClick(Screen(), *PointOf(S(3).Top()));
    EXPECT_EQ(PositionOf(G), Before);
    EXPECT_EQ(G.History.Count, 0);
}

// An end test that calls the deal won once stack 9 holds 17 cards.
int WonAtSeventeen() {
    return Game->GetStack(9)->GetCount() >= 17 ? 1 : 0;
}
void SayWon(TCanvas&, int) {
    Game->GetHost().ShowMessage(Game->GameName, "You win.");
}

TEST_F(GameInput, WinningDropCountsOnceAndSaysSoOnce) {
    G.EndTest = WonAtSeventeen;
    G.EndAction = SayWon;
    G.EndCheck(Screen());
    EXPECT_TRUE(T.Host.Events.isEmpty());
    ASSERT_TRUE(DragTop(0, 9));
    G.EndCheck(Screen());
    EXPECT_EQ(T.Host.Wins, 1);
    EXPECT_EQ(T.Host.Events, QStringList{"message: Stack Test Area: You win."});
    EXPECT_TRUE(G.IsGameOver());
    ASSERT_TRUE(DragTop(1, 9));
    G.EndCheck(Screen());
    EXPECT_EQ(T.Host.Wins, 1);
    EXPECT_EQ(T.Host.Events.size(), 1);
}

TEST_F(GameInput, CardAtPrefersTheHigherLayerThenTheLowerIndex) {
    // Stack 10's window and stack 5 overlap once stack 5 has grown down to it.
    for (int K = 0; K < 3; ++K) ASSERT_TRUE(DragTop(9, 10));
    for (int K = 0; K < 6; ++K) ASSERT_TRUE(DragTop(9, 5));
    const TCard* Lower = nullptr;
    QPoint Both;
    for (int Y = 0; Y < G.TableBitmap.height() && !Lower; ++Y)
        for (int X = 0; X < G.TableBitmap.width() && !Lower; ++X)
            if (S(5).CardAt(X, Y) && S(10).CardAt(X, Y)) {
                Both = QPoint(X, Y);
                Lower = S(5).CardAt(X, Y);
            }
    ASSERT_NE(Lower, nullptr);
    EXPECT_EQ(G.CardAt(Both.x(), Both.y()), Lower);      // equal layers: the lower index
    EXPECT_EQ(G.StackAt(Both.x(), Both.y(), 0), &S(10)); // equal layers: the higher index
    S(10).Layer = 2;
    EXPECT_EQ(G.CardAt(Both.x(), Both.y()), S(10).CardAt(Both.x(), Both.y()));
    S(5).Layer = 3;
    EXPECT_EQ(G.StackAt(Both.x(), Both.y(), 0), &S(5));
}

} // namespace
