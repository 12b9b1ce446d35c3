#pragma once

// A dealt Stack Test Area on a test host, and the mouse work the tests do on it.

#include "cards/card.h"
#include "engine/game.h"
#include "stacks/stack.h"
#include "tests/support/test_host.h"

#include <gtest/gtest.h>

#include <QPoint>

#include <optional>
#include <utility>
#include <vector>

// Every stack's cards, bottom first, with their faces.
using TPosition = std::vector<std::vector<std::pair<const TCard*, bool>>>;

inline TPosition PositionOf(const TGame& G) {
    TPosition P;
    for (int I = 0; I < G.StackCount; ++I) {
        P.emplace_back();
        for (const TCard* C : G.GetStack(I)->Cards) P.back().emplace_back(C, C->FaceDown);
    }
    return P;
}

class AreaTest : public testing::Test {
protected:
    static constexpr int AreaGame = gnStackTestArea;

    explicit AreaTest(int Width = 640, int Height = 480) : T(Width, Height) {}

    void SetUp() override { Deal(1); }

    void Deal(uint32_t Number) {
        G.SelectGame(AreaGame);
        DealRand->SetSeed(Number);
        DealRand->SaveSeed();
        G.Deck->Shuffle(*DealRand);
        G.StartDeal();
        G.RefreshTable();
    }

    TStack& S(int I) { return *G.GetStack(I); }
    TCanvas& Screen() { return T.Host.Screen; }

    // The first point of Card's place, row by row, at which the game finds Card.
    std::optional<QPoint> PointOf(const TCard* Card) {
        if (!Card) return std::nullopt;
        TStack& Owner = S(Card->StackIndex);
        int X0 = 0, Y0 = 0, X1 = 0, Y1 = 0;
        Owner.IndexPos(Card->StackPos, X0, Y0);
        Owner.IndexEnd(Card->StackPos, X1, Y1);
        for (int Y = Y0; Y < Y1; ++Y)
            for (int X = X0; X < X1; ++X)
                if (G.CardAt(X, Y) == Card) return QPoint(X, Y);
        return std::nullopt;
    }

    // The hot spot for a drop on Target: where its next card goes, or else any point of
    // the table at which the game finds Target.
    std::optional<QPoint> HotSpotOn(TStack& Target) {
        int X = 0, Y = 0;
        Target.IndexPos(Target.GetCount(), X, Y);
        X += G.CardWidth / 2;
        Y += G.CardHeight / 2;
        if (G.StackAt(X, Y, 0) == &Target) return QPoint(X, Y);
        Target.UpdateBounds();
        const TRect B = Target.Bounds;
        for (int PY = B.Top; PY <= B.Bottom; ++PY)
            for (int PX = B.Left; PX <= B.Right; ++PX)
                if (G.StackAt(PX, PY, 0) == &Target) return QPoint(PX, PY);
        return std::nullopt;
    }

    // The release point that brings the hot spot of the cards in hand to Spot.
    QPoint ReleaseFor(QPoint Spot) {
        const TMve& Hand = *G.InHand;
        int X = Spot.x() - G.CardWidth / 2, Y = Spot.y() - G.CardHeight / 2;
        if (Hand.Source->IsBackward())
            (Hand.Source->IsHorizontal() ? X : Y) -= (Hand.CardCount - 1) * Hand.Source->Spacing;
        return QPoint(X + Hand.GrabDX, Y + Hand.GrabDY);
    }

    // Presses on Card, drags it (with the cards above it where the stack allows) and drops
    // it on Target. False when something could not be found.
    bool Drag(const TCard* Card, TStack& Target) {
        const std::optional<QPoint> From = PointOf(Card);
        if (!From) return false;
        G.PressCard(Screen(), *From);
        if (!G.InHand) return false;
        const std::optional<QPoint> Spot = HotSpotOn(Target);
        if (!Spot) return false;
        const QPoint To = ReleaseFor(*Spot);
        G.DragTo(Screen(), To);
        G.Drop(Screen(), To);
        return true;
    }

    bool DragTop(int From, int To) { return Drag(S(From).Top(), S(To)); }

    TTestGame T;
    TGame& G = *T.G;
};
