// Looks for a way to win a deal by depth-first search over driver commands (Klondike, Golf
// and the reserve games with moves of their own, other games played by dragging onto
// foundations and tableau),
// played on the real game through the driver's window, and writes the winning commands as a driver
// script.
//
//   quellmoor-solve GAME FIRST-DEAL LAST-DEAL SCRIPT-FILE [NODES]
//
// Messages the game shows go to standard output; the result line goes to standard error.

#include "cards/card.h"
#include "engine/game.h"
#include "engine/game_info.h"
#include "engine/move.h"
#include "rules/game_table.h"
#include "rules/rules.h"
#include "stacks/stack.h"
#include "tools/cli/cli_window.h"
#include "tools/cli/position.h"
#include "tools/cli/script.h"
#include "tools/solve/freecell_moves.h"
#include "tools/solve/pairing_candidates.h"
#include "tools/solve/reserve_moves.h"

#include <QFile>
#include <QGuiApplication>
#include <QTextStream>

#include <cstdio>
#include <set>
#include <string>
#include <vector>

namespace {

// One deal being searched: the table in W, the line of play that led to it in Moves, and the
// positions already tried in Seen. Search keeps Moves and the table in step, because Replay
// rebuilds the table from Moves alone.
class TSolver {
public:
    TSolver(int GameNo, uint32_t DealNo, long Budget)
        : GameNo(GameNo), DealNo(DealNo), Budget(Budget) {
        W.OpenDeal(GameNo, DealNo);
    }

    // On true, Path holds the winning commands from the deal on. After a failure it is empty, as
    // each level removes its own command.
    bool Solve() { return Search(0); }
    const std::vector<QString>& Path() const { return Moves; }
    // Counts the calls of Search that did not find the game won at once, repeats of a known
    // position included. With a budget of 20000, an exhausted search stops at 20001.
    long Nodes = 0;

private:
    TGame& G() { return W.GetGame(); }
    TStack& S(int I) { return *G().GetStack(I); }

    bool Won() { return G().IsGameOver() && G().CallEndTest() == 1; }

    // Plays one command; true when it changed the table.
    bool Play(const QString& Line, const std::string& Before) {
        QString Text = Line + "\n";
        QTextStream In(&Text);
        TScript Script(W);
        if (!Script.Run(In)) return false;
        // A refused drag shows as an unchanged key, which is how the candidate lists can afford to
        // offer commands the rules may turn down.
        return Key() != Before;
    }

    // Brings the table back to position Here, whose history held Count moves. The command being
    // dropped must be out of Moves already, or Replay would play it again.
    void TakeBack(int Count, const std::string& Here) {
        G().SetGameOver(false); // the search goes on after a lost line of play
        while (G().History.Count > Count) W.Undo();
        if (Key() != Here) Replay(); // a redeal cleared the history on the way
    }

    void Replay() {
        W.OpenDeal(GameNo, DealNo);
        for (const QString& Line : Moves) {
            QString Text = Line + "\n";
            QTextStream In(&Text);
            TScript(W).Run(In);
        }
    }

    std::string Key() {
        QStringList P = Position(G());
        // Stack D is entry D + 1 of the list. Left in, the pile would make tables that differ only
        // in the order of discards count as different positions.
        if (const int D = PairingDiscardPile(GameNo); D != NoStack) P.removeAt(D + 1);
        return P.join('\n').toStdString();
    }

    std::vector<QString> Candidates() {
        // True with an empty list means there is nothing to play, and the choice ends here; only
        // false goes on to the games below.
        if (std::vector<QString> C; PairingCandidates(G(), GameNo, C)) return C;
        if (GameNo == gnKlondike) return KlondikeCandidates();
        if (GameNo == gnGolf) return GolfCandidates();
        if (IsReserveGame(GameNo)) return ReserveCandidates(G());
        if (IsFreeCellFamily(GameNo)) return FreeCellFamilyMoves(G());
        return GenericCandidates();
    }

    // Would the group from card Pos of stack From up fit on To? Uses the game's own building
    // test on the group lifted off its stack, which is put back at once.
    bool GroupFits(int From, int Pos, int To) {
        TStack& Src = S(From);
        TMve Group(mkTransfer, nullptr);
        Group.CardCount = Src.GetCount() - Pos;
        Group.TakeCards(Src);
        const bool Fits = IsFoundation(To) ? RunFitsReversed(&Group, To) : RunFits(&Group, To);
        // Needed before returning, since the callers go on indexing Src and the next test lifts
        // from it again.
        Group.PutBack(Src);
        return Fits;
    }

    // Any game played by dragging onto foundations and tableau, with a stock that deals.
    std::vector<QString> GenericCandidates() {
        std::vector<QString> Home, Reveal, Other;
        for (int I = 0; I < G().StackCount; ++I) {
            TStack& Src = S(I);
            if (IsFoundation(I) || IsStock(I) || Src.IsEmpty()) continue;
            if (Src.Top()->FaceDown) return {QString("click %1").arg(I)};
            if (Src.GetPickMode() == 0) continue;
            const int Top = Src.GetCount() - 1;
            for (int F = G().FoundLo; HasStack(F) && F <= G().FoundHi; ++F)
                if (GroupFits(I, Top, F)) {
                    Home.push_back(QString("drag %1 %2 %3").arg(I).arg(Top).arg(F));
                    break;
                }
            const int Lowest = Src.GetPickMode() == 2 ? 0 : Top;
            for (int Pos = Top; Pos >= Lowest; --Pos) {
                if (Src.Cards[size_t(Pos)]->FaceDown) break;
                // Lifting from Pos empties the stack or bares a face-down card. With two cards
                // face down and three face up, that is Pos 2.
                const bool Clears = Pos == 0 || Src.Cards[size_t(Pos - 1)]->FaceDown;
                bool EmptyTried = false;
                for (int T = 0; T < G().StackCount; ++T) {
                    if (T == I || IsFoundation(T) || IsStock(T) || !GroupFits(I, Pos, T)) continue;
                    // A whole pile gains nothing by changing to another empty place, and for each
                    // group one empty place stands for the rest.
                    if (S(T).IsEmpty() && (Pos == 0 || EmptyTried)) continue;
                    EmptyTried = EmptyTried || S(T).IsEmpty();
                    (Clears ? Reveal : Other)
                        .push_back(QString("drag %1 %2 %3").arg(I).arg(Pos).arg(T));
                }
            }
        }
        std::vector<QString> All = Home;
        All.insert(All.end(), Reveal.begin(), Reveal.end());
        All.insert(All.end(), Other.begin(), Other.end());
        if (HasStack(G().StockIdx) &&
            (!S(G().StockIdx).IsEmpty() || (HasStack(G().WasteLo) && !S(G().WasteLo).IsEmpty() &&
                                            (S(G().StockIdx).PickFlags & pfNullWhenEmpty))))
            All.push_back(QString("click %1").arg(G().StockIdx));
        return All;
    }

    std::vector<QString> GolfCandidates() {
        std::vector<QString> C;
        for (int I = 2; I <= 8; ++I)
            if (!S(I).IsEmpty()) C.push_back(QString("click %1").arg(I));
        if (!S(0).IsEmpty()) C.push_back("click 0");
        return C;
    }

    bool FitsFoundation(const TCard* Card) {
        for (int F = 9; F <= 12; ++F) {
            const TStack& Found = S(F);
            if (Found.IsEmpty()
                    ? Card->Rank == 1
                    : Found.Top()->Suit == Card->Suit && Found.Top()->Rank + 1 == Card->Rank)
                return true;
        }
        return false;
    }

    std::vector<QString> KlondikeCandidates() {
        std::vector<QString> Home, Reveal, Other;
        for (int I = 2; I <= 8; ++I)
            if (!S(I).IsEmpty() && S(I).Top()->FaceDown) return {QString("click %1").arg(I)};
        auto Targets = [&](int From, int Pos, std::vector<QString>& Into) {
            for (int T = 2; T <= 8; ++T)
                if (T != From) Into.push_back(QString("drag %1 %2 %3").arg(From).arg(Pos).arg(T));
        };
        for (int I = 1; I <= 8; ++I) {
            const TStack& Src = S(I);
            if (Src.IsEmpty()) continue;
            if (FitsFoundation(Src.Top()))
                for (int F = 9; F <= 12; ++F)
                    Home.push_back(QString("drag %1 %2 %3").arg(I).arg(Src.GetCount() - 1).arg(F));
            if (I == 1) {
                Targets(1, Src.GetCount() - 1, Other);
                continue;
            }
            // The loop needs a face-up card to stop at. The check at the start has already
            // returned for a column whose top card is face down.
            int FirstUp = 0;
            while (Src.Cards[size_t(FirstUp)]->FaceDown) ++FirstUp;
            for (int Pos = FirstUp; Pos < Src.GetCount(); ++Pos) {
                const bool Whole = Pos == FirstUp;
                if (Whole && Pos == 0 && Src.Cards[0]->Rank == 13) continue; // King already at home
                // A run is split only to free a card for a foundation. With 9, 8, 7 face up and
                // the 8 wanted there, the 7 is offered to the other columns besides the whole run.
                const bool FreesHome = !Whole && FitsFoundation(Src.Cards[size_t(Pos - 1)]);
                if (Whole)
                    Targets(I, Pos, Reveal);
                else if (FreesHome)
                    Targets(I, Pos, Other);
            }
        }
        std::vector<QString> All = Home;
        All.insert(All.end(), Reveal.begin(), Reveal.end());
        All.insert(All.end(), Other.begin(), Other.end());
        if (!S(0).IsEmpty() || !S(1).IsEmpty()) All.push_back("click 0");
        return All;
    }

    // Tries each candidate in turn and goes one level deeper after each that changes the table. On
    // true the table and Moves are left at the win; on false both are as they were on entry.
    bool Search(int Depth) {
        if (Won()) return true;
        // The win test comes first, so a win found with the budget just spent still counts. A line
        // beyond 400 commands is given up before it enters Seen, so a shorter way to the same
        // position stays open.
        if (++Nodes > Budget || Depth > 400) return false;
        const std::string Here = Key();
        // Cuts off other orders of the same moves, and loops such as a card dragged to and fro.
        if (!Seen.insert(Here).second) return false;
        if (G().IsGameOver()) return false;
        const int Count = G().History.Count;
        for (const QString& Line : Candidates()) {
            if (!Play(Line, Here)) {
                // Also done after a refused command, which may have ended the game or added to the
                // history without changing the key.
                TakeBack(Count, Here);
                continue;
            }
            // Pushed before going deeper and popped before TakeBack, so that a Replay at any depth
            // starts from the right commands.
            Moves.push_back(Line);
            if (Search(Depth + 1)) return true;
            Moves.pop_back();
            TakeBack(Count, Here);
            if (Nodes > Budget) return false;
        }
        return false;
    }

    TCliWindow W;
    int GameNo;
    uint32_t DealNo;
    long Budget;
    std::set<std::string> Seen;
    std::vector<QString> Moves;
};

} // namespace

// Exit code 0 means a script was written, 1 that no deal in the range was won, 2 a bad argument or
// a file that would not open.
int main(int argc, char** argv) {
    // Has to be set before the application object exists, as Qt picks its platform plugin then; a
    // value already in the environment stays.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication App(argc, argv);
    const QStringList Args = App.arguments();
    if (Args.size() < 5) {
        std::fputs("usage: quellmoor-solve GAME FIRST-DEAL LAST-DEAL SCRIPT-FILE [NODES]\n",
                   stderr);
        return 2;
    }
    const int GameNo = Args[1].toInt();
    if (GameNo < 0 || GameNo >= GameCount) {
        std::fputs("no such game\n", stderr);
        return 2;
    }
    const long Budget = Args.size() > 5 ? Args[5].toLong() : 20000;
    for (uint32_t Deal = Args[2].toUInt(); Deal <= Args[3].toUInt(); ++Deal) {
        TSolver Solver(GameNo, Deal, Budget);
        const bool Ok = Solver.Solve();
        std::fprintf(stderr, "deal %u: %s after %ld positions\n", Deal, Ok ? "won" : "not won",
                     Solver.Nodes);
        if (!Ok) continue;
        // Opened only after a win, so an earlier script survives a run that wins nothing.
        QFile Out(Args[4]);
        if (!Out.open(QIODevice::WriteOnly | QIODevice::Text)) return 2;
        QTextStream Text(&Out);
        Text << "# play " << GameNo << " " << Deal << ": a won deal of "
             << GameTable[size_t(GameNo)].Name << "\n";
        for (const QString& Line : Solver.Path()) Text << Line << "\n";
        return 0;
    }
    return 1;
}
