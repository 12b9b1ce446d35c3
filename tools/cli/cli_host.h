#pragma once

#include "draw/canvas.h"
#include "engine/host.h"

#include <QImage>
#include <QString>

#include <functional>

// One line on standard output, at once.
void PrintLine(const QString& Line);

// The driver's window seen from the game: an off-screen picture of the table area, and
// every message box, dialog and beep written as a line on standard output.
class TCliHost : public TGameHost {
public:
    static constexpr int Banner = 60;

    TCliHost(int Width, int Height);

    TCanvas& WindowCanvas() override { return Screen; }
    void SetCaption(const QString& C) override { Caption = C; }
    void ShowMessage(const QString& Caption, const QString& Text) override;
    void ShowLoseDialog(const QString& Caption) override;
    void Beep() override;
    bool IsShiftDown() override { return false; }
    void SetTimerEnabled(bool On) override { TimerOn = On; }
    int BannerHeight() override { return Banner; }
    void CountWin() override {} // the driver keeps no statistics

    // Gives the screen the table area of a Width x Height window.
    void ResizeScreen(int Width, int Height);
    // One line of what the driver prints: a message, a beep, a dump.
    void Print(const QString& Line) { Out(Line); }

    // Where printed lines go: standard output, unless a caller (a test) wants them.
    std::function<void(const QString&)> Out = PrintLine;
    QImage ScreenImage;
    TCanvas Screen{&ScreenImage};
    QString Caption;
    bool TimerOn = false;
};
