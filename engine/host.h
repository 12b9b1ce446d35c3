#pragma once

#include <QString>

class TCanvas;

// Everything the game asks of the window it plays in. The main window implements it; so
// does the headless driver, which prints messages instead of showing them.
class TGameHost {
public:
    virtual ~TGameHost() = default;

    // What the window shows: an image of the table area, whose changes reach the screen.
    virtual TCanvas& WindowCanvas() = 0;
    virtual void SetCaption(const QString& Caption) = 0;
    // A message box with an OK button.
    virtual void ShowMessage(const QString& Caption, const QString& Text) = 0;
    // The "You lose." dialog, with the given caption.
    virtual void ShowLoseDialog(const QString& Caption) = 0;
    virtual void Beep() = 0;
    virtual bool IsShiftDown() = 0;
    // The 50 ms timer that drives card motions.
    virtual void SetTimerEnabled(bool On) = 0;
    // Height of the banner across the top of the table, in pixels.
    virtual int BannerHeight() = 0;
    // The current player has won a deal of the current game.
    virtual void CountWin() = 0;
};
