#pragma once

#include "cards/rand.h"
#include "engine/game.h"
#include "tools/cli/cli_host.h"

#include <QPoint>
#include <QString>

#include <cstdint>
#include <memory>

class TDealCommands;

// What the main window does with mouse, menu and timer events, without a screen: the same
// calls on the game in the same order. While it lives, the globals Game and DealRand point
// at its game and generator.
class TCliWindow {
public:
    static constexpr int StartWidth = 640, StartHeight = 480;
    static constexpr int MinWidth = 50, MinHeight = 100;

    TCliWindow();
    ~TCliWindow();
    TCliWindow(const TCliWindow&) = delete;
    TCliWindow& operator=(const TCliWindow&) = delete;

    TGame& GetGame() { return *G; }
    TCliHost& GetHost() { return Host; }
    TCanvas& Canvas() { return Host.WindowCanvas(); }

    // What the window does when the player selects GameNo and then chooses deal DealNo.
    void OpenDeal(int GameNo, uint32_t DealNo);

    // Mouse events at a point of the table.
    void LeftPress(QPoint P);
    void LeftDoubleClick(QPoint P);
    void LeftRelease(QPoint P);
    void RightPress(QPoint P);
    void MiddlePress(QPoint P);
    void MouseMove(QPoint P);
    void OtherRelease(); // right or middle button

    // Menu commands.
    void NewGame();
    void RestartGame();
    void ChooseDeal(const QString& Text);
    void SelectGame(int GameNo);
    void Undo();
    void Redo();
    void SetBookmark();
    void RestoreBookmark();
    void SetAutoMove(bool On);
    void Resize(int Width, int Height);

    // One 50 ms timer event.
    void TimerTick();
    // Timer events until no card is in flight.
    void RunTimerDown();

private:
    TCliHost Host{StartWidth, StartHeight};
    TRand Rand{0};
    std::unique_ptr<TGame> G;
    std::unique_ptr<TDealCommands> Deals;
};

// The deal number the deal chooser makes of typed text: its digits, at most ten of them,
// clamped to 2147483647 (the text then shows the clamped number); 0 without digits.
int ChosenDealNumber(QString& Text);
