// The squared pile: its hit test and its incremental drawing on the table picture.
#include "tests/core/stack_fixture.h"

namespace {

// Each test puts one squared pile at (100, 50) on a fixture table and checks what it answers to a
// point and what it leaves on the table picture. Area is the pile's card, 51 wide and 68 high, so
// its right and bottom ends are 151 and 118. Tests change the cards or ShowFlags, call Draw, then
// compare pixels. Draw's second argument matters throughout: true draws only a pile marked
// Changed, false draws regardless. T is declared before P because P's initializer adds the pile to
// it.
class PileTest : public ::testing::Test {
protected:
    StackTable T;
    TPile* P = T.Add(new TPile(T.Game(), 100, 50));
    const TRect Area{100, 50, 151, 118};

    const QImage& Table() { return T.TableImage(); }
    const QImage& FaceOf(const TCard* C) {
        return T.Game().Renderer.GetFace(TCard::FaceIndex(C->Rank, C->Suit));
    }
    void Paint(const TRect& R, QRgb C) { T.Table().FillRect(R, C); }
    // Marks the pile by hand, since painting over the picture with Paint leaves Changed as it was
    // and Draw with true would then skip it.
    void Redraw() {
        P->SetChanged(true);
        P->Draw(T.Table(), true);
    }
};

TEST_F(PileTest, HitTestExcludesTheEdgesThatContainsIncludes) {
    TCard* A = T.NewCard();
    P->Push(A);
    // Pairs of points one pixel apart at the left, top, right and bottom edges: x = 100 misses and
    // 101 hits, x = 150 hits and 151 misses.
    const std::tuple<int, int, bool> Points[] = {
        {100, 80, false}, {101, 80, true}, {125, 50, false},  {125, 51, true},
        {151, 80, false}, {150, 80, true}, {125, 118, false}, {150, 117, true},
    };
    for (auto [X, Y, Hit] : Points) EXPECT_EQ(P->CardAt(X, Y), Hit ? A : nullptr) << X << "," << Y;
    EXPECT_TRUE(P->Contains(100, 80));
    EXPECT_TRUE(P->Contains(125, 50));
}

TEST_F(PileTest, AnswersTheTopCard) {
    T.Fill(*P, 3);
    EXPECT_EQ(P->CardAt(120, 80), P->Cards.back());
}

TEST_F(PileTest, EmptyPileAnswersNullCardOnlyWithTheFlag) {
    T.Add(new TPile(T.Game(), 300, 50)); // a second stack, so the index tells them apart
    EXPECT_EQ(P->CardAt(120, 80), nullptr);
    P->PickFlags = pfClick | pfNullWhenEmpty;
    // A wrong index is planted first, so the check below passes only if CardAt itself writes the
    // pile's index into the null card.
    NullCard()->StackIndex = 99;
    EXPECT_EQ(P->CardAt(120, 80), NullCard());
    EXPECT_EQ(NullCard()->StackIndex, P->Index);
    EXPECT_EQ(T.Game().GetStack(1)->CardAt(320, 80), nullptr);
    EXPECT_EQ(P->CardAt(100, 80), nullptr) << "the edge is outside even for the null card";
}

TEST_F(PileTest, HiddenPileIsNeverHitNorDrawn) {
    T.Fill(*P, 1);
    P->ShowFlags = sfHidden;
    EXPECT_EQ(P->CardAt(120, 80), nullptr);
    // Even a forced draw paints nothing for a hidden pile, yet it clears Changed, so the pile does
    // not stay marked for redrawing.
    P->Draw(T.Table(), false);
    EXPECT_TRUE(AllPixels(Table(), Area, TableGreen));
    EXPECT_FALSE(P->Changed);
}

TEST_F(PileTest, GeometryIsTheAnchorForEveryCard) {
    T.Fill(*P, 3);
    int X, Y;
    // Neither 7 nor -2 is the index of one of the three cards; position and end do not depend on
    // the index here.
    P->IndexPos(7, X, Y);
    EXPECT_EQ(std::pair(X, Y), std::pair(100, 50));
    P->IndexEnd(-2, X, Y);
    EXPECT_EQ(std::pair(X, Y), std::pair(151, 118));
    P->CardPos(P->Cards[0], X, Y);
    EXPECT_EQ(std::pair(X, Y), std::pair(100, 50));
    EXPECT_TRUE(P->IsHorizontal());
    EXPECT_FALSE(P->IsBackward());
}

TEST_F(PileTest, DrawShowsTheTopCard) {
    T.Fill(*P, 2);
    P->Draw(T.Table(), true);
    EXPECT_TRUE(Shows(Table(), Area, FaceOf(P->Top())));
    EXPECT_FALSE(P->Changed);
    EXPECT_EQ(P->DrawnCount, 2);
    // White paint makes a skipped draw visible: a draw that did happen would put the card back
    // over it.
    Paint(Area, White);
    P->Draw(T.Table(), true);
    EXPECT_TRUE(AllPixels(Table(), Area, White)) << "unchanged: nothing drawn";
    P->Draw(T.Table(), false);
    // Forced: drawn again (over white the rounded corners stay white).
    const TRect Middle{110, 50, 141, 118};
    // Compares only columns 110 to 140, which are columns 10 to 40 of the face picture, to stay
    // clear of the rounded corners.
    EXPECT_EQ(Table().copy(Middle.ToQRect()), FaceOf(P->Top()).copy(10, 0, 31, 68));
}

TEST_F(PileTest, FaceDownCardShowsItsBack) {
    P->Push(T.NewCard(true));
    P->Draw(T.Table(), true);
    EXPECT_TRUE(Shows(Table(), Area, T.Game().Renderer.GetBack()));
}

TEST_F(PileTest, FaceDownPileShowsABackOverAFaceUpCard) {
    P->Push(T.NewCard(false));
    // The flag belongs to the pile and outranks the card's own side: the card pushed here is face
    // up.
    P->ShowFlags = sfFaceDown;
    P->Draw(T.Table(), true);
    EXPECT_TRUE(Shows(Table(), Area, T.Game().Renderer.GetBack()));
    EXPECT_FALSE(Shows(Table(), Area, FaceOf(P->Top())));
}

TEST_F(PileTest, EmptiedPileErasesOnceThenDrawsNothing) {
    P->Push(T.NewCard());
    P->Draw(T.Table(), true);
    // Makes sure there is a card to erase; otherwise the green found after Pop would prove
    // nothing.
    EXPECT_FALSE(AllPixels(Table(), Area, TableGreen));
    P->Pop();
    P->Draw(T.Table(), true);
    EXPECT_TRUE(AllPixels(Table(), Area, TableGreen));
    // DrawnCount follows what is on the picture, not only what is in the pile; at 0 there is
    // nothing left to erase, so the forced draw below leaves the white alone.
    EXPECT_EQ(P->DrawnCount, 0);
    // Drawn again while empty it draws nothing: what lies there shows.
    Paint(Area, White);
    P->Draw(T.Table(), false);
    EXPECT_TRUE(AllPixels(Table(), Area, White));
}

TEST_F(PileTest, EmptyMarkIsDrawnEveryTime) {
    P->ShowFlags = sfEmptyMark;
    P->Draw(T.Table(), true);
    const QImage& Mark = T.Game().Renderer.MarkPicture;
    EXPECT_TRUE(Shows(Table(), Area, Mark));
    Paint(Area, White);
    // Unlike the erasing of an emptied pile, the mark must come back on each draw, though no card
    // has come or gone.
    Redraw();
    EXPECT_TRUE(Shows(Table(), Area, Mark));
}

TEST_F(PileTest, CountLabelShowsTheNumberAndClearsWhenEmpty) {
    P->ShowFlags = sfCountLabel;
    // The label flag was set directly on the pile, so the label's rectangle is worked out here
    // before it is copied.
    P->UpdateLabelRect();
    const TRect Label = P->LabelRect;
    T.Fill(*P, 7);
    P->Draw(T.Table(), true);
    EXPECT_FALSE(AllPixels(Table(), Label, TableGreen)) << "a number is written";
    // It is the number 7, written where a label is written.
    QImage Expected(Table().size(), QImage::Format_RGB32);
    Expected.fill(TableGreen);
    TCanvas E(&Expected);
    E.Font = TGame::LabelFont();
    // The place follows from the pile: x = 100 + 25 - 11 = 114, with 51 / 2 rounded down, and y =
    // 50 - 25 = 25.
    E.TextOut(100 + 51 / 2 - 11, 50 - 25, "7");
    EXPECT_EQ(Table().copy(Label.ToQRect()), Expected.copy(Label.ToQRect()));
    for (int I = 0; I < 7; ++I) P->Pop();
    P->Draw(T.Table(), true);
    // Looks from one row above the label down to the pile's top edge at 50, so a remnant of the
    // digit just outside the label would be found too.
    EXPECT_TRUE(AllPixels(Table(), TRect{Label.Left, Label.Top - 1, Label.Right, 50}, TableGreen));
    EXPECT_TRUE(AllPixels(Table(), Area, TableGreen));
}

TEST_F(PileTest, DrawCardDrawsOnlyTheTopCardAtTheAnchor) {
    T.Fill(*P, 2);
    // The card below the top is asked for first, while the table is still bare, so anything drawn
    // for it would show. The point (300, 200) is ignored in both calls.
    P->DrawCard(T.Table(), P->Cards[0], false, 300, 200);
    EXPECT_TRUE(AllPixels(Table(), TRect{0, 0, 640, 439}, TableGreen));
    P->DrawCard(T.Table(), P->Cards[1], false, 300, 200);
    EXPECT_TRUE(Shows(Table(), Area, FaceOf(P->Cards[1])));
    EXPECT_TRUE(AllPixels(Table(), TRect{300, 200, 351, 268}, TableGreen));
}

TEST_F(PileTest, RunImageIsTheTopCard) {
    P->Push(T.NewCard(true));
    P->Push(T.NewCard(false));
    QImage Image(51, 68, QImage::Format_RGB32);
    Image.fill(TableGreen);
    int X = 0, Y = 0;
    // X and Y start at 0, so finding (100, 50) in them shows that DrawRun reports the anchor; its
    // answer, 51, is the card's width. The face-down card underneath must not show.
    EXPECT_EQ(P->DrawRun(Image, 0, 0, X, Y, 0, 0), 51);
    EXPECT_EQ(std::pair(X, Y), std::pair(100, 50));
    EXPECT_EQ(Image, FaceOf(P->Top()));
}

} // namespace
