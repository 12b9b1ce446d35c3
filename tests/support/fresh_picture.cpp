#include "tests/support/fresh_picture.h"

#include "draw/canvas.h"
#include "engine/game.h"
#include "stacks/stack.h"

#include <cstring>

void DrawFreshTable(TGame& G, QImage& Picture) {
    if (Picture.size() != G.TableBitmap.size())
        Picture = QImage(G.TableBitmap.size(), QImage::Format_RGB32);
    Picture.fill(TableGreen);
    TCanvas C(&Picture);
    C.Font = G.TableCanvas().Font;
    C.FontColour = G.TableCanvas().FontColour;
    for (TStack* S : G.DrawOrder) S->Paint(C);
    G.DrawScore(C);
}

void DrawFreshWindow(TGame& G, QImage& Picture) {
    DrawFreshTable(G, Picture);
    TCanvas C(&Picture);
    G.ShowPictures(C, Picture.rect());
}

QImage FreshTable(TGame& G) {
    QImage Picture;
    DrawFreshTable(G, Picture);
    return Picture;
}

QImage FreshWindow(TGame& G) {
    QImage Picture;
    DrawFreshWindow(G, Picture);
    return Picture;
}

bool SamePixels(const QImage& A, const QImage& B) {
    if (A.isNull() || B.isNull()) return A.isNull() && B.isNull();
    return A.size() == B.size() && A.format() == B.format() &&
           A.bytesPerLine() == B.bytesPerLine() &&
           std::memcmp(A.constBits(), B.constBits(), size_t(A.sizeInBytes())) == 0;
}
