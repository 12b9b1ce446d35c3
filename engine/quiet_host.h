#pragma once

#include "draw/canvas.h"
#include "engine/host.h"

#include <QImage>

// A window nobody sees, for a game played or drawn off the screen: no messages, no beeps, no
// timer, and a screen of no size, so what the game shows goes nowhere. What it draws stays in
// its own table picture.
class TQuietHost final : public TGameHost {
public:
    // Banner: the height of the banner the window it stands in for would have.
    explicit TQuietHost(int Banner) : Banner(Banner) {}

    TCanvas& WindowCanvas() override { return Screen; }
    void SetCaption(const QString&) override {}
    void ShowMessage(const QString&, const QString&) override {}
    void ShowLoseDialog(const QString&) override {}
    void Beep() override {}
    bool IsShiftDown() override { return false; }
    void SetTimerEnabled(bool) override {}
    int BannerHeight() override { return Banner; }
    void CountWin() override {}

private:
    int Banner;
    QImage Picture;
    TCanvas Screen{&Picture};
};
