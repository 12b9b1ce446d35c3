#include "solver/solver.h"

#include "engine/game.h"
#include "solver/estimate.h"
#include "stacks/stack.h"

#include <chrono>
#include <queue>
#include <unordered_set>
#include <utility>

namespace {

using TClock = std::chrono::steady_clock;

bool Won(TGame& G) {
    return G.IsGameOver() && G.CallEndTest() == erWon;
}

// True when B differs from A only in what is picked: a click that selects a card for the
// next click to pair, which the search takes together with that next click.
bool OnlyPickDiffers(const TGame& G, const TPosition& A, const TPosition& B) {
    if (A.Bytes.size() != B.Bytes.size() || A == B) return false;
    for (size_t I = 4; I < TPosition::HeadSize - 1; ++I)
        if (A.Bytes[I] != B.Bytes[I]) return false;
    size_t At = TPosition::HeadSize;
    for (int S = 0; S < G.StackCount; ++S) {
        const size_t Size = TPosition::StackHead + A.Bytes[At];
        if (A.Bytes[At] != B.Bytes[At]) return false;
        for (size_t I = At; I < At + Size; ++I)
            if (I != At + 3 && A.Bytes[I] != B.Bytes[I]) return false;
        At += Size;
    }
    return true;
}

} // namespace

struct TSolver::TNode {
    TPosition Pos;
    int32_t Parent = -1;
    int32_t Depth = 0;
    uint8_t Steps = 0;
    std::array<TAction, 2> Acts{};
};

// One run of the search: the positions found, those still to expand, the keys seen.
struct TSolver::TSearch {
    TSearch(TSolver& Owner, const TBudget& Budget) : Owner(Owner), Budget(Budget) {}

    TSolver& Owner;
    TBudget Budget;
    TClock::time_point Began = TClock::now();
    std::vector<TNode> Nodes;
    std::priority_queue<std::pair<int, int32_t>> Open;
    std::unordered_set<uint64_t> Seen;
    size_t Bytes = 0;
    int32_t Winner = -1;
    int32_t Best = -1; // the position of the best estimate reached, the start aside
    int BestEstimate = 0;
    bool OutOfBudget = false;
    bool AskDropRule = true;
    long Expanded = 0;

    TGame& G() { return Owner.Seat.GetGame(); }

    double Elapsed() const { return std::chrono::duration<double>(TClock::now() - Began).count(); }

    bool Spent() {
        if (long(Nodes.size()) >= Budget.Positions || long(Bytes >> 20) >= Budget.MemoryMB ||
            ((Expanded & 63) == 0 && Elapsed() >= Budget.Seconds) ||
            (Budget.Stop && Budget.Stop->load(std::memory_order_relaxed)))
            OutOfBudget = true;
        return OutOfBudget;
    }

    int32_t Add(TPosition&& P, int32_t Parent, uint8_t Steps, const std::array<TAction, 2>& Acts) {
        Bytes += sizeof(TNode) + P.Bytes.capacity() + 32;
        const int32_t Depth = Parent < 0 ? 0 : Nodes[size_t(Parent)].Depth + 1;
        Nodes.push_back({std::move(P), Parent, Depth, Steps, Acts});
        return int32_t(Nodes.size() - 1);
    }

    // Adds the game's position, a child of Parent, scored by its estimate; of two alike, the
    // one further on goes first, which keeps a line going (Klondike's stock passes gain
    // most). The first position of the best estimate yet becomes the best reached.
    int32_t AddRanked(TPosition&& P, int32_t Parent, uint8_t Steps,
                      const std::array<TAction, 2>& Acts, int& Score) {
        const int Here = Estimate(G());
        Score = 8 * Here + 4 * Nodes[size_t(Parent)].Depth;
        Bytes += 16;
        const int32_t Child = Add(std::move(P), Parent, Steps, Acts);
        if (Best < 0 || Here > BestEstimate) {
            Best = Child;
            BestEstimate = Here;
        }
        return Child;
    }

    // Plays Acts from the parent's position; answers the new node, or -1.
    int32_t Try(int32_t Parent, const std::array<TAction, 2>& Acts, uint8_t Steps, int& Score) {
        Owner.Codec.Restore(Nodes[size_t(Parent)].Pos);
        if (!PlayAction(G(), Owner.Seat.Canvas(), Acts[Steps - 1])) return -1;
        TPosition P = Owner.Codec.Save();
        if (Won(G())) {
            Winner = Add(std::move(P), Parent, Steps, Acts);
            return -1;
        }
        if (G().IsGameOver() || P == Nodes[size_t(Parent)].Pos) return -1;
        if (Steps == 1 && OnlyPickDiffers(G(), Nodes[size_t(Parent)].Pos, P)) {
            TryPaired(Parent, Acts[0], std::move(P));
            return -1;
        }
        if (!Seen.insert(Owner.Codec.Key(P)).second) return -1;
        return AddRanked(std::move(P), Parent, Steps, Acts, Score);
    }

    // A pick and every click after it, as one step from Parent.
    void TryPaired(int32_t Parent, const TAction& Pick, TPosition&& Picked) {
        const std::vector<TAction> Clicks = CandidateActions(G(), false);
        for (const TAction& C : Clicks) {
            if (C.Kind != TAction::Click || Winner >= 0) continue;
            Owner.Codec.Restore(Picked);
            int Score = 0;
            const int32_t Child = TryFrom(Parent, Picked, {Pick, C}, Score);
            if (Child >= 0) Open.push({Score, Child});
        }
    }

    // The second click of a pair, played on the picked position.
    int32_t TryFrom(int32_t Parent, const TPosition& Picked, const std::array<TAction, 2>& Acts,
                    int& Score) {
        if (!PlayAction(G(), Owner.Seat.Canvas(), Acts[1])) return -1;
        TPosition P = Owner.Codec.Save();
        if (Won(G())) {
            Winner = Add(std::move(P), Parent, 2, Acts);
            return -1;
        }
        if (G().IsGameOver() || P == Picked || P == Nodes[size_t(Parent)].Pos) return -1;
        if (!Seen.insert(Owner.Codec.Key(P)).second) return -1;
        return AddRanked(std::move(P), Parent, 2, Acts, Score);
    }

    // The actions to try at the restored position of Node. Asking the drop rule is only
    // as good as asking leaves the position as it was; a game whose drop rule changes it
    // has every drag played out instead.
    std::vector<TAction> Candidates(int32_t Node) {
        if (AskDropRule) {
            std::vector<TAction> C = CandidateActions(G(), true);
            if (Owner.Codec.Save() == Nodes[size_t(Node)].Pos) return C;
            AskDropRule = false;
            Owner.Codec.Restore(Nodes[size_t(Node)].Pos);
        }
        return CandidateActions(G(), false);
    }

    // Expands Node; answers its most promising new child (to be expanded next), or -1.
    int32_t Expand(int32_t Node) {
        ++Expanded;
        Owner.Codec.Restore(Nodes[size_t(Node)].Pos);
        int32_t Best = -1;
        int BestScore = 0;
        for (const TAction& A : Candidates(Node)) {
            int Score = 0;
            const int32_t Child = Try(Node, {A, TAction{}}, 1, Score);
            if (Winner >= 0) return -1;
            if (Child < 0) continue;
            if (Best < 0 || Score > BestScore) {
                if (Best >= 0) Open.push({BestScore, Best});
                Best = Child;
                BestScore = Score;
            } else {
                Open.push({Score, Child});
            }
        }
        // The dive goes on only while no position waiting looks better.
        if (Best >= 0 && !Open.empty() && Open.top().first > BestScore) {
            Open.push({BestScore, Best});
            return -1;
        }
        return Best;
    }

    void Run() {
        int32_t Next = 0;
        while (Winner < 0 && !Spent()) {
            if (Next < 0) {
                if (Open.empty()) return;
                Next = Open.top().second;
                Open.pop();
            }
            Next = Expand(Next);
        }
    }

    // The first step of the line to Node: one action, or a pick and the click it pairs.
    std::vector<TAction> FirstStep(int32_t Node) const {
        if (Node <= 0) return {};
        while (Nodes[size_t(Node)].Parent > 0) Node = Nodes[size_t(Node)].Parent;
        const TNode& N = Nodes[size_t(Node)];
        return {N.Acts.begin(), N.Acts.begin() + N.Steps};
    }

    std::vector<TAction> LineTo(int32_t Node) const {
        std::vector<TAction> Line;
        for (int32_t N = Node; N > 0; N = Nodes[size_t(N)].Parent)
            for (int I = Nodes[size_t(N)].Steps - 1; I >= 0; --I)
                Line.push_back(Nodes[size_t(N)].Acts[size_t(I)]);
        return {Line.rbegin(), Line.rend()};
    }
};

TSolver::TSolver(int GameNo, uint32_t DealNo)
    : Seat(GameNo, DealNo), Codec(Seat.GetGame()), Start(Codec.Save()) {}

TSolver::TSolver(int GameNo, uint32_t DealNo, const TPosition& From)
    : Seat(GameNo, DealNo), Codec(Seat.GetGame()), Start(From) {}

TSolver::~TSolver() = default;

TSolveResult TSolver::Solve(const TBudget& Budget) {
    TSearch S(*this, Budget);
    Codec.Restore(Start);
    TSolveResult R;
    if (Won(Seat.GetGame())) {
        R.Verdict = TVerdict::Winnable;
        return R;
    }
    S.Seen.insert(Codec.Key(Start));
    S.Add(TPosition(Start), -1, 0, {});
    S.Run();
    R.Positions = long(S.Nodes.size());
    R.Seconds = S.Elapsed();
    if (S.Winner >= 0) {
        R.Verdict = TVerdict::Winnable;
        R.Line = S.LineTo(S.Winner);
        R.Next = S.FirstStep(S.Winner);
    } else if (!S.OutOfBudget) {
        R.Verdict = TVerdict::NotWinnable;
    } else {
        R.Next = S.FirstStep(S.Best);
    }
    return R;
}

const char* VerdictName(TVerdict V) {
    switch (V) {
    case TVerdict::Winnable: return "winnable";
    case TVerdict::NotWinnable: return "not winnable";
    default: return "unknown";
    }
}
