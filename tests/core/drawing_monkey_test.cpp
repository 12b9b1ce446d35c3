// Random play on every table at three window sizes, by two games: one draws as the window
// does, the other, playing the same actions after it, draws nothing. After every action (and
// halfway through every drag) the drawing game's window equals a full redraw of its table
// with the cards in flight and in hand over it, and both games are in the same state: the
// same cards in the same places, the same cards in flight at the same points, the same
// motions queued. Now and then the other game is asked for a picture, which must be what
// the window showed.
#include "cards/card.h"
#include "cards/rand.h"
#include "engine/card_points.h"
#include "engine/game.h"
#include "rules/game_table.h"
#include "stacks/stack.h"
#include "tests/support/fresh_picture.h"
#include "tests/support/test_host.h"

#include <gtest/gtest.h>

#include <random>
#include <sstream>
#include <string>

namespace {

struct TWindowSize {
    int Width, Height;
};

// The driver's window, a tall one, and the smallest the window can be.
constexpr TWindowSize Sizes[] = {{640, 480}, {892, 923}, {50, 100}};

// One game with the globals its rules reach pointing at it while it acts.
struct TPlayer {
    TPlayer(TWindowSize Size, bool Drawing) : T(Size.Width, Size.Height) {
        T.G->SetDrawing(Drawing);
    }
    void Use() {
        Game = T.G.get();
        DealRand = T.Rand.get();
    }
    void Deal(int GameNo, uint32_t DealNo) {
        Use();
        G.SelectGame(GameNo);
        DealRand->SetSeed(DealNo);
        DealRand->SaveSeed();
        G.Deck->Shuffle(*DealRand);
        G.StartDeal();
        G.RefreshTable();
    }
    TCanvas& Window() { return T.Host.Screen; }

    TTestGame T;
    TGame& G = *T.G;
};

// Everything that play decides, as text: the cards of every stack in both lists, with
// their faces, busy counts and bounds; the cards in hand and in flight and where they are;
// the motions queued; the score, the history and what the game said.
std::string StateOf(TGame& G, const QStringList& Events) {
    std::ostringstream Out;
    for (int I = 0; I < G.StackCount; ++I) {
        const TStack& S = *G.GetStack(I);
        Out << I << ":";
        for (const TCard* C : S.Cards) Out << ' ' << C->Rank << '/' << C->Suit << C->FaceDown;
        Out << " |";
        for (const TCard* C : S.Committed) Out << ' ' << C->Rank << '/' << C->Suit;
        Out << " busy " << S.Busy << " shown " << S.ShowFlags << " bounds " << S.Bounds.Left << ','
            << S.Bounds.Top << ',' << S.Bounds.Right << ',' << S.Bounds.Bottom << " step " << S.Step
            << '\n';
    }
    if (G.InHand)
        Out << "hand " << G.InHand->CardCount << " at " << G.InHand->X << ',' << G.InHand->Y
            << '\n';
    if (G.InFlight) Out << "flying at " << G.InFlight->X << ',' << G.InFlight->Y << '\n';
    Out << "motions " << G.GetMotions().Count << " animating " << G.IsAnimating() << " score "
        << G.Score << " history " << G.History.Count << " over " << G.IsGameOver() << '\n';
    Out << Events.join('\n').toStdString();
    return Out.str();
}

int DifferentPixels(const QImage& A, const QImage& B) {
    if (SamePixels(A, B)) return 0;
    if (A.size() != B.size()) return -1;
    int N = 0;
    for (int Y = 0; Y < A.height(); ++Y)
        for (int X = 0; X < A.width(); ++X) N += A.pixel(X, Y) != B.pixel(X, Y);
    return N;
}

// One action, chosen on the drawing game and played the same on both.
struct TAction {
    enum { Click, Double, Drag, Undo, Ticks } Kind;
    int Stack, Card, Target;
    bool TickWhileDragging;
};

// What the game is like at one moment: its state, and its picture when one was taken.
struct TMoment {
    std::string What, State;
    QImage Picture;
};

class DrawingMonkey : public testing::TestWithParam<std::tuple<int, int>> {
protected:
    static constexpr int Actions = 40;
    TWindowSize Size = Sizes[std::get<1>(GetParam())];
    int GameNo = std::get<0>(GetParam());
    uint32_t DealNo = 7 + uint32_t(std::get<1>(GetParam()));
    TPlayer Drawn{Size, true};
    TPlayer Blind{Size, false};
    QImage Fresh;
    // The actions the drawing game played, with their press points and time rolls, for the
    // other game to play again; and the moments seen on the way.
    struct TStep {
        TAction A;
        QPoint At;
        uint32_t Roll;
    };
    std::vector<TStep> Steps;
    std::vector<TMoment> Seen;

    // The press point of a card of stack S (its place when the table shows none of it),
    // or the middle of the stack's place when it is empty.
    static QPoint PointOf(TGame& G, int S, int I) {
        if (G.GetStack(S)->IsEmpty()) return EmptyStackPoint(G, S);
        QPoint P;
        if (CardPoint(G, S, I, P)) return P;
        int X = 0, Y = 0;
        G.GetStack(S)->IndexPos(I, X, Y);
        return {X + 2, Y + 2};
    }

    static TStep Choose(TGame& G, std::mt19937& Rng) {
        TAction A{};
        A.Stack = int(Rng() % uint32_t(G.StackCount));
        const int Count = G.GetStack(A.Stack)->GetCount();
        A.Card = Count > 0 ? int(Rng() % uint32_t(Count)) : 0;
        A.Target = int(Rng() % uint32_t(G.StackCount));
        A.TickWhileDragging = Rng() % 3 == 0;
        const uint32_t K = Rng() % 10;
        A.Kind = K < 3   ? TAction::Click
                 : K < 4 ? TAction::Double
                 : K < 8 ? TAction::Drag
                 : K < 9 ? TAction::Undo
                         : TAction::Ticks;
        const QPoint At = PointOf(G, A.Stack, A.Card);
        return {A, At, uint32_t(Rng())};
    }

    // The first half of a drag: the press and a move halfway to the target.
    static void Lift(TPlayer& P, const TAction& A, QPoint From) {
        P.G.PressCard(P.Window(), From);
        if (!P.G.InHand) return;
        QPoint To = From;
        DropPoint(P.G, A.Target, To);
        P.G.DragTo(P.Window(), (From + To) / 2);
        if (A.TickWhileDragging) P.G.TimerStep(P.Window());
    }
    static void Finish(TPlayer& P, const TAction& A, QPoint From) {
        QPoint To = From;
        if (P.G.InHand) DropPoint(P.G, A.Target, To);
        P.G.DragTo(P.Window(), To);
        P.G.Release(P.Window(), To);
    }
    static void Play(TPlayer& P, const TAction& A, QPoint At) {
        switch (A.Kind) {
        case TAction::Click:
            P.G.PressCard(P.Window(), At);
            P.G.Release(P.Window(), At);
            break;
        case TAction::Double:
            P.G.DoublePress(P.Window(), At);
            P.G.Release(P.Window(), At);
            break;
        case TAction::Undo: P.G.RightPress(P.Window(), At); break;
        default: break;
        }
    }
    // Half of the time every card lands; otherwise a few timer steps pass, or none.
    static void LetTimePass(TPlayer& P, uint32_t Roll) {
        const int Ticks = Roll % 2 == 0 ? 10000 : int(Roll / 2 % 4);
        for (int N = 0; N < Ticks && P.G.GetMotions().Count > 0; ++N) P.G.TimerStep(P.Window());
    }

    // The moment as P is at it; with its picture when asked for one, which the game that
    // draws nothing makes then.
    static TMoment Moment(TPlayer& P, const std::string& What, bool WithPicture) {
        TMoment M{What, StateOf(P.G, P.T.Host.Events), QImage()};
        if (!WithPicture) return M;
        const bool Drawing = P.G.IsDrawing();
        P.G.SetDrawing(true);
        M.Picture = P.T.Host.ScreenImage.copy();
        P.G.SetDrawing(Drawing);
        return M;
    }
    // The drawing game's window is a full redraw of it.
    void CheckWindow(const std::string& What) {
        DrawFreshTable(Drawn.G, Fresh);
        ASSERT_EQ(DifferentPixels(Drawn.G.TableBitmap, Fresh), 0)
            << What << ": the table picture differs from a full redraw";
        TCanvas C(&Fresh);
        Drawn.G.ShowPictures(C, Fresh.rect());
        ASSERT_EQ(DifferentPixels(Drawn.T.Host.ScreenImage, Fresh), 0)
            << What << ": the window differs from a full redraw";
    }
    // One action on P, noting the moments halfway through a drag and after it.
    void Act(TPlayer& P, const TStep& S, int Step, std::vector<TMoment>& Moments) {
        const std::string What = "action " + std::to_string(Step);
        if (S.A.Kind == TAction::Drag) {
            Lift(P, S.A, S.At);
            Moments.push_back(Moment(P, What + ", halfway through the drag", Step % 4 == 0));
            if (P.G.IsDrawing()) {
                ASSERT_NO_FATAL_FAILURE(CheckWindow(Moments.back().What));
            }
            Finish(P, S.A, S.At);
        } else {
            Play(P, S.A, S.At);
        }
        LetTimePass(P, S.Roll);
        Moments.push_back(Moment(P, What, Step % 8 == 3));
        if (P.G.IsDrawing()) {
            ASSERT_NO_FATAL_FAILURE(CheckWindow(What));
        }
    }
};

// The game that draws nothing plays after the other, not beside it: rules keep a little
// state of their own for the thread that plays them (Pyramid's pick).
TEST_P(DrawingMonkey, WindowEqualsAFullRedrawAndNotDrawingChangesNothing) {
    Drawn.Deal(GameNo, DealNo);
    ASSERT_NO_FATAL_FAILURE(CheckWindow("the deal"));
    std::mt19937 Rng(uint32_t(GameNo) * 131 + DealNo);
    for (int Step = 0; Step < Actions && !Drawn.G.IsGameOver(); ++Step) {
        Steps.push_back(Choose(Drawn.G, Rng));
        ASSERT_NO_FATAL_FAILURE(Act(Drawn, Steps.back(), Step, Seen));
    }
    Blind.Deal(GameNo, DealNo);
    std::vector<TMoment> Again;
    for (size_t Step = 0; Step < Steps.size(); ++Step) {
        const size_t First = Again.size();
        Act(Blind, Steps[Step], int(Step), Again);
        for (size_t K = First; K < Again.size() && K < Seen.size(); ++K) {
            ASSERT_EQ(Again[K].State, Seen[K].State) << Seen[K].What;
            ASSERT_EQ(DifferentPixels(Again[K].Picture, Seen[K].Picture), 0)
                << Seen[K].What << ": the picture asked for differs from the window";
        }
    }
    ASSERT_EQ(Again.size(), Seen.size());
}

// The case that was found by random play: Klondike deal 198932174 in an 892 x 923 window.
// Turning the column's new top card over once used to leave its back's light green at the
// rounded corners of its face.
TEST(TableDrawing, TurnedKlondikeCardLeavesNothingOfItsBack) {
    TPlayer P({892, 923}, true);
    P.Deal(gnKlondike, 198932174);
    P.G.SetAutoMove(false);
    auto ExpectFresh = [&P](const char* After) {
        EXPECT_TRUE(SamePixels(P.T.Host.ScreenImage, FreshWindow(P.G))) << After;
    };
    auto Click = [&P](int S) {
        QPoint At;
        ASSERT_TRUE(CardPoint(P.G, S, P.G.GetStack(S)->GetCount() - 1, At));
        P.G.PressCard(P.Window(), At);
        P.G.Release(P.Window(), At);
    };
    Click(P.G.StockIdx);
    ExpectFresh("a deal from the stock");
    // The ace of hearts from the last column to a foundation, and the card under it turned.
    TStack& Column = *P.G.GetStack(8);
    QPoint From, To;
    ASSERT_TRUE(CardPoint(P.G, 8, Column.GetCount() - 1, From));
    P.G.PressCard(P.Window(), From);
    ASSERT_TRUE(DropPoint(P.G, P.G.FoundLo, To));
    P.G.DragTo(P.Window(), To);
    P.G.Release(P.Window(), To);
    ASSERT_EQ(P.G.GetStack(P.G.FoundLo)->GetCount(), 1);
    ExpectFresh("the ace to a foundation");
    ASSERT_TRUE(Column.Top()->FaceDown);
    Click(8);
    ASSERT_FALSE(Column.Top()->FaceDown);
    ExpectFresh("the card under it turned over");
}

// A one-card move repaints the two stacks over what they covered and cover, and the window
// is told just that region.
TEST(TableDrawing, AMoveShowsTheWindowOnlyWhatChanged) {
    TPlayer P({640, 480}, true);
    P.Deal(gnKlondike, 1);
    TStack& Stock = *P.G.GetStack(P.G.StockIdx);
    TStack& Waste = *P.G.GetStack(P.G.WasteLo);
    TStack& Column = *P.G.GetStack(P.G.TableauLo);
    TCard* Card = Stock.Pop();
    Card->FaceDown = false;
    Waste.Push(Card);
    P.G.RefreshTable();
    QRegion Expected;
    for (TStack* S : {&Waste, &Column}) Expected += S->DrawnArea.ToQRect();
    QRegion Told;
    P.Window().OnChange = [&Told](const QRect& R) { Told += R; };
    Column.Push(Waste.Pop());
    P.G.RefreshTable();
    for (TStack* S : {&Waste, &Column}) Expected += S->DrawnArea.ToQRect();
    EXPECT_EQ(Told, Expected);
    EXPECT_TRUE(SamePixels(P.T.Host.ScreenImage, FreshWindow(P.G)));
}

// A run lifted while nothing is drawn is pictured, once a picture is asked for, as lifting
// it while drawing pictures it: on every kind of stack of the Stack Test Area.
TEST(TableDrawing, CardsLiftedUndrawnArePicturedAsIfDrawn) {
    for (int I = 0; I < 11; ++I) {
        TPlayer Drawn({640, 480}, true), Blind({640, 480}, false);
        Drawn.Deal(gnStackTestArea, 3);
        Blind.Deal(gnStackTestArea, 3);
        const int Count = Drawn.G.GetStack(I)->GetCount();
        if (Count == 0) continue;
        SCOPED_TRACE("stack " + std::to_string(I));
        QPoint At;
        if (!CardPoint(Drawn.G, I, std::max(0, Count - 2), At)) continue;
        for (TPlayer* P : {&Drawn, &Blind}) {
            P->Use();
            P->G.PressCard(P->Window(), At);
            P->G.DragTo(P->Window(), At + QPoint(37, 23));
        }
        ASSERT_NE(Drawn.G.InHand, nullptr);
        EXPECT_EQ(Blind.G.InHand->X, Drawn.G.InHand->X);
        EXPECT_EQ(Blind.G.InHand->Y, Drawn.G.InHand->Y);
        Blind.G.SetDrawing(true);
        EXPECT_EQ(Blind.G.InHand->ImageLen, Drawn.G.InHand->ImageLen);
        EXPECT_TRUE(SamePixels(Blind.T.Host.ScreenImage, Drawn.T.Host.ScreenImage));
        EXPECT_TRUE(SamePixels(Drawn.T.Host.ScreenImage, FreshWindow(Drawn.G)));
    }
}

std::string Name(const testing::TestParamInfo<std::tuple<int, int>>& Info) {
    const TWindowSize S = Sizes[std::get<1>(Info.param)];
    return "Game" + std::to_string(std::get<0>(Info.param)) + "_" + std::to_string(S.Width) + "x" +
           std::to_string(S.Height);
}

INSTANTIATE_TEST_SUITE_P(AllTables, DrawingMonkey,
                         testing::Combine(testing::Range(0, GameCount), testing::Range(0, 3)),
                         Name);

} // namespace
