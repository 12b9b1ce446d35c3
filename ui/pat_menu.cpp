// The main window's menu and its commands.
#include "ui/pat_form.h"

#include "engine/deal_commands.h"
#include "engine/game.h"
#include "ui/all_scr_dlg.h"
#include "ui/one_scr_dlg.h"
#include "ui/about_box.h"
#include "ui/card_back_dlg.h"
#include "ui/choose_dlg.h"
#include "ui/game_menu.h"
#include "ui/help_window.h"
#include "ui/table_view.h"
#include "ui/who_are_you_dlg.h"

#include <QApplication>
#include <QDir>
#include <QMenu>
#include <QMenuBar>

#include <vector>

namespace {

QAction* AddItem(QMenu& Menu, const QString& Caption, const QKeySequence& Shortcut = {}) {
    QAction* A = Menu.addAction(Caption);
    if (!Shortcut.isEmpty()) A->setShortcut(Shortcut);
    return A;
}

} // namespace

void TPatForm::CreateMenus() {
    QMenuBar* Bar = menuBar();
    QMenu* GameMenu = Bar->addMenu(QStringLiteral("&Game"));
    NewMItm = AddItem(*GameMenu, QStringLiteral("&New Game"), QKeySequence(Qt::CTRL | Qt::Key_N));
    RestartMItm =
        AddItem(*GameMenu, QStringLiteral("&Restart Game"), QKeySequence(Qt::CTRL | Qt::Key_R));
    ChooseDealMItm = AddItem(*GameMenu, QStringLiteral("&Choose Deal Number"),
                             QKeySequence(Qt::CTRL | Qt::Key_C));
    QuitMItm = AddItem(*GameMenu, QStringLiteral("Quit"));

    SelectMenu = Bar->addMenu(QStringLiteral("&Select Game"));
    CreateGameMenu(*SelectMenu);

    QMenu* UndoMenu = Bar->addMenu(QStringLiteral("Undo"));
    UndoMItm = AddItem(*UndoMenu, QStringLiteral("&Undo"), QKeySequence(Qt::CTRL | Qt::Key_Z));
    RedoMItm = AddItem(*UndoMenu, QStringLiteral("&Redo"), QKeySequence(Qt::CTRL | Qt::Key_A));
    UndoMenu->addSeparator();
    SetBookmarkMItm =
        AddItem(*UndoMenu, QStringLiteral("Set Bookmark"), QKeySequence(Qt::CTRL | Qt::Key_S));
    RestoreBookmarkMItm =
        AddItem(*UndoMenu, QStringLiteral("Restore Bookmark"), QKeySequence(Qt::CTRL | Qt::Key_B));

    QMenu* Options = Bar->addMenu(QStringLiteral("&Options"));
    QMenu* StatsMenu = Options->addMenu(QStringLiteral("&Statistics"));
    ThisStatsMItm = AddItem(*StatsMenu, QStringLiteral("For this Game"));
    AllStatsMItm = AddItem(*StatsMenu, QStringLiteral("For all Games"));
    AutoMoveMItm = AddItem(*Options, QStringLiteral("Auto&Move Cards"));
    AutoMoveMItm->setCheckable(true);
    DesignMItm = AddItem(*Options, QStringLiteral("&Card Design"));
    SetNameMItm = AddItem(*Options, QStringLiteral("Set Player's &Name"));

    QMenu* HelpMenu = Bar->addMenu(QStringLiteral("&Help"));
    ContentsMItm = AddItem(*HelpMenu, QStringLiteral("&Contents"));
    HowMItm = AddItem(*HelpMenu, QStringLiteral("&How to Play..."));
    AboutMItm = AddItem(*HelpMenu, QStringLiteral("&About Ruvavevo"));

    const std::pair<QAction*, void (TPatForm::*)()> Handlers[] = {
        {NewMItm, &TPatForm::NewMItmClick},
        {RestartMItm, &TPatForm::RestartMItmClick},
        {ChooseDealMItm, &TPatForm::ChooseDealMItmClick},
        {QuitMItm, &TPatForm::QuitMItmClick},
        {UndoMItm, &TPatForm::UndoMItmClick},
        {RedoMItm, &TPatForm::RedoMItmClick},
        {SetBookmarkMItm, &TPatForm::SetBookmarkMItmClick},
        {RestoreBookmarkMItm, &TPatForm::RestoreBookmarkMItmClick},
        {ThisStatsMItm, &TPatForm::ThisStatsMItmClick},
        {AllStatsMItm, &TPatForm::AllStatsMItmClick},
        {AutoMoveMItm, &TPatForm::AutoMoveMItmClick},
        {DesignMItm, &TPatForm::DesignMItmClick},
        {SetNameMItm, &TPatForm::SetNameMItmClick},
        {ContentsMItm, &TPatForm::ContentsMItmClick},
        {HowMItm, &TPatForm::HowMItmClick},
        {AboutMItm, &TPatForm::AboutMItmClick},
    };
    for (auto [Action, Handler] : Handlers) connect(Action, &QAction::triggered, this, Handler);
}

// A menu shows one column; the place where the list's second column starts is marked by
// a separator.
void TPatForm::CreateGameMenu(QMenu& Menu) {
    std::vector<QMenu*> Open{&Menu};
    for (const TGameMenuEntry& E : GameMenuEntries()) {
        QMenu& Into = *Open.back();
        switch (E.Kind) {
        case TGameMenuEntry::Item: {
            QAction* A = Into.addAction(QString::fromUtf8(E.Caption));
            A->setData(E.GameNo);
            GameMenuItems[size_t(E.GameNo)] = A;
            connect(A, &QAction::triggered, this, [this, No = E.GameNo] { SelectMItmClick(No); });
            break;
        }
        case TGameMenuEntry::SubmenuStart:
            Open.push_back(Into.addMenu(QString::fromUtf8(E.Caption)));
            break;
        case TGameMenuEntry::SubmenuEnd: Open.pop_back(); break;
        case TGameMenuEntry::ColumnBreak:
        case TGameMenuEntry::Separator: Into.addSeparator(); break;
        }
    }
}

// Only the current game's item carries a check mark; the others show none at all, not an
// empty box.
void TPatForm::CheckCurrentGame() {
    for (QAction* A : GameMenuItems) {
        const bool Current = A->data().toInt() == G->GetGameIndex();
        A->setCheckable(Current);
        A->setChecked(Current);
    }
}

void TPatForm::NewMItmClick() {
    Deals->New();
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
    AutoMoveMItm->setChecked(G->GetAutoMove());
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
