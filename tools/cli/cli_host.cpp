#include "tools/cli/cli_host.h"

#include "engine/game.h"

#include <cstdio>

void PrintLine(const QString& Line) {
    std::fputs(Line.toUtf8().constData(), stdout);
    std::fputc('\n', stdout);
    std::fflush(stdout);
}

TCliHost::TCliHost(int Width, int Height) {
    ResizeScreen(Width, Height);
}

void TCliHost::ResizeScreen(int Width, int Height) {
    ResizeImage(ScreenImage, Width, Height - TGame::CaptionAllowance);
}

void TCliHost::ShowMessage(const QString& C, const QString& Text) {
    Print("message: " + C + ": " + Text);
}

void TCliHost::ShowLoseDialog(const QString& C) {
    Print("message: " + C + ": You lose.");
}

void TCliHost::Beep() {
    Print(QStringLiteral("beep"));
}
