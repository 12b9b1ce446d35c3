// Candidate moves for the search of won deals in the free-cell, open-tableau and suit-run
// games, ordered by how much they promise: a card home first, then moves that turn a card
// over, free a card for a foundation or empty a column, building in suit before other
// building, the cells last.

#include "tools/solve/freecell_moves.h"

#include "cards/card.h"
#include "engine/game.h"
#include "engine/move.h"
#include "rules/rules.h"
#include "stacks/stack.h"

#include <algorithm>

namespace {

struct TCandidate {
    int Priority;
    QString Line;
};

class TMoves {
public:
    explicit TMoves(TGame& G) : G(G) {}

    std::vector<QString> All() {
        for (int From = 0; From < G.StackCount; ++From) FromStack(From);
        std::stable_sort(Out.begin(), Out.end(), [](const TCandidate& A, const TCandidate& B) {
            return A.Priority > B.Priority;
        });
        std::vector<QString> Lines;
        for (const TCandidate& C : Out) Lines.push_back(C.Line);
        if (HasStack(G.StockIdx) && !S(G.StockIdx).IsEmpty())
            Lines.push_back(QString("click %1").arg(G.StockIdx));
        return Lines;
    }

private:
    TStack& S(int I) { return *G.GetStack(I); }

    bool Home(int To) {
        return IsFoundation(To) || (HasStack(G.ReserveLo) && To == G.ReserveLo && Collects());
    }
    // Spider, Will-o-Wisp and Mrs. Mop collect finished suits on their reserve.
    bool Collects() {
        const int No = G.GetGameIndex();
        return No == gnSpider || No == gnWillOWisp || No == gnMrsMop;
    }
    bool IsCell(int I) { return IsReserve(I) && !Collects(); }

    // Would a card go up once the group above it has gone?
    bool FreesHomeCard(const TCard* C) {
        for (int F = G.FoundLo; HasStack(F) && F <= G.FoundHi; ++F)
            if (CanAccept(const_cast<TCard*>(C), F)) return true;
        return false;
    }

    void FromStack(int From) {
        TStack& Src = S(From);
        const int Mode = Src.GetPickMode();
        if (Src.IsEmpty() || Mode == 0 || Home(From)) return;
        if (Src.Top()->FaceDown) {
            Out.push_back({900, QString("click %1").arg(From)});
            return;
        }
        const int Lowest = Mode == 1 ? Src.GetCount() - 1 : 0;
        for (int Pos = Src.GetCount() - 1; Pos >= Lowest; --Pos) {
            if (Src.Cards[size_t(Pos)]->FaceDown) break;
            for (int To = 0; To < G.StackCount; ++To)
                if (To != From && !IsStock(To)) Consider(From, Pos, To);
        }
    }

    void Consider(int From, int Pos, int To) {
        TStack& Src = S(From);
        TStack& Dst = S(To);
        const TCard* B = Src.Cards[size_t(Pos)];
        const int Count = Src.GetCount() - Pos;
        const bool Whole = Pos == 0;
        // Not worth trying: a whole column onto an empty one, a group into the cells, a card
        // from cell to cell.
        if (Dst.IsEmpty() && IsTableau(To) && Whole && IsTableau(From)) return;
        if (IsCell(To) && Count > 1) return;
        if (IsCell(From) && IsCell(To)) return;
        if (!Probe(From, Pos, To)) return;
        int P = 100 + Count;
        const TCard* Under = Whole ? nullptr : Src.Cards[size_t(Pos - 1)];
        if (Home(To))
            P = 1000;
        else if (Under && Under->FaceDown)
            P += 300;
        else if (Under && FreesHomeCard(Under))
            P += 250;
        else if (Whole && IsTableau(From) && !Dst.IsEmpty())
            P += 200;
        else if (Under && BuildsOn(Under, B)) {
            // Already built: worth it only for a card of its own suit.
            if (SameSuit(Under, B) || Dst.IsEmpty() || !SameSuit(Dst.Top(), B)) return;
        }
        if (IsCell(From)) P += 150;
        if (!Dst.IsEmpty() && IsTableau(To) && SameSuit(Dst.Top(), B)) P += 40;
        if (Dst.IsEmpty() && IsTableau(To)) P -= 50;
        if (IsCell(To)) P = 20 - B->Rank;
        Out.push_back({P, QString("drag %1 %2 %3").arg(From).arg(Pos).arg(To)});
    }

    // Would Card lie on Under as a column builds (one rank below it)?
    static bool BuildsOn(const TCard* Under, const TCard* Card) { return NextUp(Card, Under); }

    // Asks the game's drop rule about the group from card Pos of From up dropped on To, and
    // takes back what an accepting rule did.
    bool Probe(int From, int Pos, int To) {
        TStack& Src = S(From);
        TMve Move(mkTransfer, nullptr);
        Move.CardCount = Src.GetCount() - Pos;
        Move.TakeCards(Src);
        Move.Source = &Src;
        Move.Dest = &S(To);
        const int Score = G.Score;
        TMve* Chain = S(To).IsBusy() ? nullptr : G.CallDropRule(&Move);
        const bool Ok = Chain != nullptr;
        while (Chain) {
            TMve* Older = Chain->Next;
            if (Chain != &Move) delete Chain;
            Chain = Older;
        }
        G.Score = Score;
        Move.PutBack(Src);
        return Ok;
    }

    TGame& G;
    std::vector<TCandidate> Out;
};

} // namespace

bool IsFreeCellFamily(int GameNo) {
    switch (GameNo) {
    case gnFreeCell:
    case gnSeahavenWide:
    case gnSeahavenNarrow:
    case gnYukon:
    case gnMissMilligan:
    case gnSpider:
    case gnWillOWisp:
    case gnMicrobe:
    case gnMrsMop:
    case gnScorpion:
    case gnCurdsWhey: return true;
    default: return false;
    }
}

std::vector<QString> FreeCellFamilyMoves(TGame& G) {
    return TMoves(G).All();
}
