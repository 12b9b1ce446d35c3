#include "ui/pat_menu.h"

#include "ui/game_menu.h"

#include <QAction>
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

void TPatMenu::Create(QMenuBar& Bar) {
    QMenu* GameMenu = Bar.addMenu(QStringLiteral("&Game"));
    NewMItm = AddItem(*GameMenu, QStringLiteral("&New Game"), QKeySequence(Qt::CTRL | Qt::Key_N));
    RestartMItm =
        AddItem(*GameMenu, QStringLiteral("&Restart Game"), QKeySequence(Qt::CTRL | Qt::Key_R));
    ChooseDealMItm = AddItem(*GameMenu, QStringLiteral("&Choose Deal Number"),
                             QKeySequence(Qt::CTRL | Qt::Key_C));
    HintMItm = AddItem(*GameMenu, QStringLiteral("&Hint"), QKeySequence(Qt::Key_H));
    QuitMItm = AddItem(*GameMenu, QStringLiteral("Quit"));

    SelectMenu = Bar.addMenu(QStringLiteral("&Select Game"));
    CreateGameMenu(*SelectMenu);
    SelectMenu->addSeparator();
    ChooseGameMItm =
        AddItem(*SelectMenu, QStringLiteral("Choose &Game..."), QKeySequence(Qt::CTRL | Qt::Key_G));

    QMenu* UndoMenu = Bar.addMenu(QStringLiteral("Undo"));
    UndoMItm = AddItem(*UndoMenu, QStringLiteral("&Undo"), QKeySequence(Qt::CTRL | Qt::Key_Z));
    RedoMItm = AddItem(*UndoMenu, QStringLiteral("&Redo"), QKeySequence(Qt::CTRL | Qt::Key_A));
    UndoMenu->addSeparator();
    SetBookmarkMItm =
        AddItem(*UndoMenu, QStringLiteral("Set Bookmark"), QKeySequence(Qt::CTRL | Qt::Key_S));
    RestoreBookmarkMItm =
        AddItem(*UndoMenu, QStringLiteral("Restore Bookmark"), QKeySequence(Qt::CTRL | Qt::Key_B));

    QMenu* Options = Bar.addMenu(QStringLiteral("&Options"));
    QMenu* StatsMenu = Options->addMenu(QStringLiteral("&Statistics"));
    ThisStatsMItm = AddItem(*StatsMenu, QStringLiteral("For this Game"));
    AllStatsMItm = AddItem(*StatsMenu, QStringLiteral("For all Games"));
    AutoMoveMItm = AddItem(*Options, QStringLiteral("Auto&Move Cards"));
    AutoMoveMItm->setCheckable(true);
    DesignMItm = AddItem(*Options, QStringLiteral("&Card Design"));
    SetNameMItm = AddItem(*Options, QStringLiteral("Set Player's &Name"));
    KeepShapeMItm = AddItem(*Options, QStringLiteral("&Keep Card Shape"));
    KeepShapeMItm->setCheckable(true);
    ResumeMItm = AddItem(*Options, QStringLiteral("&Resume Game on Start"));
    ResumeMItm->setCheckable(true);
    WinnableMItm = AddItem(*Options, QStringLiteral("&Winnable deals only"));
    WinnableMItm->setCheckable(true);

    QMenu* HelpMenu = Bar.addMenu(QStringLiteral("&Help"));
    ContentsMItm = AddItem(*HelpMenu, QStringLiteral("&Contents"));
    HowMItm = AddItem(*HelpMenu, QStringLiteral("&How to Play..."));
    AboutMItm = AddItem(*HelpMenu, QStringLiteral("&About Ruvavevo"));
}

// A menu shows one column; the place where the list's second column starts is marked by
// a separator.
void TPatMenu::CreateGameMenu(QMenu& Menu) {
    std::vector<QMenu*> Open{&Menu};
    for (const TGameMenuEntry& E : GameMenuEntries()) {
        QMenu& Into = *Open.back();
        switch (E.Kind) {
        case TGameMenuEntry::Item: {
            QAction* A = Into.addAction(QString::fromUtf8(E.Caption));
            A->setData(E.GameNo);
            GameMenuItems[size_t(E.GameNo)] = A;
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

void TPatMenu::CheckGame(int GameNo) {
    for (QAction* A : GameMenuItems) {
        const bool Current = A->data().toInt() == GameNo;
        A->setCheckable(Current);
        A->setChecked(Current);
    }
}
