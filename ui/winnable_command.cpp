// Winnable deals only: a new deal is one the solver proves winnable, looked for beside the
// table while the table stays as it is.
#include "ui/pat_form.h"

#include "cards/rand.h"
#include "engine/deal_commands.h"
#include "engine/game.h"
#include "store/all_stats.h"
#include "ui/background_search.h"
#include "ui/table_notice.h"

#include <QAction>

namespace {
constexpr int GaveUpNoticeMs = 6000;
const QString LookingText = QStringLiteral("Looking for a winnable deal...");
const QString GaveUpText =
    QStringLiteral("No winnable deal was found in time; this is the last deal tried.");
} // namespace

void TPatForm::WinnableMItmClick() {
    Stats->WinnableOnly = !Stats->WinnableOnly;
    Menu.WinnableMItm->setChecked(Stats->WinnableOnly);
}

void TPatForm::StartDeal() {
    Deals->Start();
    if (Stats->WinnableOnly) LookForWinnableDeal(Rand->SavedSeed, true);
}

// The deals are searched on quiet games of their own, so the game on the table, the
// generator and the played counts are touched only by the deal that is dealt at the end.
void TPatForm::LookForWinnableDeal(uint32_t First, bool FirstOnTable) {
    Looking = true;
    Notice->Show(LookingText);
    const int GameNo = G->GetGameIndex();
    const int Packs = G->GetDeckCount();
    DealHunt->Start([this, GameNo, Packs, First, FirstOnTable,
                     Budget = HuntBudget](const std::atomic<bool>& Stop) mutable {
        Budget.Stop = &Stop;
        const THuntResult Found = HuntWinnableDeal(GameNo, Packs, First, Budget);
        return TBackgroundSearch::TAnswer(
            [this, Found, FirstOnTable] { DealFound(Found, FirstOnTable); });
    });
}

// Choose deals a number exactly as New deals it and leaves the generator where New would,
// so the deal keeps its number. No card is in flight here: New waits for cards to land
// before the look starts, a deal sends none off, and a click on the table ends the look.
void TPatForm::DealFound(const THuntResult& Found, bool FirstOnTable) {
    Looking = false;
    if (Found.Winnable)
        Notice->hide();
    else
        Notice->Show(GaveUpText, GaveUpNoticeMs);
    if (!(FirstOnTable && Found.Tried == 1)) Deals->Choose(Found.DealNo);
}

// What the notice says of the look is about the deal it dealt, so it goes with the next
// command too.
void TPatForm::StopLooking() {
    if (const QString Shown = Notice->Shown(); Shown == LookingText || Shown == GaveUpText)
        Notice->hide();
    if (!Looking) return;
    Looking = false;
    DealHunt->Cancel();
}
