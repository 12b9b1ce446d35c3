// Incremental drawing of the fanned stacks on an off-screen table picture.
#include "tests/core/stack_fixture.h"

#include <vector>

namespace {

constexpr int W = 51, H = 68, S = 12;
constexpr QRgb Blue = 0xFF0000FF;

// Where each kind is put so that five cards fit on the table either way it grows.
std::pair<int, int> PlaceFor(const FanKind& K) {
    return K.Letter == 'W' || K.Letter == 'X' || K.Letter == 'Y' || K.Letter == 'Z'
               ? std::pair(300, 200)
               : std::pair(300, 100);
}

TStack* NewFan(StackTable& T, char Letter, int X, int Y) {
    TStack* F = KindOf(Letter).Make(T.Game(), X, Y);
    F->SetSpacing(S);
    return F;
}

// The picture a stack of these cards gives when drawn once on a clean table.
QImage FreshPicture(StackTable& T, char Letter, int X, int Y, const std::vector<TCard*>& Cards,
                    int ShowFlags = 16) {
    QImage Picture(T.TableImage().size(), QImage::Format_RGB32);
    Picture.fill(TableGreen);
    TCanvas C(&Picture);
    std::unique_ptr<TStack> F(NewFan(T, Letter, X, Y));
    F->ShowFlags = ShowFlags;
    for (TCard* Card : Cards) F->Push(Card);
    F->Draw(C, false);
    return Picture;
}

// A one-pixel frame just outside R.
void Frame(QImage& Image, const TRect& R) {
    TCanvas C(&Image);
    C.FillRect(TRect{R.Left - 1, R.Top - 1, R.Right + 1, R.Top}, Blue);
    C.FillRect(TRect{R.Left - 1, R.Bottom, R.Right + 1, R.Bottom + 1}, Blue);
    C.FillRect(TRect{R.Left - 1, R.Top, R.Left, R.Bottom}, Blue);
    C.FillRect(TRect{R.Right, R.Top, R.Right + 1, R.Bottom}, Blue);
}

// Taking cards off and drawing again gives the same picture as drawing the remaining cards
// afresh, and touches nothing outside the old bounds.
TEST(FanDraw, RedrawAfterRemovalEqualsAFreshDraw) {
    for (const FanKind& K : FanKinds()) {
        for (auto [N, Taken] : {std::pair(5, 1), std::pair(5, 2), std::pair(5, 4), std::pair(5, 5),
                                std::pair(1, 1), std::pair(9, 3)}) {
            SCOPED_TRACE(std::string(K.Name) + ": " + std::to_string(Taken) + " of " +
                         std::to_string(N));
            StackTable T;
            auto [X, Y] = PlaceFor(K);
            TStack* F = T.Add(NewFan(T, K.Letter, X, Y));
            for (int I = 0; I < N; ++I) F->Push(T.NewCard(I % 3 == 1));
            F->Draw(T.Table(), true);
            const TRect Old = F->Bounds;
            Frame(T.TableImage(), Old);
            for (int I = 0; I < Taken; ++I) F->Pop();
            F->Draw(T.Table(), true);
            QImage Expected = FreshPicture(T, K.Letter, X, Y, F->Cards);
            Frame(Expected, Old);
            EXPECT_TRUE(T.TableImage() == Expected);
            EXPECT_EQ(F->DrawnCount, N - Taken);
        }
    }
}

TEST(FanDraw, AddingCardsDrawsThemAtTheirNewPlaces) {
    for (const FanKind& K : FanKinds()) {
        SCOPED_TRACE(K.Name);
        StackTable T;
        auto [X, Y] = PlaceFor(K);
        TStack* F = T.Add(NewFan(T, K.Letter, X, Y));
        T.Fill(*F, 3);
        F->Draw(T.Table(), true);
        F->Push(T.NewCard(true));
        F->Push(T.NewCard());
        F->Draw(T.Table(), true);
        EXPECT_TRUE(T.TableImage() == FreshPicture(T, K.Letter, X, Y, F->Cards));
    }
}

TEST(FanDraw, ReversedFanPushesItsOldTopCardAside) {
    StackTable T;
    TStack* F = T.Add(NewFan(T, 'K', 500, 100));
    T.Fill(*F, 3);
    F->Draw(T.Table(), true);
    TCard* OldTop = F->Top();
    int X, Y;
    F->CardPos(OldTop, X, Y);
    EXPECT_EQ(X, 500);
    F->Push(T.NewCard());
    F->CardPos(OldTop, X, Y);
    EXPECT_EQ(X, 500 - S);
    F->CardPos(F->Top(), X, Y);
    EXPECT_EQ(X, 500);
}

// Six cards from x = 440 to 551; two taken off: the strip 440..463 goes green and the
// four left are drawn 24 pixels further right.
TEST(FanDraw, ReversedFanErasesTheStripItNoLongerCovers) {
    StackTable T;
    TStack* F = T.Add(NewFan(T, 'K', 500, 100));
    for (int I = 0; I < 6; ++I) F->Push(T.NewCard(I == 0));
    F->Draw(T.Table(), true);
    const TRect Strip{440, 100, 464, 168};
    EXPECT_FALSE(AllPixels(T.TableImage(), Strip, TableGreen));
    F->Pop();
    F->Pop();
    F->Draw(T.Table(), true);
    EXPECT_TRUE(AllPixels(T.TableImage(), Strip, TableGreen));
    EXPECT_FALSE(AllPixels(T.TableImage(), TRect{464, 100, 465, 168}, TableGreen));
    // The bottom card, face down, now lies at 464.
    EXPECT_EQ(T.TableImage().copy(464, 100, S, H), T.Game().Renderer.GetBack().copy(0, 0, S, H));
}

// A fan already running off the table past its Room is drawn again whole; what is off the
// table cannot be seen anyway.
TEST(FanDraw, FanLongerThanItsRoomIsRedrawnWhole) {
    StackTable T;
    TStack* F = T.Add(NewFan(T, 'X', 300, 100)); // Room 168: 68 + 8 x 12 = 164, 68 + 9 x 12 = 176
    T.Fill(*F, 12);
    F->Draw(T.Table(), true);
    F->Pop();
    F->Draw(T.Table(), true);
    EXPECT_TRUE(T.TableImage() == FreshPicture(T, 'X', 300, 100, F->Cards));
}

TEST(FanDraw, FaceDownFanShowsBacks) {
    for (const FanKind& K : FanKinds()) {
        SCOPED_TRACE(K.Name);
        StackTable T;
        auto [X, Y] = PlaceFor(K);
        TStack* F = T.Add(NewFan(T, K.Letter, X, Y));
        F->ShowFlags = sfFaceDown;
        T.Fill(*F, 3);
        F->Draw(T.Table(), true);
        int PX, PY;
        F->CardPos(F->Top(), PX, PY);
        EXPECT_TRUE(
            Shows(T.TableImage(), TRect{PX, PY, PX + W, PY + H}, T.Game().Renderer.GetBack()));
    }
}

TEST(FanDraw, SweepDrawsOnlyItsTopThree) {
    StackTable T;
    TStack* F = T.Add(NewFan(T, '3', 100, 100));
    T.Fill(*F, 10);
    F->Draw(T.Table(), true);
    EXPECT_TRUE(
        AllPixels(T.TableImage(), TRect{100 + 2 * S + W, 100, 100 + 9 * S + W, 168}, TableGreen));
    EXPECT_FALSE(
        AllPixels(T.TableImage(), TRect{100 + 2 * S, 100, 100 + 2 * S + W, 168}, TableGreen));
    while (F->Count > 1) F->Pop();
    F->Draw(T.Table(), true);
    EXPECT_TRUE(AllPixels(T.TableImage(), TRect{100 + W, 100, 100 + 2 * S + W, 168}, TableGreen));
    EXPECT_TRUE(T.TableImage() == FreshPicture(T, '3', 100, 100, F->Cards));
}

TEST(FanDraw, EmptyMarkAtTheAnchorEveryTime) {
    for (const FanKind& K : FanKinds()) {
        SCOPED_TRACE(K.Name);
        StackTable T;
        auto [X, Y] = PlaceFor(K);
        TStack* F = T.Add(NewFan(T, K.Letter, X, Y));
        F->ShowFlags = sfEmptyMark;
        T.Fill(*F, 2);
        F->Draw(T.Table(), true);
        F->Pop();
        F->Pop();
        F->Draw(T.Table(), true);
        const TRect Card{X, Y, X + W, Y + H};
        EXPECT_TRUE(Shows(T.TableImage(), Card, T.Game().Renderer.MarkPicture));
        T.Table().FillRect(Card, White);
        F->Draw(T.Table(), false);
        EXPECT_TRUE(Shows(T.TableImage(), Card, T.Game().Renderer.MarkPicture));
    }
}

TEST(FanDraw, HiddenFanDrawsNothing) {
    StackTable T;
    TStack* F = T.Add(NewFan(T, 'W', 100, 100));
    F->ShowFlags = sfHidden;
    T.Fill(*F, 3);
    F->Draw(T.Table(), false);
    EXPECT_TRUE(AllPixels(T.TableImage(), TRect{0, 0, 640, 439}, TableGreen));
}

// The count of a column anchored at (100, 100), as the table writes it.
void WriteLabel(QImage& Image, const QString& Count) {
    TCanvas C(&Image);
    C.Font = TGame::LabelFont();
    C.TextOut(100 + W / 2 - 11, 100 - 25, Count);
}

TEST(FanDraw, ColumnShowsItsCountAndClearsIt) {
    StackTable T;
    TStack* F = T.Add(NewFan(T, 'W', 100, 100));
    F->ShowFlags = sfCountLabel;
    F->UpdateLabelRect();
    T.Fill(*F, 7);
    F->Draw(T.Table(), true);
    QImage Expected(T.TableImage().size(), QImage::Format_RGB32);
    Expected.fill(TableGreen);
    WriteLabel(Expected, "7");
    EXPECT_EQ(T.TableImage().copy(F->LabelRect.ToQRect()), Expected.copy(F->LabelRect.ToQRect()));
    F->Pop();
    F->Draw(T.Table(), true);
    Expected.fill(TableGreen);
    WriteLabel(Expected, "6");
    EXPECT_EQ(T.TableImage().copy(F->LabelRect.ToQRect()), Expected.copy(F->LabelRect.ToQRect()));
    while (F->Count > 0) F->Pop();
    F->Draw(T.Table(), true);
    EXPECT_TRUE(AllPixels(T.TableImage(), TRect{0, 0, 640, 439}, TableGreen));
}

TEST(FanDraw, OtherFansIgnoreTheCountLabel) {
    for (const FanKind& K : FanKinds()) {
        if (K.Letter == 'W') continue;
        StackTable T;
        TStack* F = T.Add(NewFan(T, K.Letter, 300, 200));
        F->ShowFlags = sfCountLabel;
        F->UpdateLabelRect();
        T.Fill(*F, 7);
        F->Draw(T.Table(), true);
        EXPECT_TRUE(T.TableImage() == FreshPicture(T, K.Letter, 300, 200, F->Cards)) << K.Name;
    }
}

TEST(FanDraw, UnchangedFanIsNotDrawnAgain) {
    StackTable T;
    TStack* F = T.Add(NewFan(T, 'W', 100, 100));
    T.Fill(*F, 3);
    F->Draw(T.Table(), true);
    T.TableImage().fill(White);
    F->Draw(T.Table(), true);
    EXPECT_TRUE(AllPixels(T.TableImage(), TRect{0, 0, 640, 439}, White));
    F->Draw(T.Table(), false);
    EXPECT_FALSE(AllPixels(T.TableImage(), TRect{100, 100, 151, 192}, White));
}

} // namespace
