/*
 * Judges a game won once any stock is empty and every foundation holds 13 cards, and shows the
 * closing message for a result.
 */
#include "engine/host.h"
#include "rules/rules.h"

// Never reports a loss: a game with no moves left still answers erGoesOn.
int StdEnd() {
    if (HasStack(Game->StockIdx) && !Stk(Game->StockIdx).IsEmpty()) return erGoesOn;
    if (!HasStack(Game->FoundLo)) return erGoesOn;
    for (int I = Game->FoundLo; I <= Game->FoundHi; ++I)
        if (Stk(I).GetCount() != 13) return erGoesOn;
    return erWon;
}

namespace {
void AnnounceWin() {
    Game->GetHost().ShowMessage(Game->GameName, "You win.");
}
} // namespace

void StdEndMessage(TCanvas&, int Result) {
    if (Result == erWon)
        AnnounceWin();
    else
        Game->GetHost().ShowLoseDialog(Game->GameName);
}

void IdiotEndMessage(TCanvas&, int Result) {
    if (Result == erWon)
        AnnounceWin();
    else
        Game->GetHost().ShowMessage(Game->GameName, "You are dumb.");
}
