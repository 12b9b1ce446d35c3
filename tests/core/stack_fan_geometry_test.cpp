// Positions, bounds, hit tests, erase and copy rectangles and run images of the nine
// fanned stacks. Every table is for a fan anchored at (200, 150) with spacing 12 and
// 51 x 68 cards on a 640 x 480 table.
#include "tests/core/stack_fixture.h"

#include <vector>

namespace {

constexpr int AX = 200, AY = 150, S = 12, W = 51, H = 68;

std::unique_ptr<TStack> MakeFan(StackTable& T, char Letter, int Cards, int X = AX, int Y = AY) {
    std::unique_ptr<TStack> F(KindOf(Letter).Make(T.Game(), X, Y));
    F->SetSpacing(S);
    T.Fill(*F, Cards);
    F->UpdateBounds();
    return F;
}

int AlongOf(const TStack& F, int X, int Y) {
    return F.IsHorizontal() ? X : Y;
}
// A point at A along the fan's axis, B across it.
std::pair<int, int> Point(const TStack& F, int A, int B) {
    return F.IsHorizontal() ? std::pair(A, B) : std::pair(B, A);
}
int IndexOf(const TStack& F, const TCard* C) {
    for (int I = 0; I < F.Count; ++I)
        if (F.Cards[size_t(I)] == C) return I;
    return -1;
}

struct Geometry {
    char Letter;
    bool Horizontal, Backward;
    int Room;
    std::vector<int> Along; // cards -1, 0, 1, 2, 3 of a fan of three
    TRect Bounds0, Bounds1, Bounds3;
};

const Geometry Geometries[] = {
    {'J',
     true,
     false,
     51,
     {188, 200, 212, 224, 236},
     {200, 150, 251, 218},
     {200, 150, 263, 218},
     {200, 150, 287, 218}},
    {'K',
     true,
     false,
     440,
     {164, 176, 188, 200, 212},
     {200, 150, 251, 218},
     {188, 150, 251, 218},
     {164, 150, 251, 218}},
    {'L',
     true,
     true,
     440,
     {212, 200, 188, 176, 164},
     {200, 150, 251, 218},
     {188, 150, 251, 218},
     {164, 150, 251, 218}},
    {'M',
     true,
     true,
     428,
     {236, 224, 212, 200, 188},
     {200, 150, 251, 218},
     {200, 150, 263, 218},
     {200, 150, 287, 218}},
    {'3',
     true,
     true,
     640,
     {236, 224, 212, 200, 188},
     {200, 150, 275, 218},
     {200, 150, 275, 218},
     {200, 150, 275, 218}},
    {'W',
     false,
     false,
     330,
     {138, 150, 162, 174, 186},
     {200, 150, 251, 218},
     {200, 150, 251, 230},
     {200, 150, 251, 254}},
    {'X',
     false,
     false,
     218,
     {114, 126, 138, 150, 162},
     {200, 150, 251, 218},
     {200, 138, 251, 218},
     {200, 114, 251, 218}},
    {'Y',
     false,
     true,
     218,
     {162, 150, 138, 126, 114},
     {200, 150, 251, 218},
     {200, 138, 251, 218},
     {200, 114, 251, 218}},
    {'Z',
     false,
     true,
     330,
     {186, 174, 162, 150, 138},
     {200, 150, 251, 218},
     {200, 150, 251, 230},
     {200, 150, 251, 254}},
};

TEST(FanGeometry, PositionsBoundsAndRoom) {
    for (const Geometry& G : Geometries) {
        SCOPED_TRACE(KindOf(G.Letter).Name);
        StackTable T;
        auto F = MakeFan(T, G.Letter, 0);
        EXPECT_EQ(F->IsHorizontal(), G.Horizontal);
        EXPECT_EQ(F->IsBackward(), G.Backward);
        EXPECT_EQ(F->GetRoom(), G.Room);
        EXPECT_EQ(ToString(F->Bounds), ToString(G.Bounds0));
        T.Fill(*F, 1);
        F->UpdateBounds();
        EXPECT_EQ(ToString(F->Bounds), ToString(G.Bounds1));
        T.Fill(*F, 2);
        F->UpdateBounds();
        EXPECT_EQ(ToString(F->Bounds), ToString(G.Bounds3));
        TRect R;
        F->GetBounds(R);
        EXPECT_EQ(R, F->Bounds);
        for (int I = -1; I <= 3; ++I) {
            int X, Y, EX, EY;
            F->IndexPos(I, X, Y);
            EXPECT_EQ(AlongOf(*F, X, Y), G.Along[size_t(I + 1)]) << "card " << I;
            EXPECT_EQ(G.Horizontal ? Y : X, G.Horizontal ? AY : AX) << "card " << I;
            F->IndexEnd(I, EX, EY);
            EXPECT_EQ(std::pair(EX, EY), std::pair(X + W, Y + H)) << "card " << I;
            if (I < 0 || I > 2) continue;
            int CX, CY;
            F->CardPos(F->Cards[size_t(I)], CX, CY);
            EXPECT_EQ(std::pair(CX, CY), std::pair(X, Y)) << "card " << I;
        }
    }
}

TEST(FanGeometry, RoomIsFixedAtCreation) {
    StackTable T;
    auto F = MakeFan(T, 'M', 3);
    F->SetPosition(100, 100, 20);
    T.Game().TableWidth = 900;
    F->SetPosition(100, 100, 20);
    EXPECT_EQ(F->GetRoom(), 428);
}

TEST(FanGeometry, SweepShowsAWindowOfThreeWhateverItHolds) {
    StackTable T;
    auto F = MakeFan(T, '3', 10);
    const int Along[] = {224, 212, 200}; // cards 7, 8, 9
    for (int I = 7; I <= 9; ++I) {
        int X, Y;
        F->IndexPos(I, X, Y);
        EXPECT_EQ(X, Along[I - 7]);
    }
    EXPECT_EQ(F->Bounds, (TRect{200, 150, 275, 218}));
}

// Hit tests of a fan of three: points along the axis, in the middle across it.
struct HitCase {
    char Letter;
    std::vector<std::pair<int, int>> Along; // point, card (-1 = none)
};

const HitCase Hits[] = {
    {'J', {{200, -1}, {201, 0}, {212, 0}, {213, 1}, {224, 2}, {225, 2}, {274, 2}, {275, -1}}},
    {'K', {{176, -1}, {177, 0}, {187, 0}, {188, 1}, {199, 1}, {200, 2}, {250, 2}, {251, -1}}},
    {'L', {{176, -1}, {177, 2}, {226, 2}, {227, 1}, {238, 1}, {239, 0}, {250, 0}, {251, -1}}},
    {'M', {{200, -1}, {201, 2}, {250, 2}, {251, 1}, {262, 1}, {263, 0}, {274, 0}, {275, -1}}},
    {'3', {{200, -1}, {201, 2}, {250, 2}, {251, 1}, {262, 1}, {263, 0}, {274, 0}, {275, -1}}},
    {'W', {{150, -1}, {151, 0}, {161, 0}, {162, 1}, {173, 1}, {174, 2}, {241, 2}, {242, -1}}},
    {'X', {{126, -1}, {127, 0}, {137, 0}, {138, 1}, {149, 1}, {150, 2}, {217, 2}, {218, -1}}},
    {'Y', {{126, -1}, {127, 2}, {193, 2}, {194, 1}, {205, 1}, {206, 0}, {217, 0}, {218, -1}}},
    {'Z', {{150, -1}, {151, 2}, {217, 2}, {218, 1}, {229, 1}, {230, 0}, {241, 0}, {242, -1}}},
};

TEST(FanHitTest, ThreeCardsAlongTheAxis) {
    for (const HitCase& C : Hits) {
        SCOPED_TRACE(KindOf(C.Letter).Name);
        StackTable T;
        auto F = MakeFan(T, C.Letter, 3);
        const int Middle = F->IsHorizontal() ? AY + H / 2 : AX + W / 2;
        for (auto [A, Card] : C.Along) {
            auto [X, Y] = Point(*F, A, Middle);
            EXPECT_EQ(IndexOf(*F, F->CardAt(X, Y)), Card) << "at " << X << ", " << Y;
        }
    }
}

TEST(FanHitTest, EdgesAcrossTheAxisAreOutside) {
    for (const FanKind& K : FanKinds()) {
        SCOPED_TRACE(K.Name);
        StackTable T;
        auto F = MakeFan(T, K.Letter, 3);
        int X, Y;
        F->IndexPos(2, X, Y); // the top card
        const int A = AlongOf(*F, X + W / 2, Y + H / 2);
        const int Near = F->IsHorizontal() ? AY : AX;
        const int Far = Near + (F->IsHorizontal() ? H : W);
        for (auto [B, Hit] : {std::pair(Near, false), std::pair(Near + 1, true),
                              std::pair(Far - 1, true), std::pair(Far, false)}) {
            auto [PX, PY] = Point(*F, A, B);
            EXPECT_EQ(F->CardAt(PX, PY), Hit ? F->Cards[2] : nullptr) << PX << ", " << PY;
        }
    }
}

TEST(FanHitTest, EmptyFanAnswersNothing) {
    for (const FanKind& K : FanKinds()) {
        StackTable T;
        auto F = MakeFan(T, K.Letter, 0);
        F->PickFlags = pfNullWhenEmpty;
        EXPECT_EQ(F->CardAt(AX + 20, AY + 20), nullptr) << K.Name;
    }
}

TEST(FanHitTest, OneCardIsHitOnlyOnItself) {
    for (const FanKind& K : FanKinds()) {
        SCOPED_TRACE(K.Name);
        StackTable T;
        auto F = MakeFan(T, K.Letter, 1);
        EXPECT_EQ(F->CardAt(AX + 20, AY + 20), F->Cards[0]);
        // Inside the bounds, where the next card would go: no card.
        const int Beside =
            F->Bounds.Left < AX || F->Bounds.Top < AY ? -6 : (F->IsHorizontal() ? W : H) + 6;
        auto [X, Y] =
            Point(*F, AlongOf(*F, AX, AY) + Beside, F->IsHorizontal() ? AY + 20 : AX + 20);
        EXPECT_TRUE(F->Contains(X, Y));
        EXPECT_EQ(F->CardAt(X, Y), nullptr) << X << ", " << Y;
    }
}

TEST(FanHitTest, SweepWithOneOrTwoCardsIsNotHitBesideThem) {
    StackTable T;
    auto F = MakeFan(T, '3', 2); // card 1 at 200, card 0 at 212
    EXPECT_EQ(IndexOf(*F, F->CardAt(201, 180)), 1);
    EXPECT_EQ(IndexOf(*F, F->CardAt(262, 180)), 0);
    EXPECT_EQ(F->CardAt(263, 180), nullptr);
    EXPECT_EQ(F->CardAt(274, 180), nullptr);
}

TEST(FanHitTest, SweepOfManyCardsAnswersTheVisibleThree) {
    StackTable T;
    auto F = MakeFan(T, '3', 10);
    EXPECT_EQ(IndexOf(*F, F->CardAt(201, 180)), 9);
    EXPECT_EQ(IndexOf(*F, F->CardAt(251, 180)), 8);
    EXPECT_EQ(IndexOf(*F, F->CardAt(263, 180)), 7);
    EXPECT_EQ(F->CardAt(275, 180), nullptr);
}

// Whatever the number of cards, a point in the middle of the strip a card shows selects it.
TEST(FanHitTest, EveryVisibleStripSelectsItsCard) {
    for (const FanKind& K : FanKinds()) {
        for (int N : {1, 2, 3, 7, 20}) {
            SCOPED_TRACE(std::string(K.Name) + " with " + std::to_string(N));
            StackTable T;
            auto F = MakeFan(T, K.Letter, N, 320, 240);
            const int First = K.Letter == '3' ? std::max(0, N - 3) : 0;
            for (int I = First; I < N; ++I) {
                int X, Y, EX, EY, NX, NY, NEX, NEY;
                F->IndexPos(I, X, Y);
                F->IndexEnd(I, EX, EY);
                F->IndexPos(I + 1, NX, NY);
                F->IndexEnd(I + 1, NEX, NEY);
                int A;
                if (I == N - 1)
                    A = AlongOf(*F, (X + EX) / 2, (Y + EY) / 2);
                else if (F->IsBackward())
                    A = AlongOf(*F, NEX, NEY) + S / 2;
                else
                    A = AlongOf(*F, X, Y) + S / 2;
                auto [PX, PY] = Point(*F, A, F->IsHorizontal() ? 240 + H / 2 : 320 + W / 2);
                EXPECT_EQ(IndexOf(*F, F->CardAt(PX, PY)), I) << "at " << PX << ", " << PY;
            }
        }
    }
}

TEST(FanHitTest, ZeroSpacingBehavesAsAPile) {
    for (const FanKind& K : FanKinds()) {
        StackTable T;
        std::unique_ptr<TStack> F(K.Make(T.Game(), AX, AY));
        F->SetSpacing(0);
        T.Fill(*F, 5);
        for (int D : {1, 10, 25, 50})
            EXPECT_EQ(F->CardAt(AX + D, AY + D), F->Cards.back()) << K.Name << " " << D;
        EXPECT_EQ(F->CardAt(AX + W, AY + 10), nullptr) << K.Name;
    }
}

TEST(FanHitTest, HiddenFanIsNeverHit) {
    for (const FanKind& K : FanKinds()) {
        StackTable T;
        auto F = MakeFan(T, K.Letter, 3);
        F->ShowFlags = sfHidden;
        EXPECT_EQ(F->CardAt(AX + 20, AY + 20), nullptr) << K.Name;
    }
}

TEST(FanHitTest, WorkedExamples) {
    StackTable T;
    auto V = MakeFan(T, 'W', 3, 100, 50);
    EXPECT_EQ(V->CardAt(120, 74 + 5), V->Cards[2]);
    EXPECT_EQ(V->CardAt(120, 63), V->Cards[1]);
    EXPECT_EQ(V->CardAt(120, 50), nullptr);
    EXPECT_EQ(V->Bounds, (TRect{100, 50, 100 + W, 50 + 36 + H}));
    std::unique_ptr<TStack> L(new H_Stack_BckwrdNorm(T.Game(), 300, 50));
    L->SetSpacing(15);
    T.Fill(*L, 3);
    EXPECT_EQ(L->CardAt(300 - 30 + W + 5, 80), L->Cards[1]);
    EXPECT_EQ(L->CardAt(300 - 30 + W + 20, 80), L->Cards[0]);
}

// Run images of cards 0..2 of a fan of three.
struct RunCase {
    char Letter;
    int Left, Top;
};

const RunCase Runs[] = {{'J', 200, 150}, {'K', 176, 150}, {'L', 176, 150},
                        {'M', 200, 150}, {'3', 200, 150}, {'W', 200, 150},
                        {'X', 200, 126}, {'Y', 200, 126}, {'Z', 200, 150}};

// Card 0 face down, then two face-up cards: drawn one spacing apart from the image's
// start, card 0 first, whichever way the fan grows on the table.
TEST(FanRunImage, DrawRunLaysTheCardsOutFromTheStart) {
    for (const RunCase& C : Runs) {
        SCOPED_TRACE(KindOf(C.Letter).Name);
        StackTable T;
        std::unique_ptr<TStack> F(KindOf(C.Letter).Make(T.Game(), AX, AY));
        F->SetSpacing(S);
        F->Push(T.NewCard(true));
        T.Fill(*F, 2);
        const bool Hz = F->IsHorizontal();
        QImage Image(Hz ? 640 : W, Hz ? H : 439, QImage::Format_RGB32);
        Image.fill(TableGreen);
        int X = 0, Y = 0;
        EXPECT_EQ(F->DrawRun(Image, 0, 0, X, Y, 0, 2), (Hz ? W : H) + 2 * S);
        EXPECT_EQ(std::pair(X, Y), std::pair(C.Left, C.Top));
        EXPECT_EQ(Image.size(), Hz ? QSize(W + 2 * S, H) : QSize(W, H + 2 * S));
        const QImage& Back = T.Game().Renderer.GetBack();
        const QImage& Face =
            T.Game().Renderer.GetFace(TCard::FaceIndex(F->Cards[2]->Rank, F->Cards[2]->Suit));
        if (Hz) {
            EXPECT_EQ(Image.copy(0, 0, S, H), Back.copy(0, 0, S, H));
            EXPECT_EQ(Image.copy(2 * S + 10, 0, W - 20, H), Face.copy(10, 0, W - 20, H));
        } else {
            EXPECT_EQ(Image.copy(0, 0, W, S), Back.copy(0, 0, W, S));
            EXPECT_EQ(Image.copy(0, 2 * S + 10, W, H - 20), Face.copy(0, 10, W, H - 20));
        }
    }
}

TEST(FanRunImage, DrawRunOfThePartAboveACard) {
    StackTable T;
    auto F = MakeFan(T, 'Y', 5); // cards at y 150, 138, 126, 114, 102
    QImage Image(W, 439, QImage::Format_RGB32);
    int X = 0, Y = 0;
    EXPECT_EQ(F->DrawRun(Image, 0, 0, X, Y, 3, 4), H + S);
    EXPECT_EQ(std::pair(X, Y), std::pair(200, 102));
    EXPECT_EQ(Image.size(), QSize(W, H + S));
}

} // namespace
