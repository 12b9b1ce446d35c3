// The empty-place tile, the two jokers and the program's icon.
#include "paint.h"
#include "pictures.h"

#include <cmath>

namespace artgen {

namespace {

constexpr double Pi = 3.14159265358979323846;

// Faint suit outlines, one in each quarter: tiled over a white card they mark a place
// where a card may go.
QImage Ghost() {
    // The centres at 8 and 24 are 16 apart, and so are 24 and the next tile's 8, so the pattern
    // runs on evenly over the seams.
    return Supersampled(32, 32, 8, Qt::white, [](QPainter& P) {
        const QColor Fill(232, 240, 232), Edge(190, 208, 192);
        struct TCell {
            TSuit Suit;
            double X, Y;
        };
        for (TCell C : {TCell{TSuit::Spade, 8, 8}, TCell{TSuit::Heart, 24, 8},
                        TCell{TSuit::Diamond, 8, 24}, TCell{TSuit::Club, 24, 24}}) {
            // Sizes differ a little by suit. The largest, 10 by 10.4, stays inside its quarter of
            // 16, so no outline crosses the tile's edge and gets cut.
            const double W = C.Suit == TSuit::Diamond ? 7.5 : 10,
                         H = C.Suit == TSuit::Heart ? 9.4 : 10.4;
            P.setPen(QPen(Edge, 0.9));
            P.setBrush(Fill);
            P.drawPath(SuitPath(C.Suit, QRectF(C.X - W / 2, C.Y - H / 2, W, H)));
        }
    });
}

// Capital letters for the jokers' corners, seven pixels high.
const TPixelMap JokerLetters[5] = {
    {{"..###", "...#.", "...#.", "...#.", "...#.", "#..#.", ".##.."}},
    {{".###.", "#...#", "#...#", "#...#", "#...#", "#...#", ".###."}},
    {{"#...#", "#..#.", "#.#..", "##...", "#.#..", "#..#.", "#...#"}},
    {{"#####", "#....", "#....", "####.", "#....", "#....", "#####"}},
    {{"####.", "#...#", "#...#", "####.", "#.#..", "#..#.", "#...#"}},
};

// A card of 71 x 96 with rounded corners that show the table green outside.
QImage CardShape(const QImage& Inside) {
    QImage Card = NewImage(71, 96, QColor(0, 128, 0));
    QPainter P(&Card);
    // Smoothing would blend green into the card along the corners; without it a pixel is either
    // one or the other.
    P.setRenderHint(QPainter::Antialiasing, false);
    QPainterPath Shape;
    // One less than the card each way: the outline is a pixel wide and drawn on the path, so it
    // falls on columns 0 to 70 and rows 0 to 95.
    Shape.addRoundedRect(QRectF(0, 0, 70, 95), 6.5, 8.5);
    P.setClipPath(Shape);
    P.drawImage(0, 0, Inside);
    // The clip is only for the picture. Left on, it could cut into the outline drawn next.
    P.setClipping(false);
    P.setPen(QPen(Qt::black, 0));
    P.setBrush(Qt::NoBrush);
    P.drawPath(Shape);
    return Card;
}

// Both jokers share one drawing and differ only in Main and Second. The figure is painted
// smoothly, the letters are added pixel by pixel, and CardShape trims the result last.
QImage Joker(bool Red) {
    const QColor Main = Red ? QColor(212, 0, 0) : QColor(20, 20, 20);
    const QColor Second = Red ? QColor(250, 196, 30) : QColor(140, 150, 170);
    const QColor Ink(30, 20, 20), Skin(248, 214, 182);
    QImage Inside = Supersampled(71, 96, 8, Qt::white, [&](QPainter& P) {
        auto Shape = [&](const QPainterPath& Path, QColor Fill) {
            P.setPen(QPen(Ink, 0.8, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
            P.setBrush(Fill);
            P.drawPath(Path);
        };
        auto Ellipse = [](double X, double Y, double RX, double RY) {
            QPainterPath Path;
            Path.addEllipse(QPointF(X, Y), RX, RY);
            return Path;
        };
        // A ruffled collar, the face and a hat of three points with bells.
        QPainterPath Collar;
        for (int I = 0; I <= 8; ++I) {
            // The angle goes from 0.1 to 0.9 of a half turn, giving nine ruffles from left to
            // right along a lower arc. The fifth, at a quarter turn, is the lowest, at (35.5, 67).
            const double A = Pi * (0.1 + 0.8 * I / 8.0);
            const QPointF Tip(35.5 - 19 * std::cos(A), 58 + 9 * std::sin(A));
            Collar.addEllipse(Tip, 4.2, 3.4);
        }
        Collar.addEllipse(QPointF(35.5, 58), 14, 6);
        // The ellipses overlap. simplified() merges them into one outline; otherwise the inner
        // edges would be stroked and the odd-even fill would leave holes.
        Shape(Collar.simplified(), Second);
        Shape(Ellipse(35.5, 48, 9, 10.5), Skin);
        QPainterPath Hat;
        // The hat is symmetrical about x = 35.5, and its three tips are where the bells go. Its
        // open lower edge and that of the middle panel are covered by the brim.
        Hat.moveTo(25, 42);
        Hat.cubicTo(20, 34, 14, 28, 9, 30);
        Hat.cubicTo(16, 24, 24, 26, 28, 30);
        Hat.cubicTo(28, 22, 32, 16, 35.5, 12);
        Hat.cubicTo(39, 16, 43, 22, 43, 30);
        Hat.cubicTo(47, 26, 55, 24, 62, 30);
        Hat.cubicTo(57, 28, 51, 34, 46, 42);
        Hat.closeSubpath();
        Shape(Hat, Main);
        QPainterPath Middle;
        Middle.moveTo(30, 40);
        Middle.cubicTo(30, 28, 33, 20, 35.5, 13);
        Middle.cubicTo(38, 20, 41, 28, 41, 40);
        Middle.closeSubpath();
        Shape(Middle, Second);
        Shape(Ellipse(35.5, 41.5, 11, 2.6), Second);
        for (QPointF B : {QPointF(9, 30), QPointF(35.5, 11.5), QPointF(62, 30)})
            Shape(Ellipse(B.x(), B.y(), 2.6, 2.6), QColor(250, 210, 60));
        // The grin, the eyes and the cheeks.
        P.setPen(QPen(Ink, 1.0, Qt::SolidLine, Qt::RoundCap));
        P.setBrush(Qt::NoBrush);
        P.drawArc(QRectF(29.5, 45, 12, 8), 200 * 16, 140 * 16);
        P.setPen(Qt::NoPen);
        P.setBrush(Ink);
        P.drawEllipse(QPointF(32, 46.2), 1.1, 1.4);
        P.drawEllipse(QPointF(39, 46.2), 1.1, 1.4);
        // Partly transparent, so the skin shows through.
        P.setBrush(QColor(240, 120, 120, 150));
        P.drawEllipse(QPointF(29.5, 50.5), 2, 1.4);
        P.drawEllipse(QPointF(41.5, 50.5), 2, 1.4);
        // A star below, in the joker's colour.
        QPainterPath Star;
        for (int I = 0; I < 10; ++I) {
            // Ten points, 36 degrees apart, take turns between radius 8 and 3.4. The start at -90
            // degrees puts the first tip straight up, since y grows downwards: (35.5, 70), then
            // the notch at about (37.5, 75.2).
            const double A = -Pi / 2 + I * Pi / 5, R = I % 2 ? 3.4 : 8;
            const QPointF Pt(35.5 + R * std::cos(A), 78 + R * std::sin(A));
            if (I == 0)
                Star.moveTo(Pt);
            else
                Star.lineTo(Pt);
        }
        Star.closeSubpath();
        Shape(Star, Main);
    });
    // "JOKER" down the top-left corner and, turned, up the bottom-right one.
    QImage Word = NewImage(5, 5 * 8 - 1, Qt::white);
    // Each letter takes seven rows and a blank one, and the last needs no blank, hence the height
    // of 39.
    for (int I = 0; I < 5; ++I) DrawPixels(Word, 0, I * 8, JokerLetters[I], {{'#', Main}});
    {
        // Drawn on the scaled-down picture, so the letters keep their hard pixels.
        QPainter P(&Inside);
        P.drawImage(5, 8, Word);
        // Same margins as the first word: columns 61 to 65 leave five free at the right, rows 49
        // to 87 leave eight below.
        P.drawImage(71 - 5 - 5, 96 - 8 - Word.height(), Rotated180(Word));
    }
    return CardShape(Inside);
}

// The program's icon: three cards fanned out, a back behind a spade and a heart.
QImage Icon() {
    return Supersampled(128, 128, 4, Qt::transparent, [](QPainter& P) {
        struct TCardFace {
            double Angle;
            int Kind; // 0 back, then the suit shown
            TSuit Suit;
        };
        // Painted in this order, so each card overlaps the one to its left. The suit given for the
        // back is not used.
        const TCardFace Fan[3] = {
            {-22, 0, TSuit::Club}, {0, 1, TSuit::Spade}, {22, 1, TSuit::Heart}};
        for (const TCardFace& F : Fan) {
            // Each card sets its own shift and turn; without save and restore they would add up
            // from card to card.
            P.save();
            P.translate(64, 112);
            P.rotate(F.Angle);
            // The origin is the pivot of the fan, 14 units below the card's lower edge, so the
            // cards spread at the top and stay close at the bottom.
            const QRectF Card(-30, -98, 60, 84);
            P.setPen(Qt::NoPen);
            P.setBrush(QColor(0, 0, 0, 60));
            P.drawRoundedRect(Card.translated(2.5, 2.5), 7, 7);
            P.setPen(QPen(QColor(40, 40, 40), 2));
            P.setBrush(Qt::white);
            P.drawRoundedRect(Card, 7, 7);
            if (F.Kind == 0) {
                const QRectF Inner = Card.adjusted(6, 6, -6, -6);
                P.setPen(Qt::NoPen);
                P.setBrush(QColor(30, 70, 160));
                P.drawRoundedRect(Inner, 3, 3);
                P.setBrush(QColor(90, 140, 230));
                // X and Y are the centres of the diamonds. With Inner from -24 to 24 and -92 to
                // -20, X takes -18, -8, 2 and 12 and Y six values from -85 to -30, so 24 are
                // drawn.
                for (double Y = Inner.top() + 7; Y < Inner.bottom() - 3; Y += 11)
                    for (double X = Inner.left() + 6; X < Inner.right() - 3; X += 10)
                        P.drawPath(SuitPath(TSuit::Diamond, QRectF(X - 3, Y - 4.5, 6, 9)));
            } else {
                P.setPen(Qt::NoPen);
                P.setBrush(SuitInk(F.Suit));
                P.drawPath(SuitPath(F.Suit, QRectF(-17, -74, 34, 38)));
                P.drawPath(SuitPath(F.Suit, QRectF(-25, -92, 10, 11)));
            }
            P.restore();
        }
    });
}

} // namespace

void WriteExtras() {
    Save(Ghost(), "ghost.png");
    Save(Joker(true), "red_joker.png");
    Save(Joker(false), "black_joker.png");
    // The icon is the only one of these pictures with a transparent ground, and the only one saved
    // with the extra argument.
    Save(Icon(), "icon.png", true);
}

} // namespace artgen
