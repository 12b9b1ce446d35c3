// The whole card set as the table shows it, compared with a reference picture.
#include "cards/card.h"
#include "draw/canvas.h"
#include "draw/card_rend.h"
#include "tests/support/test_data.h"

#include <gtest/gtest.h>

namespace {

constexpr int Gap = 4;

// One block of the sheet: the 52 faces by suit and rank, then the back, the blank and the
// empty mark, all on the table green.
void DrawCardBlock(TCanvas& Canvas, int Top, int W, int H) {
    TCardRend Rend;
    Rend.Prepare(W, H, 55);
    for (int Suit = 0; Suit < 4; ++Suit)
        for (int Rank = 1; Rank <= 13; ++Rank)
            Rend.DrawFace(Canvas, Gap + (Rank - 1) * (W + Gap), TCard::FaceIndex(Rank, Suit),
                          Top + Gap + Suit * (H + Gap));
    const int Y = Top + Gap + 4 * (H + Gap);
    Rend.DrawSpecial(Canvas, Gap, TCardRend::skBack, Y);
    Rend.DrawSpecial(Canvas, Gap + (W + Gap), TCardRend::skBlank, Y);
    Rend.DrawSpecial(Canvas, Gap + 2 * (W + Gap), TCardRend::skMark, Y);
}

TEST(CardPictures, FullSetAtTwoSizesMatchesReference) {
    const int BigH = 5 * (96 + Gap) + Gap, SmallH = 5 * (68 + Gap) + Gap;
    QImage Sheet(Gap + 13 * (71 + Gap), BigH + SmallH, QImage::Format_RGB32);
    Sheet.fill(TableGreen);
    TCanvas Canvas(&Sheet);
    DrawCardBlock(Canvas, 0, 71, 96);
    DrawCardBlock(Canvas, BigH, 51, 68);
    QString Why;
    EXPECT_TRUE(MatchesGoldenImage(Sheet, "card_set.png", &Why)) << Why.toStdString();
}

} // namespace
