// Drawing the table: everything goes into the table bitmap, which is then copied to the
// window.

#include "engine/game.h"

#include "stacks/stack.h"

#include <utility>

void TGame::FullRedraw() {
    ClearTable(TableCanvasObject);
    for (TStack* S : DrawOrder) {
        S->Invalidate();
        S->Draw(TableCanvasObject, false);
    }
    DrawScore(TableCanvasObject);
    RepaintWindow();
}

void TGame::RefreshTable() {
    for (TStack* S : DrawOrder) S->Draw(TableCanvasObject, true);
    RedrawDirty(TableCanvasObject);
    DrawScore(TableCanvasObject);
    RepaintWindow();
}

void TGame::DrawScore(TCanvas& Canvas) {
    Canvas.FillRect(ScoreRect, TableGreen);
    // The canvas keeps its own font: the count labels drawn after this use it.
    const QFont Kept = std::exchange(Canvas.Font, ScoreFont());
    Canvas.TextOut(ScoreX + 12, ScoreY + 4, "Score: " + QString::number(Score));
    Canvas.Font = Kept;
}

QFont TGame::ScoreFont() {
    QFont F(QStringLiteral("DejaVu Sans"));
    F.setBold(true);
    F.setPixelSize(19); // 14 points on a 96 dpi screen
    return F;
}

// The table's font, as the window's own: bold, 13 pixels.
QFont TGame::LabelFont() {
    QFont F(QStringLiteral("DejaVu Sans"));
    F.setBold(true);
    F.setPixelSize(13);
    return F;
}

void TGame::Paint(TCanvas& Canvas) {
    Canvas.Copy(0, 0, TableBitmap, 0, 0, TableWidth, TableHeight);
    if (InHand) InHand->DrawDrag(Canvas, *this);
}
