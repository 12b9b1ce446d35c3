#pragma once

#include "cards/rand.h"
#include "draw/canvas.h"
#include "engine/game.h"
#include "engine/host.h"
#include "rules/game_table.h"

#include <QImage>
#include <QStringList>

#include <memory>

// Stands in for the window: an off-screen screen image, and every message, beep and timer
// change written down for the test to look at.
class TTestHost : public TGameHost {
public:
    explicit TTestHost(int Width = 640, int Height = 480);

    TCanvas& WindowCanvas() override { return Screen; }
    void SetCaption(const QString& C) override { Caption = C; }
    void ShowMessage(const QString& C, const QString& Text) override {
        Events << "message: " + C + ": " + Text;
    }
    void ShowLoseDialog(const QString& C) override { Events << "message: " + C + ": You lose."; }
    void Beep() override { Events << "beep"; }
    bool IsShiftDown() override { return ShiftDown; }
    void SetTimerEnabled(bool On) override { TimerOn = On; }
    int BannerHeight() override { return Banner; }
    void CountWin() override { ++Wins; }

    // Gives the screen image the size of the table area of a Width x Height window.
    void ResizeScreen(int Width, int Height);

    QImage ScreenImage;
    TCanvas Screen{&ScreenImage};
    QString Caption;
    QStringList Events;
    bool ShiftDown = false;
    bool TimerOn = false;
    int Banner = 60;
    int Wins = 0;
};

// A game on a test host, with the globals Game and DealRand pointing at it while it lives.
// It plays the program's own table of games unless given other rows.
class TTestGame {
public:
    explicit TTestGame(int Width = 640, int Height = 480, uint32_t Seed = 1,
                       const TGameRows& Rows = GameTable);
    ~TTestGame();

    TTestHost Host;
    std::unique_ptr<TRand> Rand;
    std::unique_ptr<TGame> G;
};
