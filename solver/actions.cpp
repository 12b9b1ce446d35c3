#include "solver/actions.h"

#include "cards/card.h"
#include "engine/card_points.h"
#include "engine/game.h"
#include "engine/move.h"
#include "stacks/stack.h"

#include <QStringList>

namespace {

void ClickCandidates(TGame& G, const TStack& S, std::vector<TAction>& Out) {
    const uint8_t From = uint8_t(S.Index);
    if (S.GetPickMode() == 0 || S.IsEmpty() || S.Top()->FaceDown) {
        Out.push_back({TAction::Click, From, TAction::Top, 0});
        return;
    }
    if (G.ClickRule) Out.push_back({TAction::DoubleClick, From, TAction::Top, 0});
}

// A stack that takes no drop at all is never a target.
bool MayTake(const TStack& T) {
    return T.IsVisible() && !T.HasRule(rfNoDrop);
}

// Would the game's drop rule take the cards in Hand, lifted off their stack as a press
// lifts them, onto T? The score is put back and any chain the rule made is let go.
bool DropTaken(TGame& G, TMve& Hand, TStack& T) {
    Hand.Dest = &T;
    const int Score = G.Score, Count = Hand.CardCount;
    TMve* Chain = G.CallDropRule(&Hand);
    const bool Taken = Chain != nullptr;
    while (Chain) {
        TMve* Older = Chain->Next;
        if (Chain != &Hand) delete Chain;
        Chain = Older;
    }
    Hand.Next = Hand.Prev = nullptr;
    Hand.CardCount = Count;
    G.Score = Score;
    return Taken;
}

// An empty stack of an alike range after another empty one of it (not the source): a drop
// there gives the position a drop on the first gives, up to the order of alike stacks.
bool LaterEmptyAlike(TGame& G, int T, int Source) {
    if (!G.GetStack(T)->IsEmpty()) return false;
    for (const TStackRange& R : G.GetRows()[size_t(G.GetGameIndex())].Alike) {
        if (R.Lo == NoStack || T < R.Lo || T > R.Hi) continue;
        for (int E = R.Lo; E < T; ++E)
            if (E != Source && G.GetStack(E)->IsEmpty()) return true;
    }
    return false;
}

void AddDrags(TGame& G, const TStack& S, int I, TMve* Hand, std::vector<TAction>& Out) {
    for (int T = 0; T < G.StackCount; ++T) {
        TStack& Target = *G.GetStack(T);
        if (T == S.Index || !MayTake(Target) || Target.IsBusy() || LaterEmptyAlike(G, T, S.Index))
            continue;
        if (!Hand || DropTaken(G, *Hand, Target))
            Out.push_back({TAction::Drag, uint8_t(S.Index), uint8_t(I), uint8_t(T)});
    }
}

// The groups from the top down, each lifted one card larger than the one before, as long
// as the cards are face up; the cards go back at the end.
void DragCandidates(TGame& G, TStack& S, bool AskDropRule, std::vector<TAction>& Out) {
    if (S.GetPickMode() == 0 || S.IsEmpty()) return;
    const int Top = S.GetCount() - 1;
    const int Lowest = S.GetPickMode() == 1 ? Top : 0;
    TMve Hand(mkTransfer, nullptr);
    Hand.Source = &S;
    for (int I = Top; I >= Lowest && !S.Top()->FaceDown; --I) {
        Hand.Cards.push_back(S.Pop());
        ++Hand.CardCount;
        Hand.Cards.front()->StackIndex = S.Index; // as a press leaves the card it lifts
        AddDrags(G, S, I, AskDropRule ? &Hand : nullptr, Out);
        if (S.IsEmpty()) break;
    }
    Hand.PutBack(S);
}

void Land(TGame& G, TCanvas& Window) {
    while (G.IsAnimating()) G.TimerStep(Window);
}

} // namespace

bool PressPoint(TGame& G, const TAction& A, QPoint& P) {
    const TStack& S = *G.GetStack(A.From);
    if (S.IsEmpty()) {
        P = EmptyStackPoint(G, A.From);
        return true;
    }
    const int I = A.Index == TAction::Top ? S.GetCount() - 1 : A.Index;
    return I < S.GetCount() && CardPoint(G, A.From, I, P);
}

std::vector<TAction> CandidateActions(TGame& G, bool AskDropRule) {
    std::vector<TAction> Out;
    for (int I = 0; I < G.StackCount; ++I) {
        TStack& S = *G.GetStack(I);
        if (!S.IsVisible()) continue;
        ClickCandidates(G, S, Out);
        DragCandidates(G, S, AskDropRule, Out);
    }
    return Out;
}

bool PlayAction(TGame& G, TCanvas& Window, const TAction& A) {
    QPoint P;
    if (!PressPoint(G, A, P)) return false;
    if (A.Kind == TAction::DoubleClick) {
        G.DoublePress(Window, P);
        G.Release(Window, P);
    } else {
        G.PressCard(Window, P);
        QPoint To = P;
        if (A.Kind == TAction::Drag && G.InHand && !DropPoint(G, A.To, To)) To = P;
        G.DragTo(Window, To);
        G.Release(Window, To);
    }
    Land(G, Window);
    return true;
}

QString ScriptLine(const TAction& A) {
    static const char* const Names[] = {"click", "dclick", "drag"};
    QString Line = QString::fromLatin1(Names[A.Kind]) + " " + QString::number(A.From);
    if (A.Index != TAction::Top || A.Kind == TAction::Drag) Line += " " + QString::number(A.Index);
    if (A.Kind == TAction::Drag) Line += " " + QString::number(A.To);
    return Line;
}

bool FromScriptLine(const QString& Line, TAction& A) {
    const QStringList W = Line.simplified().split(' ');
    QList<int> N;
    for (qsizetype I = 1; I < W.size(); ++I) {
        bool Ok = false;
        N.append(W[I].toInt(&Ok));
        if (!Ok || N.back() < 0 || N.back() > 254) return false;
    }
    const auto Byte = [&N](qsizetype I) { return I < N.size() ? uint8_t(N[I]) : TAction::Top; };
    if (W[0] == "drag" && N.size() == 3)
        A = {TAction::Drag, Byte(0), Byte(1), Byte(2)};
    else if ((W[0] == "click" || W[0] == "dclick") && (N.size() == 1 || N.size() == 2))
        A = {W[0] == "click" ? TAction::Click : TAction::DoubleClick, Byte(0), Byte(1), 0};
    else
        return false;
    return true;
}
