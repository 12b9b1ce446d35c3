#include "engine/host.h"
#include "rules/rules.h"

int StdEnd() {
    if (HasStack(Game->StockIdx) && !Stk(Game->StockIdx).IsEmpty()) return 0;
    if (!HasStack(Game->FoundLo)) return 0;
    for (int I = Game->FoundLo; I <= Game->FoundHi; ++I)
        if (Stk(I).GetCount() != 13) return 0;
    return 1;
}

namespace {
void AnnounceWin() {
    Game->GetHost().ShowMessage(Game->GameName, "You win.");
}
} // namespace

void StdEndMessage(TCanvas&, int Result) {
    if (Result == 1)
        AnnounceWin();
    else
        Game->GetHost().ShowLoseDialog(Game->GameName);
}

void IdiotEndMessage(TCanvas&, int Result) {
    if (Result == 1)
        AnnounceWin();
    else
        Game->GetHost().ShowMessage(Game->GameName, "You are dumb.");
}
