#pragma once

#include "engine/game_info.h"

#include <array>

class QAction;
class QMenu;
class QMenuBar;

// The main window's menu bar, item by item, with the Select Game items by game number
// (each item's data is its game number). It only builds the menus; the window connects
// the items to its commands.
struct TPatMenu {
    QAction *NewMItm = nullptr, *RestartMItm = nullptr, *ChooseDealMItm = nullptr;
    QAction* QuitMItm = nullptr;
    QAction *UndoMItm = nullptr, *RedoMItm = nullptr;
    QAction *SetBookmarkMItm = nullptr, *RestoreBookmarkMItm = nullptr;
    QAction *ThisStatsMItm = nullptr, *AllStatsMItm = nullptr, *AutoMoveMItm = nullptr;
    QAction *DesignMItm = nullptr, *SetNameMItm = nullptr, *KeepShapeMItm = nullptr;
    QAction *ContentsMItm = nullptr, *HowMItm = nullptr, *AboutMItm = nullptr;
    QMenu* SelectMenu = nullptr;
    // Beside the specified items, after them.
    QAction *ChooseGameMItm = nullptr, *ResumeMItm = nullptr, *WinnableMItm = nullptr;
    // Beside them too, in the Game menu before Quit, which stays its last item.
    QAction* HintMItm = nullptr;
    std::array<QAction*, GameCount> GameMenuItems{};

    void Create(QMenuBar& Bar);
    // Only the current game's item carries a check mark; the others show none at all, not
    // an empty box.
    void CheckGame(int GameNo);

private:
    void CreateGameMenu(QMenu& Menu);
};
