// The main window's menu commands.
#include "ui/pat_form.h"

#include "cards/rand.h"
#include "engine/deal_commands.h"
#include "engine/game.h"
#include "store/all_stats.h"
#include "ui/about_box.h"
#include "ui/all_scr_dlg.h"
#include "ui/card_back_dlg.h"
#include "ui/choose_dlg.h"
#include "ui/help_window.h"
#include "ui/hint_command.h"
#include "ui/one_scr_dlg.h"
#include "ui/who_are_you_dlg.h"

#include <QAction>
#include <QDir>
#include <QMenuBar>

void TPatForm::CreateMenus() {
    Menu.Create(*menuBar());
    const std::pair<QAction*, void (TPatForm::*)()> Handlers[] = {
        {Menu.RestartMItm, &TPatForm::RestartMItmClick},
        {Menu.ChooseDealMItm, &TPatForm::ChooseDealMItmClick},
        {Menu.QuitMItm, &TPatForm::QuitMItmClick},
        {Menu.UndoMItm, &TPatForm::UndoMItmClick},
        {Menu.RedoMItm, &TPatForm::RedoMItmClick},
        {Menu.SetBookmarkMItm, &TPatForm::SetBookmarkMItmClick},
        {Menu.RestoreBookmarkMItm, &TPatForm::RestoreBookmarkMItmClick},
        {Menu.ThisStatsMItm, &TPatForm::ThisStatsMItmClick},
        {Menu.AllStatsMItm, &TPatForm::AllStatsMItmClick},
        {Menu.AutoMoveMItm, &TPatForm::AutoMoveMItmClick},
        {Menu.DesignMItm, &TPatForm::DesignMItmClick},
        {Menu.SetNameMItm, &TPatForm::SetNameMItmClick},
        {Menu.KeepShapeMItm, &TPatForm::KeepShapeMItmClick},
        {Menu.ContentsMItm, &TPatForm::ContentsMItmClick},
        {Menu.HowMItm, &TPatForm::HowMItmClick},
        {Menu.AboutMItm, &TPatForm::AboutMItmClick},
        {Menu.ChooseGameMItm, &TPatForm::ChooseGameMItmClick},
        {Menu.ResumeMItm, &TPatForm::ResumeMItmClick},
        {Menu.WinnableMItm, &TPatForm::WinnableMItmClick},
    };
    // Every command but Hint itself ends a hint under way first, and every command but New
    // Game a look for a winnable deal.
    connect(Menu.NewMItm, &QAction::triggered, this, [this] {
        Hints->Cancel();
        NewMItmClick();
    });
    for (auto [Action, Handler] : Handlers)
        connect(Action, &QAction::triggered, this, [this, Handler] {
            Hints->Cancel();
            StopLooking();
            (this->*Handler)();
        });
    for (QAction* A : Menu.GameMenuItems) {
        const int No = A->data().toInt();
        connect(A, &QAction::triggered, this, [this, No] {
            Hints->Cancel();
            StopLooking();
            SelectMItmClick(No);
        });
    }
    connect(Menu.HintMItm, &QAction::triggered, this, [this] {
        StopLooking();
        HintMItmClick();
    });
    CreateExtraShortcuts();
}

void TPatForm::CheckCurrentGame() {
    Menu.CheckGame(G->GetGameIndex());
}

// With Winnable deals only on, the deal comes once the solver has found it; a second New
// Game meanwhile waits for the same one.
void TPatForm::NewMItmClick() {
    if (!Stats->WinnableOnly) {
        Deals->New();
        return;
    }
    if (Looking || Busy()) return;
    LookForWinnableDeal(Rand->Seed, false);
}

// A second Hint while one is under way ends it.
void TPatForm::HintMItmClick() {
    Hints->Ask();
}

void TPatForm::RestartMItmClick() {
    Deals->Restart();
}

void TPatForm::ChooseDealMItmClick() {
    if (Busy()) return;
    if (RunDialog(*ChooseDlg) != QDialog::Accepted) return;
    Deals->Choose(uint32_t(ChooseDlg->ChosenDeal));
}

void TPatForm::QuitMItmClick() {
    close();
}

// The check marks are set again even while the command waits: triggering an item may have
// toggled its mark.
void TPatForm::SelectMItmClick(int GameNo) {
    Deals->Select(GameNo);
    CheckCurrentGame();
}

void TPatForm::UndoMItmClick() {
    G->Undo();
}

void TPatForm::RedoMItmClick() {
    G->Redo();
}

void TPatForm::SetBookmarkMItmClick() {
    G->SetBookmark();
}

void TPatForm::RestoreBookmarkMItmClick() {
    G->RestoreBookmark();
}

void TPatForm::ThisStatsMItmClick() {
    RunDialog(*OneScrDlg);
}

void TPatForm::AllStatsMItmClick() {
    RunDialog(*AllScrDlg);
}

void TPatForm::AutoMoveMItmClick() {
    G->SetAutoMove(!G->GetAutoMove());
    Menu.AutoMoveMItm->setChecked(G->GetAutoMove());
}

void TPatForm::KeepShapeMItmClick() {
    G->SetKeepShape(!G->GetKeepShape());
    Menu.KeepShapeMItm->setChecked(G->GetKeepShape());
}

void TPatForm::DesignMItmClick() {
    RunDialog(*CardBackDlg);
}

void TPatForm::SetNameMItmClick() {
    RunDialog(*WhoAreYouDlg);
}

void TPatForm::AboutMItmClick() {
    RunDialog(*AboutBox);
}

void TPatForm::ContentsMItmClick() {
    ShowHelp(QStringLiteral("contents"));
}

void TPatForm::HowMItmClick() {
    ShowHelp(G->HelpKeyword);
}

void TPatForm::ShowHelp(const QString& Key) {
    if (!Help) Help = new THelpWindow(this);
    if (!Help->Open(HelpPath, Key))
        Message(QStringLiteral("Quellmoor"), QStringLiteral("The help file could not be opened."),
                QMessageBox::Warning, QDir::toNativeSeparators(HelpPath));
}
