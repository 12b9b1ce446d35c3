#include "engine/layout.h"
#include "tests/core/area_fixture.h"
#include "tests/support/fresh_picture.h"

namespace {

using GameObject = AreaTest;

TEST_F(GameObject, SelectingTheGameInPlayKeepsStacksAndDeck) {
    TStack* First = G.GetStack(0);
    TDeck* Deck = G.Deck.get();
    const TPosition Before = PositionOf(G);
    EXPECT_TRUE(G.SelectGame(AreaGame));
    EXPECT_EQ(G.GetStack(0), First);
    EXPECT_EQ(G.Deck.get(), Deck);
    EXPECT_EQ(PositionOf(G), Before);
}

TEST_F(GameObject, SelectingAnotherGameBuildsItsTableAndCaption) {
    ASSERT_TRUE(G.SelectGame(25));
    EXPECT_EQ(G.StackCount, 13);
    EXPECT_EQ(G.GameIndex, 25);
    EXPECT_EQ(T.Host.Caption, "Klondike - deal: 1");
    EXPECT_EQ(G.CardWidth, 69);
    EXPECT_EQ(G.Renderer.Width, 69);
    EXPECT_EQ(G.VRunImage.width(), 69);
    EXPECT_EQ(G.HRunImage.width(), 640);
    EXPECT_EQ(G.HRunImage.height(), G.CardHeight);
}

int ScoreSeenByTheDeal = -1;
void RememberScore() {
    ScoreSeenByTheDeal = Game->Score;
}

TEST_F(GameObject, TheDealStartsFromTheStartScore) {
    G.StartScore = 7;
    G.Score = 99;
    G.DealProc = RememberScore;
    G.StartDeal();
    EXPECT_EQ(ScoreSeenByTheDeal, 7);
    EXPECT_EQ(G.Score, 7);
}

TEST_F(GameObject, ANewDealResetsFlagsAndDealsAgain) {
    ASSERT_TRUE(DragTop(0, 9));
    G.SetPlayed(true);
    G.SetGameOver(true);
    Deal(1);
    EXPECT_FALSE(G.IsPlayed());
    EXPECT_FALSE(G.IsGameOver());
    EXPECT_EQ(S(0).GetCount(), 4);
    EXPECT_EQ(S(9).GetCount(), 16);
    EXPECT_EQ(G.DealCount, 1);
    EXPECT_EQ(S(8).MaxLen, 125);
}

TEST_F(GameObject, ResizeToTheSameSizeDoesNothing) {
    G.TableBitmap.setPixel(600, 10, 0xFF123456);
    G.Resize(Screen(), 640, 480);
    EXPECT_EQ(G.TableBitmap.pixel(600, 10), 0xFF123456u);
}

TEST_F(GameObject, ResizeKeepsEveryCardAndMovesTheStacks) {
    ASSERT_TRUE(Drag(S(2).Cards[1], S(7)));
    const TPosition Before = PositionOf(G);
    std::vector<TStack*> Stacks;
    for (int I = 0; I < G.StackCount; ++I) Stacks.push_back(&S(I));
    T.Host.ResizeScreen(1000, 800);
    G.Resize(Screen(), 1000, 800);
    EXPECT_EQ(PositionOf(G), Before);
    for (int I = 0; I < G.StackCount; ++I) EXPECT_EQ(&S(I), Stacks[size_t(I)]);
    EXPECT_EQ(S(9).X, 20 * 1000 / 640);
    EXPECT_EQ(S(9).Y, 380 * (800 - 41 - 60) / 480 + 60);
    EXPECT_EQ(G.CardWidth, 57 * 1000 / 640);
    EXPECT_EQ(G.TableBitmap.size(), QSize(1000, 759));
    EXPECT_EQ(G.VRunImage.width(), G.CardWidth);
    // Every card can still be found where it is drawn, and moved.
    ASSERT_TRUE(Drag(S(7).Cards[4], S(2)));
    ASSERT_TRUE(DragTop(9, 10));
    EXPECT_EQ(S(2).GetCount(), 4);
}

// Stack 10's window and stack 5 lie on one layer and overlap once stack 5 has grown down to
// it: whatever either does, the other is drawn again where they meet.
TEST_F(GameObject, StacksOfOneLayerThatOverlapAreRedrawnWhereTheyMeet) {
    for (int K = 0; K < 3; ++K) ASSERT_TRUE(DragTop(9, 10));
    for (int K = 0; K < 6; ++K) ASSERT_TRUE(DragTop(9, 5));
    ASSERT_EQ(S(5).Layer, S(10).Layer);
    ASSERT_TRUE(S(5).DrawnArea.Meets(S(10).DrawnArea));
    EXPECT_EQ(T.Host.ScreenImage, FreshWindow(G));
    ASSERT_TRUE(DragTop(10, 9));
    EXPECT_EQ(T.Host.ScreenImage, FreshWindow(G));
    ASSERT_TRUE(DragTop(5, 9));
    EXPECT_EQ(T.Host.ScreenImage, FreshWindow(G));
}

TEST_F(GameObject, CompressedFanStaysOrderedAfterResizes) {
    // Stack 8 is squeezed into 125 design pixels once it holds seven cards.
    for (int K = 0; K < 3; ++K) ASSERT_TRUE(DragTop(9, 8));
    TStack& Fan = S(8);
    ASSERT_EQ(Fan.GetCount(), 7);
    EXPECT_EQ(Fan.Step, (125 - 57 - 16) / 5);
    int X = 0, Y = 0;
    Fan.IndexPos(6, X, Y);
    EXPECT_EQ(X, Fan.X + 125 - 57);
    const TPosition Before = PositionOf(G);
    for (QSize Size : {QSize(900, 600), QSize(1400, 1000)}) {
        SCOPED_TRACE(testing::Message() << Size.width() << " x " << Size.height());
        T.Host.ResizeScreen(Size.width(), Size.height());
        G.Resize(Screen(), Size.width(), Size.height());
        EXPECT_EQ(PositionOf(G), Before);
        EXPECT_GE(Fan.Step, 0);
        int Last = Fan.X;
        for (int I = 0; I < Fan.GetCount(); ++I) {
            Fan.IndexPos(I, X, Y);
            EXPECT_GE(X, Last) << "card " << I;
            Last = X;
        }
        EXPECT_EQ(G.CardAt(Last + G.CardWidth / 2, Fan.Y + G.CardHeight / 2), Fan.Top());
    }
    // Two cards never squeeze, even where the fixed length is too short for them.
    for (int K = 0; K < 5; ++K) ASSERT_TRUE(DragTop(8, 9));
    ASSERT_EQ(Fan.GetCount(), 2);
    EXPECT_EQ(Fan.Step, -1);
    Fan.IndexPos(1, X, Y);
    EXPECT_EQ(X, Fan.X + Fan.Spacing);
}

TEST_F(GameObject, ScoreBoxIsRedrawnOnGreen) {
    G.Score = 123456;
    G.DrawScore(G.TableCanvas());
    G.Score = 1;
    G.DrawScore(G.TableCanvas());
    const TRect& Box = G.ScoreRect;
    // Right of "Score: 1" nothing is left of the longer number.
    for (int Y = Box.Top; Y < Box.Bottom; ++Y)
        for (int X = Box.Left + 100; X < Box.Right; ++X)
            ASSERT_EQ(G.TableBitmap.pixel(X, Y), TableGreen) << X << ", " << Y;
}

TEST_F(GameObject, PaintShowsTheTableAndThePictureInHand) {
    G.TableBitmap.setPixel(600, 10, 0xFF123456);
    G.Paint(Screen());
    EXPECT_EQ(T.Host.ScreenImage.pixel(600, 10), 0xFF123456u);
    const std::optional<QPoint> At = PointOf(S(3).Top());
    ASSERT_TRUE(At);
    G.PressCard(Screen(), *At);
    ASSERT_NE(G.InHand, nullptr);
    G.DragTo(Screen(), QPoint(590, 20));
    G.Paint(Screen());
    const int PX = G.InHand->X + G.CardWidth / 2, PY = G.InHand->Y + G.CardHeight / 2;
    EXPECT_NE(T.Host.ScreenImage.pixel(PX, PY), G.TableBitmap.pixel(PX, PY));
}

// Card drawing, plain and enlarged: what the picture covers on a magenta canvas.
class CardDrawing : public AreaTest {
protected:
    void SetUp() override {
        AreaTest::SetUp();
        Picture.fill(Magenta);
    }
    bool Touched(int X, int Y) const { return Picture.pixel(X, Y) != Magenta; }
    // The covered rectangle, measured through its middle row and column.
    QRect Covered() const {
        QRect R;
        for (int X = 0; X < Picture.width(); ++X)
            for (int Y = 0; Y < Picture.height(); ++Y)
                if (Touched(X, Y)) R |= QRect(X, Y, 1, 1);
        return R;
    }
    static constexpr QRgb Magenta = 0xFFFF00FF;
    QImage Picture{300, 300, QImage::Format_RGB32};
    TCanvas Canvas{&Picture};
};

TEST_F(CardDrawing, PlainCardCoversItsPlace) {
    S(3).DrawCard(Canvas, S(3).Top(), false, 100, 100);
    EXPECT_EQ(Covered(), QRect(100, 100, 57, 60));
}

TEST_F(CardDrawing, StretchedCardIsSixSizeClassesLargerAndCentred) {
    // Size class 7 + 6 = 13: 75 x 100 design units, 75 x 78 on this table.
    ASSERT_EQ(G.CardSizes[13].Width, 75);
    ASSERT_EQ(G.CardSizes[13].Height, 78);
    EXPECT_EQ(G.PeekWidth, 75);
    EXPECT_EQ(G.PeekHeight, 78);
    S(3).DrawCard(Canvas, S(3).Top(), true, 100, 100);
    EXPECT_EQ(Covered(), QRect(100 - 9, 100 - 9, 75, 78));
}

TEST_F(CardDrawing, StretchWithoutALargerClassKeepsThePlace) {
    G.PeekWidth = G.PeekHeight = 0; // as for size class 13: 13 + 6 = 19, a size of 0 x 0
    S(3).DrawCard(Canvas, S(3).Top(), true, 100, 100);
    EXPECT_EQ(Covered(), QRect(100, 100, 57, 60));
}

TEST_F(CardDrawing, StretchedFaceDownCardShowsTheBack) {
    TCard* Card = S(3).Top();
    Card->FaceDown = true;
    S(3).DrawCard(Canvas, Card, true, 100, 100);
    QImage Back(75, 78, QImage::Format_RGB32);
    TCanvas(&Back).StretchDraw(TRect{0, 0, 75, 78}, G.Renderer.GetBack());
    EXPECT_EQ(Picture.copy(91, 91, 75, 78), Back);
}

// The score is written in a font of its own, so a count label looks the same before and
// after the first score is drawn.
TEST(TableDrawing, CountLabelKeepsItsFontOnceTheScoreIsDrawn) {
    TTestGame T;
    TGame& G = *T.G;
    ASSERT_TRUE(G.SelectGame(25)); // Klondike: the stock shows its count
    G.StartDeal();
    TStack& Stock = *G.GetStack(G.StockIdx);
    ASSERT_TRUE(Stock.HasCountLabel());
    ASSERT_GT(Stock.GetCount(), 0);
    Stock.Draw(G.TableCanvas(), false);
    const QRect Label = Stock.LabelRect.ToQRect();
    const QImage Before = G.TableBitmap.copy(Label);
    G.DrawScore(G.TableCanvas());
    Stock.Invalidate();
    Stock.Draw(G.TableCanvas(), false);
    EXPECT_EQ(G.TableBitmap.copy(Label), Before);
}

} // namespace
