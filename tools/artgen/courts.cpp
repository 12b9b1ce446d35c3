// The twelve court pictures: a double-ended half figure of each rank in its suit's colours,
// with the suit on its chest. The corner the renderer puts a pip in is left clear.
#include "paint.h"
#include "pictures.h"

namespace artgen {

namespace {

// PicH must stay twice HalfH: CourtPicture draws one half and pastes its half turn at y = HalfH,
// so the two fill rows 0 to 29 and 30 to 59.
constexpr int PicW = 43, PicH = 60, HalfH = 30;
const QColor Outline(34, 26, 22);
const QColor Skin(246, 208, 170);
const QColor Gold(232, 184, 40);
const QColor GoldDark(168, 120, 16);
const QColor Paper(252, 247, 232);

// The order matters: StyleOf uses the value as the row of its hair table, so King reads row 2.
enum class TRank { Jack, Queen, King };

struct TStyle {
    TSuit Suit;
    QColor Robe, RobeDark, Hair;
};

TStyle StyleOf(TRank R, TSuit S) {
    static const QColor Hairs[3][4] = {
        // clubs, diamonds, hearts, spades
        {QColor(96, 60, 30), QColor(214, 170, 70), QColor(150, 70, 30), QColor(40, 32, 28)},
        {QColor(40, 32, 28), QColor(226, 186, 84), QColor(120, 64, 30), QColor(150, 70, 30)},
        {QColor(70, 50, 36), QColor(196, 110, 50), QColor(120, 90, 60), QColor(178, 178, 184)},
    };
    // Robe and RobeDark start as invalid colours and are set by the switch below, so a new suit
    // needs a case there as well as a hair column.
    TStyle St{S, {}, {}, Hairs[int(R)][int(S)]};
    switch (S) {
    case TSuit::Club: St.Robe = QColor(38, 128, 60), St.RobeDark = QColor(20, 78, 34); break;
    case TSuit::Diamond: St.Robe = QColor(236, 140, 36), St.RobeDark = QColor(170, 86, 12); break;
    case TSuit::Heart: St.Robe = QColor(204, 28, 44), St.RobeDark = QColor(130, 12, 24); break;
    case TSuit::Spade: St.Robe = QColor(44, 74, 166), St.RobeDark = QColor(22, 38, 104); break;
    }
    return St;
}

// Leaves its pen and brush set on the painter, so code that draws directly afterwards has to
// choose its own. The stroke is centred on the path: a pen of 0.8 adds 0.4 outside the given
// points.
void Shape(QPainter& P, const QPainterPath& Path, QColor Fill, double Pen = 0.8) {
    P.setPen(QPen(Outline, Pen, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    P.setBrush(Fill);
    P.drawPath(Path);
}

// RX and RY are radii, so the badge made with 4.4 and 4.4 is 8.8 across.
QPainterPath Ellipse(double CX, double CY, double RX, double RY) {
    QPainterPath P;
    P.addEllipse(QPointF(CX, CY), RX, RY);
    return P;
}

// The path is closed here, so callers list each corner once and don't repeat the first.
QPainterPath Polygon(std::initializer_list<QPointF> Points) {
    QPainterPath P;
    bool First = true;
    for (QPointF Pt : Points) {
        if (First)
            P.moveTo(Pt);
        else
            P.lineTo(Pt);
        First = false;
    }
    P.closeSubpath();
    return P;
}

// The figure stands right of centre so that the top-left corner stays clear.
constexpr double HeadX = 26, HeadY = 11.5, FaceRX = 5, FaceRY = 6;

// Must run before the head and, for the king and jack, the attribute, which are painted over it.
// Within it the order is body, folds, the rank's trimmings and the badge, each covering part of
// what came before.
void Robe(QPainter& P, const TStyle& St, TRank R) {
    QPainterPath Body;
    // The sides and bottom lie outside the picture, at x = -1 and 44 and y = 31, so their outline
    // is cut off and no stroke shows at the edges or where the halves meet. Only the shoulder line
    // is seen.
    Body.moveTo(-1, HalfH + 1);
    Body.lineTo(-1, 25.5);
    // The left shoulder starts low, at 25.5, and reaches 17.8 only at x = 20, which leaves the
    // top-left corner empty.
    Body.cubicTo(2, 20.5, 9, 18.6, 20, 17.8);
    Body.lineTo(32, 17.8);
    Body.cubicTo(40, 18.6, 43, 20, 44, 22);
    Body.lineTo(44, HalfH + 1);
    Body.closeSubpath();
    // The gradient runs over 13 units. The last visible row ends at y = 29.25 before the shift in
    // CourtPicture, so the robe gets about 94% of the way to RobeDark.
    QLinearGradient Fill(0, 17, 0, HalfH);
    Fill.setColorAt(0, St.Robe);
    Fill.setColorAt(1, St.RobeDark);
    P.setPen(QPen(Outline, 0.8));
    P.setBrush(Fill);
    P.drawPath(Body);
    // The arm folds: darker curves from the shoulders.
    P.setPen(QPen(St.RobeDark.darker(130), 0.8, Qt::SolidLine, Qt::RoundCap));
    // Without this the gradient brush would still be set, and drawPath would fill the open fold
    // curves as if they were closed.
    P.setBrush(Qt::NoBrush);
    QPainterPath Folds;
    Folds.moveTo(11, 21.5);
    Folds.cubicTo(13, 24, 14, 27, 14, HalfH + 1);
    Folds.moveTo(39, 20.5);
    Folds.cubicTo(37.5, 23, 37, 27, 37, HalfH + 1);
    P.drawPath(Folds);
    switch (R) {
    case TRank::King: {
        // Gold-dotted robe, a placket and an ermine collar.
        P.setPen(Qt::NoPen);
        P.setBrush(Gold);
        for (QPointF D : {QPointF(7, 25), QPointF(10, 28.5), QPointF(41, 24.5), QPointF(33, 28.5),
                          QPointF(18, 28.5)})
            P.drawEllipse(D, 0.7, 0.7);
        // Drawn before the collar, which hides its top edge. It runs past HalfH so that no lower
        // edge shows at the join.
        Shape(P, Polygon({{23.5, 18}, {28.5, 18}, {29.5, HalfH + 1}, {22.5, HalfH + 1}}), Gold,
              0.6);
        QPainterPath Collar;
        Collar.moveTo(14, 19.5);
        Collar.cubicTo(18, 17, 34, 17, 38, 19.5);
        Collar.cubicTo(34, 22.6, 18, 22.6, 14, 19.5);
        Shape(P, Collar, Qt::white, 0.6);
        P.setPen(Qt::NoPen);
        P.setBrush(Outline);
        // The spots sit 4.5 and 8.5 to either side of HeadX. The middle is left bare because the
        // beard, which reaches down to y = 21.1, is painted there later.
        for (double X : {17.5, 21.5, 30.5, 34.5}) P.drawEllipse(QPointF(X, 19.9), 0.55, 0.75);
        break;
    }
    case TRank::Queen: {
        // A wide lace collar and a necklace.
        QPainterPath Lace;
        Lace.moveTo(15, 18.6);
        Lace.lineTo(37, 18.6);
        Lace.lineTo(HeadX, 24.5);
        Lace.closeSubpath();
        Shape(P, Lace, QColor(255, 255, 255), 0.6);
        P.setPen(QPen(Gold, 0.9));
        P.setBrush(Qt::NoBrush);
        // Qt counts arc angles in sixteenths of a degree, anticlockwise from the right. From 200
        // degrees through 140 more ends at 340, which is the lower curve of the ellipse, even
        // about its lowest point.
        P.drawArc(QRectF(HeadX - 4.5, 14.5, 9, 6), 200 * 16, 140 * 16);
        break;
    }
    case TRank::Jack: {
        // A striped tunic with a gold collar.
        P.setPen(QPen(Gold, 1.0));
        // The stripes are 6.5 from HeadX and the badge's radius is 4.4, so they pass it on both
        // sides.
        for (double X : {19.5, 32.5}) P.drawLine(QPointF(X, 22), QPointF(X, HalfH + 1));
        Shape(P, Ellipse(HeadX, 18.6, 7.5, 1.9), Gold, 0.6);
        break;
    }
    }
    // The suit on a round badge.
    Shape(P, Ellipse(HeadX, 25.6, 4.4, 4.4), Qt::white, 0.6);
    P.setPen(Qt::NoPen);
    P.setBrush(SuitInk(St.Suit));
    if (St.Suit == TSuit::Diamond) // a plain lozenge reads better than the curved one here
        P.drawPath(
            Polygon({{HeadX, 22.4}, {HeadX + 2.5, 25.6}, {HeadX, 28.8}, {HeadX - 2.5, 25.6}}));
    else
        P.drawPath(SuitPath(St.Suit, QRectF(HeadX - 3, 22.5, 6, 6.2)));
}

// Each head calls this after its hair and before its headgear. Eyes and mouth are not drawn here
// but added by FaceDetails once the half is scaled down.
void Face(QPainter& P) {
    Shape(P, Ellipse(HeadX, HeadY, FaceRX, FaceRY), Skin, 0.7);
}

void KingHead(QPainter& P, const TStyle& St) {
    // Hair at the sides, the face, a full beard, then the crown.
    Shape(P, Ellipse(HeadX, HeadY + 0.8, FaceRX + 1.3, FaceRY + 0.4), St.Hair, 0.7);
    Face(P);
    QPainterPath Beard;
    // Two outer curves meet at the tip under the chin, and a third returns across the face,
    // dipping to y = 14.7 in the middle. With the shift that is 15.45, so the mouth pixel in row
    // 15 falls on the beard's upper edge.
    Beard.moveTo(HeadX - 5.2, HeadY + 0.8);
    Beard.cubicTo(HeadX - 5.2, HeadY + 7.5, HeadX - 2.2, HeadY + 9.4, HeadX, HeadY + 9.6);
    Beard.cubicTo(HeadX + 2.2, HeadY + 9.4, HeadX + 5.2, HeadY + 7.5, HeadX + 5.2, HeadY + 0.8);
    Beard.cubicTo(HeadX + 3.4, HeadY + 4, HeadX - 3.4, HeadY + 4, HeadX - 5.2, HeadY + 0.8);
    Shape(P, Beard, St.Hair, 0.7);
    Shape(P,
          Polygon({{HeadX - 6, 6.4},
                   {HeadX - 6.8, 0.2},
                   {HeadX - 3.2, 3.2},
                   {HeadX, -0.4},
                   {HeadX + 3.2, 3.2},
                   {HeadX + 6.8, 0.2},
                   {HeadX + 6, 6.4}}),
          Gold, 0.7);
    // The band covers the foot of the crown, and the two blue stones go on it afterwards.
    Shape(P, Polygon({{HeadX - 6.1, 4.6}, {HeadX + 6.1, 4.6}, {HeadX + 6, 6.6}, {HeadX - 6, 6.6}}),
          GoldDark, 0.5);
    P.setPen(Qt::NoPen);
    P.setBrush(QColor(210, 20, 40));
    P.drawEllipse(QPointF(HeadX, 3.2), 1, 1);
    P.setBrush(QColor(40, 110, 220));
    P.drawEllipse(QPointF(HeadX - 3.4, 5.6), 0.8, 0.7);
    P.drawEllipse(QPointF(HeadX + 3.4, 5.6), 0.8, 0.7);
}

void QueenHead(QPainter& P, const TStyle& St) {
    // Long hair falling to the shoulders, the face and a small crown.
    QPainterPath Hair;
    Hair.moveTo(HeadX - 6.5, 19.5);
    Hair.cubicTo(HeadX - 8.6, 11, HeadX - 7.5, 3.4, HeadX, 3.4);
    Hair.cubicTo(HeadX + 7.5, 3.4, HeadX + 8.6, 11, HeadX + 6.5, 19.5);
    Hair.closeSubpath();
    Shape(P, Hair, St.Hair, 0.7);
    Face(P);
    Shape(P, Polygon({{HeadX - 5, 6.2}, {HeadX - 5.4, 2.6}, {HeadX + 5.4, 2.6}, {HeadX + 5, 6.2}}),
          Gold, 0.6);
    // The middle ball is set higher. Its top is at 0.9 - 1.4 = -0.5, the pen adds 0.25, and the
    // 0.75 shift brings it exactly to the picture's top edge.
    for (double DX : {-4.0, 0.0, 4.0})
        Shape(P, Ellipse(HeadX + DX, DX == 0 ? 0.9 : 1.7, 1.4, 1.4), Gold, 0.5);
    P.setPen(Qt::NoPen);
    P.setBrush(QColor(210, 20, 40));
    P.drawEllipse(QPointF(HeadX, 4.4), 0.9, 0.9);
}

void JackHead(QPainter& P, const TStyle& St) {
    // Short curls, the face, and a flat cap with a feather sweeping back to the right.
    Shape(P, Ellipse(HeadX, HeadY + 1.2, FaceRX + 1.1, FaceRY - 0.8), St.Hair, 0.7);
    Face(P);
    QPainterPath Feather;
    // Both ends of the feather's root lie inside the cap's ellipse, so the cap, drawn next, hides
    // them.
    Feather.moveTo(HeadX + 3, 4.2);
    Feather.cubicTo(HeadX + 7, 0.5, HeadX + 11, -0.2, HeadX + 15, 0.4);
    Feather.cubicTo(HeadX + 12, 1.8, HeadX + 8.5, 3.6, HeadX + 5.5, 6);
    Feather.closeSubpath();
    Shape(P, Feather, Qt::white, 0.6);
    Shape(P, Ellipse(HeadX, 4.8, 7.4, 2.8), St.Robe, 0.7);
    Shape(P, Polygon({{HeadX - 6.6, 6}, {HeadX + 6.6, 6}, {HeadX + 6.2, 7.5}, {HeadX - 6.2, 7.5}}),
          Gold, 0.5);
}

// What each rank holds: a sword for kings, a rose for queens, a halberd for jacks.
void Attribute(QPainter& P, TRank R) {
    switch (R) {
    case TRank::King:
        // In each case the hand comes last, so that it seems to grip what is held. The guard
        // likewise covers the lower end of the blade.
        Shape(P, Polygon({{37.6, 1.6}, {39.2, 0}, {40.8, 1.6}, {40.8, 17.4}, {37.6, 17.4}}),
              QColor(214, 222, 232), 0.6);
        Shape(P, Polygon({{35, 17.2}, {43.4, 17.2}, {43.4, 18.8}, {35, 18.8}}), Gold, 0.6);
        Shape(P, Ellipse(39.2, 21.2, 2.2, 2.2), Skin, 0.6);
        break;
    case TRank::Queen:
        // The only attribute on the left. The bloom starts at y = 14.2, well below the top-left
        // corner, and covers the upper end of the stem.
        Shape(P, Polygon({{10.6, 18}, {11.4, 18}, {17.5, 26.5}, {16.7, 26.5}}), QColor(40, 120, 40),
              0.3);
        Shape(P, Ellipse(10.8, 17, 2.8, 2.8), QColor(226, 40, 76), 0.6);
        Shape(P, Ellipse(10.8, 17, 1.2, 1.2), QColor(150, 10, 40), 0.4);
        Shape(P, Ellipse(16, 24.4, 2.2, 2.2), Skin, 0.6);
        break;
    case TRank::Jack:
        // The shaft runs past HalfH to hide its lower end; spike and blade are then laid over its
        // top.
        Shape(P, Polygon({{38.4, 6}, {39.8, 6}, {39.8, HalfH + 1}, {38.4, HalfH + 1}}),
              QColor(150, 96, 50), 0.5);
        Shape(P, Polygon({{39.1, 0.2}, {40.4, 4}, {39.1, 7}, {37.8, 4}}), QColor(214, 222, 232),
              0.5);
        Shape(P, Polygon({{39.8, 2.8}, {43.4, 1.8}, {43.4, 8.6}, {39.8, 7.2}}),
              QColor(214, 222, 232), 0.5);
        Shape(P, Ellipse(39.1, 21.6, 2.2, 2.2), Skin, 0.6);
        break;
    }
}

// Eyes and mouth, set as single pixels after the smooth drawing.
void FaceDetails(QImage& Half) {
    const QColor Eye(40, 30, 30), Mouth(196, 60, 60);
    // These are pixels of the finished half, so the 0.75 shift does not reach them. If HeadX,
    // HeadY or the shift changes, they must be moved by hand.
    Half.setPixelColor(24, 12, Eye);
    Half.setPixelColor(28, 12, Eye);
    Half.setPixelColor(26, 15, Mouth);
}

// Draws one half with the free corner at the top left, turns a copy for the lower half, and
// mirrors the whole if the pip belongs on the right.
QImage CourtPicture(TRank R, TSuit S, bool PipTopLeft) {
    const TStyle St = StyleOf(R, S);
    QImage Half = Supersampled(PicW, HalfH, 8, Paper, [&](QPainter& P) {
        // The king's middle point, at -0.4, lands on 0.35, and half of its 0.7 pen just fills the
        // rest.
        P.translate(0, 0.75); // keeps the crown's points inside the picture
        Robe(P, St, R);
        // The jack's feather reaches x = 41 and crosses the halberd, so the halberd has to be
        // there first. The queen's rose waits until her head is done.
        if (R != TRank::Queen) Attribute(P, R);
        switch (R) {
        case TRank::King: KingHead(P, St); break;
        case TRank::Queen: QueenHead(P, St); break;
        case TRank::Jack: JackHead(P, St); break;
        }
        if (R == TRank::Queen) Attribute(P, R);
    });
    // Must come before the half is turned, so that both heads get a face.
    FaceDetails(Half);
    QImage Picture = NewImage(PicW, PicH, Paper);
    {
        QPainter P(&Picture);
        P.drawImage(0, 0, Half);
        // A pixel at (x, y) returns at (42 - x, 59 - y): the eye at (24, 12) appears again at (18,
        // 47).
        P.drawImage(0, HalfH, Rotated180(Half));
        P.setPen(QPen(GoldDark, 1));
        P.drawLine(0, HalfH, PicW - 1, HalfH);
    }
    // Mirroring moves the free corners from top left and bottom right to top right and bottom
    // left.
    return PipTopLeft ? Picture : Mirrored(Picture);
}

} // namespace

void WriteCourts() {
    struct TCourt {
        TRank Rank;
        TSuit Suit;
        const char* Path;
    };
    static const TCourt Courts[] = {
        {TRank::Jack, TSuit::Heart, "court/jack_heart.png"},
        {TRank::Jack, TSuit::Spade, "court/jack_spade.png"},
        {TRank::Jack, TSuit::Diamond, "court/jack_diamond.png"},
        {TRank::Jack, TSuit::Club, "court/jack_club.png"},
        {TRank::Queen, TSuit::Heart, "court/queen_heart.png"},
        {TRank::Queen, TSuit::Spade, "court/queen_spade.png"},
        {TRank::Queen, TSuit::Diamond, "court/queen_diamond.png"},
        {TRank::Queen, TSuit::Club, "court/queen_club.png"},
        {TRank::King, TSuit::Heart, "court/king_heart.png"},
        {TRank::King, TSuit::Spade, "court/king_spade.png"},
        {TRank::King, TSuit::Diamond, "court/king_diamond.png"},
        {TRank::King, TSuit::Club, "court/king_club.png"},
    };
    for (const TCourt& C : Courts) {
        // The renderer puts the pips top left for the jack of spades, the queen of hearts
        // and every king; top right for the rest.
        const bool PipTopLeft = C.Rank == TRank::King ||
                                (C.Rank == TRank::Jack && C.Suit == TSuit::Spade) ||
                                (C.Rank == TRank::Queen && C.Suit == TSuit::Heart);
        // Six pictures, the four kings and the two exceptions, are saved as drawn; the other six
        // are mirrored.
        Save(CourtPicture(C.Rank, C.Suit, PipTopLeft), C.Path);
    }
}

} // namespace artgen
