#pragma once

#include "cards/card.h"
#include "cards/rand.h"
#include "engine/game.h"
#include "engine/move.h"
#include "rules/rules.h"
#include "stacks/stack.h"
#include "tests/support/test_host.h"

#include <gtest/gtest.h>

#include <QString>

#include <initializer_list>
#include <string>

// A game on the test host, dealt as the window deals it, with helpers to build positions
// out of the deck's own cards and to play them through the game's entry points.
class TRulesTest : public ::testing::Test {
protected:
    // Rules are played without drawing, as the driver plays them.
    TRulesTest() { G.SetDrawing(false); }

    TTestGame T;
    TGame& G = *T.G;

    void Deal(int GameNo, uint32_t DealNo) {
        ASSERT_TRUE(G.SelectGame(GameNo));
        DealRand->SetSeed(DealNo);
        DealRand->SaveSeed();
        G.Deck->Shuffle(*DealRand);
        G.StartDeal();
        G.RefreshTable();
    }

    TStack& S(int I) { return *G.GetStack(I); }

    // The deck's card of that rank and suit (the first pack's in two-pack games).
    TCard* Card(int Rank, int Suit) {
        for (TCard* C : G.Deck->Master)
            if (C && C->Rank == Rank && C->Suit == Suit) return C;
        return nullptr;
    }
    // The same card face up, for building positions.
    TCard* Up(int Rank, int Suit) {
        TCard* C = Card(Rank, Suit);
        C->FaceDown = false;
        return C;
    }
    // "5H", "KS", "TD", "#3C" (face down).
    TCard* Card(const char* Text) {
        const std::string T(Text);
        const bool Down = T[0] == '#';
        const char R = T[Down ? 1 : 0], Su = T[Down ? 2 : 1];
        const int Rank = int(std::string("A23456789TJQK").find(R)) + 1;
        const int Suit = int(std::string("CDHS").find(Su));
        TCard* C = Card(Rank, Suit);
        C->FaceDown = Down;
        return C;
    }

    // Empties every stack, keeping its place in the overlap lists.
    void ClearTable() {
        for (int I = 0; I < G.StackCount; ++I)
            while (S(I).Pop()) {}
        G.Score = 0;
        G.History.Clear();
    }
    void Put(int I, std::initializer_list<const char*> Cards) {
        for (const char* C : Cards) S(I).Push(Card(C));
    }
    // Fills a foundation with Ace up to Rank of Suit.
    void Build(int I, int Suit, int Rank) {
        for (int R = 1; R <= Rank; ++R) {
            TCard* C = Card(R, Suit);
            C->FaceDown = false;
            S(I).Push(C);
        }
    }

    std::string Show(int I) {
        std::string Out;
        for (TCard* C : S(I).Cards) {
            if (!Out.empty()) Out += ' ';
            if (C == BlankCard()) {
                Out += "BL";
                continue;
            }
            if (C->FaceDown) Out += '#';
            Out += "A23456789TJQK"[C->Rank - 1];
            Out += "CDHS"[C->Suit];
        }
        return Out;
    }

    QPoint CardPoint(int I, int Pos) {
        int X = 0, Y = 0;
        S(I).CardPos(S(I).Cards[size_t(Pos)], X, Y);
        return {X + 2, Y + 2};
    }
    // Presses card Pos of stack I and releases the picture over stack T's next card place.
    void Drag(int I, int Pos, int Target) {
        const QPoint From = CardPoint(I, Pos);
        G.PressCard(G.WindowCanvas(), From);
        int X = 0, Y = 0;
        S(Target).IndexPos(S(Target).GetCount(), X, Y);
        const QPoint To{X + 2, Y + 2};
        G.DragTo(G.WindowCanvas(), To);
        G.Release(G.WindowCanvas(), To);
    }
    void Click(int I, int Pos) {
        G.PressCard(G.WindowCanvas(), CardPoint(I, Pos));
        G.Release(G.WindowCanvas(), CardPoint(I, Pos));
    }
    void DoubleClick(int I, int Pos) { G.DoublePress(G.WindowCanvas(), CardPoint(I, Pos)); }
    // Runs the timer until every card in flight has landed.
    void Land() {
        for (int N = 0; N < 10000 && G.GetMotions().Count > 0; ++N) G.TimerStep(G.WindowCanvas());
    }
    QStringList& Events() { return T.Host.Events; }
};
