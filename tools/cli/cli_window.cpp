#include "tools/cli/cli_window.h"

#include "engine/deal_commands.h"
#include "engine/deal_number.h"
#include "rules/game_table.h"
#include "stacks/design_grid.h"

#include <algorithm>

TCliWindow::TCliWindow() {
    DealRand = &Rand;
    G = std::make_unique<TGame>(GameTable, Host, StartWidth, StartHeight);
    // Nobody looks until a picture is asked for.
    G->SetDrawing(false);
    Game = G.get();
    Deals = std::make_unique<TDealCommands>(*G, Rand);
}

TCliWindow::~TCliWindow() {
    G->Reset();
    Deals.reset();
    G.reset();
    Game = nullptr;
    DealRand = nullptr;
}

void TCliWindow::OpenDeal(int GameNo, uint32_t DealNo) {
    G->SelectGame(GameNo);
    Deals->Choose(DealNo);
}

// Every mouse press but a move or a release is ignored while cards are in hand.
void TCliWindow::LeftPress(QPoint P) {
    if (!G->InHand) G->PressCard(Canvas(), P);
}

void TCliWindow::LeftDoubleClick(QPoint P) {
    G->DoublePress(Canvas(), P);
}

void TCliWindow::LeftRelease(QPoint P) {
    G->Release(Canvas(), P);
}

void TCliWindow::RightPress(QPoint P) {
    if (!G->InHand) G->RightPress(Canvas(), P);
}

void TCliWindow::MiddlePress(QPoint P) {
    if (!G->InHand) G->Peek(Canvas(), P);
}

void TCliWindow::MouseMove(QPoint P) {
    G->DragTo(Canvas(), P);
}

void TCliWindow::OtherRelease() {
    G->RepaintWindow();
}

void TCliWindow::NewGame() {
    Deals->New();
}

void TCliWindow::RestartGame() {
    Deals->Restart();
}

void TCliWindow::ChooseDeal(const QString& Text) {
    QString Typed = Text;
    Deals->Choose(uint32_t(ChosenDealNumber(Typed)));
}

void TCliWindow::SelectGame(int GameNo) {
    Deals->Select(GameNo);
}

void TCliWindow::Undo() {
    G->Undo();
}

void TCliWindow::Redo() {
    G->Redo();
}

void TCliWindow::SetBookmark() {
    G->SetBookmark();
}

void TCliWindow::RestoreBookmark() {
    G->RestoreBookmark();
}

void TCliWindow::SetAutoMove(bool On) {
    G->SetAutoMove(On);
}

// The window keeps its minimum size, and the table grows no larger than the layout scales.
void TCliWindow::Resize(int Width, int Height) {
    Width = std::clamp(Width, MinWidth, MaxTableExtent);
    Height = std::clamp(Height, MinHeight, MaxTableExtent);
    Host.ResizeScreen(Width, Height);
    G->Resize(Canvas(), Width, Height);
}

void TCliWindow::TimerTick() {
    if (Host.TimerOn && G->IsAnimating()) G->TimerStep(Canvas());
}

void TCliWindow::RunTimerDown() {
    while (Host.TimerOn && G->IsAnimating()) G->TimerStep(Canvas());
}

int ChosenDealNumber(QString& Text) {
    return DealNumberFromText(Text);
}
