// The card backs: twelve designs for the player to choose from and the placeholder card.
// Each is a picture inside a white border with a dark edge, because backs are stretched
// over the card with square corners.
#include "paint.h"
#include "pictures.h"

#include <QRandomGenerator>

#include <cmath>
#include <functional>

namespace artgen {

namespace {

constexpr int BackW = 71, BackH = 96;
constexpr double Margin = 4;                                         // white border
constexpr double InW = BackW - 2 * Margin, InH = BackH - 2 * Margin; // the picture inside
constexpr double Pi = 3.14159265358979323846;

using TPaint = std::function<void(QPainter&)>;

// Paints a design (in coordinates of the InW x InH picture) inside the border.
QImage Back(QColor Edge, const TPaint& Paint) {
    return Supersampled(BackW, BackH, 4, Qt::white, [&](QPainter& P) {
        P.save();
        P.translate(Margin, Margin);
        P.setClipRect(QRectF(0, 0, InW, InH));
        Paint(P);
        P.restore();
        P.setBrush(Qt::NoBrush);
        P.setPen(QPen(Edge, 1, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
        P.drawRect(QRectF(Margin - 0.5, Margin - 0.5, InW + 1, InH + 1));
        P.setPen(QPen(QColor(48, 48, 48), 1, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
        P.drawRect(QRectF(0.5, 0.5, BackW - 1, BackH - 1));
    });
}

void Fill(QPainter& P, const QPainterPath& Path, const QBrush& Brush, QColor Pen = Qt::transparent,
          double Width = 0.8) {
    P.setPen(Pen.alpha() == 0 ? QPen(Qt::NoPen)
                              : QPen(Pen, Width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    P.setBrush(Brush);
    P.drawPath(Path);
}

QPainterPath Circle(double X, double Y, double R) {
    QPainterPath P;
    P.addEllipse(QPointF(X, Y), R, R);
    return P;
}

QPainterPath Oval(double X, double Y, double RX, double RY) {
    QPainterPath P;
    P.addEllipse(QPointF(X, Y), RX, RY);
    return P;
}

QLinearGradient Vertical(double Top, double Bottom, QColor A, QColor B) {
    QLinearGradient G(0, Top, 0, Bottom);
    G.setColorAt(0, A);
    G.setColorAt(1, B);
    return G;
}

void Stroke(QPainter& P, const QPainterPath& Path, QColor C, double W) {
    P.setPen(QPen(C, W, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    P.setBrush(Qt::NoBrush);
    P.drawPath(Path);
}

// Land from the left edge at height Left, curving (through C1, C2) to the right edge at
// height Right, and down to the bottom of the picture.
QPainterPath Ground(double Left, QPointF C1, QPointF C2, double Right) {
    QPainterPath Path;
    Path.moveTo(-2, Left);
    Path.cubicTo(C1, C2, QPointF(InW + 3, Right));
    Path.lineTo(InW + 3, InH + 2);
    Path.lineTo(-2, InH + 2);
    Path.closeSubpath();
    return Path;
}

// A fixed sequence of pseudo-random numbers, so the stars and bubbles land the same way on
// every run.
struct TScatter {
    QRandomGenerator Gen;
    explicit TScatter(quint32 Seed) : Gen(Seed) {}
    double Next(double Lo, double Hi) { return Lo + (Hi - Lo) * Gen.generateDouble(); }
};

// --- The designs -----------------------------------------------------------------------

void Cow(QPainter& P) {
    P.fillRect(QRectF(0, 0, InW, InH),
               Vertical(0, InH, QColor(120, 190, 240), QColor(200, 232, 250)));
    Fill(P, Ground(70, {15, 62}, {45, 64}, 68),
         Vertical(62, 88, QColor(110, 190, 70), QColor(60, 140, 40)));
    // Daisies in the grass.
    for (QPointF D : {QPointF(6, 80), QPointF(55, 78), QPointF(12, 86), QPointF(50, 85)}) {
        Fill(P, Circle(D.x(), D.y(), 1.3), Qt::white);
        Fill(P, Circle(D.x(), D.y(), 0.5), QColor(250, 210, 40));
    }
    const QColor Ink(30, 30, 30);
    // Horns and ears.
    QPainterPath Horns;
    Horns.moveTo(19, 22);
    Horns.cubicTo(12, 20, 9, 13, 11, 8);
    Horns.cubicTo(14, 13, 18, 16, 23, 17);
    Horns.moveTo(44, 22);
    Horns.cubicTo(51, 20, 54, 13, 52, 8);
    Horns.cubicTo(49, 13, 45, 16, 40, 17);
    Fill(P, Horns, QColor(246, 236, 206), Ink);
    Fill(P, Oval(12, 27, 7, 3.6), Qt::white, Ink);
    Fill(P, Oval(51, 27, 7, 3.6), Qt::white, Ink);
    Fill(P, Oval(12.5, 27, 4.5, 1.8), QColor(246, 170, 180));
    Fill(P, Oval(50.5, 27, 4.5, 1.8), QColor(246, 170, 180));
    // The head, its patches, eyes and muzzle.
    QPainterPath Head;
    Head.moveTo(18, 18);
    Head.cubicTo(24, 14, 39, 14, 45, 18);
    Head.cubicTo(48, 28, 45, 48, 42, 56);
    Head.lineTo(21, 56);
    Head.cubicTo(18, 48, 15, 28, 18, 18);
    Fill(P, Head, Qt::white, Ink);
    P.save();
    P.setClipPath(Head);
    QPainterPath Patches;
    Patches.addEllipse(QPointF(22, 22), 7, 6);
    Patches.moveTo(36, 38);
    Patches.cubicTo(40, 30, 50, 32, 48, 44);
    Patches.cubicTo(44, 46, 38, 44, 36, 38);
    Fill(P, Patches, Ink);
    P.restore();
    Fill(P, Circle(25, 32, 2.6), Qt::white, Ink, 0.7);
    Fill(P, Circle(38, 32, 2.6), Qt::white, Ink, 0.7);
    Fill(P, Circle(25.6, 32.6, 1.4), Ink);
    Fill(P, Circle(38.6, 32.6, 1.4), Ink);
    Fill(P, Oval(31.5, 56, 13, 9), QColor(246, 178, 186), Ink);
    Fill(P, Oval(26.5, 56, 2, 2.6), QColor(170, 80, 96));
    Fill(P, Oval(36.5, 56, 2, 2.6), QColor(170, 80, 96));
    QPainterPath Smile;
    Smile.moveTo(27, 61.5);
    Smile.quadTo(31.5, 64, 36, 61.5);
    Stroke(P, Smile, QColor(170, 80, 96), 0.8);
    // A tuft of hair between the horns.
    QPainterPath Tuft;
    Tuft.moveTo(26, 17);
    Tuft.quadTo(28, 12, 31.5, 15);
    Tuft.quadTo(35, 12, 37, 17);
    Fill(P, Tuft, Ink);
}

void Love(QPainter& P) {
    P.fillRect(QRectF(0, 0, InW, InH),
               Vertical(0, InH, QColor(255, 214, 226), QColor(252, 170, 196)));
    // A lattice of small hearts.
    for (int Row = 0; Row < 10; ++Row)
        for (int Col = 0; Col < 7; ++Col) {
            const double X = Col * 10 + (Row % 2 ? 5 : 0) - 1, Y = Row * 9 + 1;
            Fill(P, SuitPath(TSuit::Heart, QRectF(X, Y, 6, 5.6)), QColor(240, 120, 156));
        }
    // The big heart with a light edge and a shine.
    const QRectF Big(7, 22, 49, 46);
    Fill(P, SuitPath(TSuit::Heart, Big.adjusted(-2, -2, 2, 2)), Qt::white);
    QLinearGradient G(Big.topLeft(), Big.bottomRight());
    G.setColorAt(0, QColor(240, 40, 70));
    G.setColorAt(1, QColor(160, 0, 30));
    Fill(P, SuitPath(TSuit::Heart, Big), G);
    QPainterPath Shine;
    Shine.moveTo(15, 32);
    Shine.quadTo(16, 26, 22, 26);
    Stroke(P, Shine, QColor(255, 255, 255, 200), 2.2);
}

void Acrobat(QPainter& P) {
    // A circus tent's stripes, a spotlight, a ball and an acrobat standing on one hand.
    for (int I = 0; I < 9; ++I)
        P.fillRect(QRectF(I * 8 - 4, 0, 8, InH),
                   I % 2 ? QColor(250, 216, 60) : QColor(214, 40, 40));
    QRadialGradient Spot(QPointF(31.5, 44), 34);
    Spot.setColorAt(0, QColor(255, 255, 255, 170));
    Spot.setColorAt(1, QColor(255, 255, 255, 0));
    P.fillRect(QRectF(0, 0, InW, InH), Spot);
    P.fillRect(QRectF(0, 80, InW, 8), QColor(110, 60, 30));
    const QColor Ink(40, 20, 20);
    // The ball.
    QRadialGradient BallFill(QPointF(27, 64), 14);
    BallFill.setColorAt(0, QColor(90, 140, 255));
    BallFill.setColorAt(1, QColor(20, 40, 150));
    Fill(P, Circle(31.5, 69, 11), BallFill, Ink);
    Fill(P, SuitPath(TSuit::Diamond, QRectF(27.5, 63, 8, 12)), QColor(250, 216, 60));
    // The acrobat, upside down: hand on the ball, legs in the air.
    const QColor Skin(246, 204, 168), Suit(120, 30, 160);
    QPainterPath Arm;
    Arm.moveTo(31.5, 58);
    Arm.lineTo(31.5, 47);
    Stroke(P, Arm, Skin, 2.6);
    QPainterPath FreeArm;
    FreeArm.moveTo(31.5, 46);
    FreeArm.lineTo(41, 40);
    Stroke(P, FreeArm, Skin, 2.4);
    // The head, upside down: the hair falls towards the ball.
    Fill(P, Circle(31.5, 41.5, 3.6), QColor(90, 50, 20), Ink, 0.6);
    Fill(P, Circle(31.5, 40.6, 3.0), Skin);
    QPainterPath Body;
    Body.moveTo(31.5, 38);
    Body.lineTo(31.5, 24);
    Stroke(P, Body, Suit, 6);
    QPainterPath Legs;
    Legs.moveTo(31.5, 25);
    Legs.lineTo(23, 9);
    Legs.moveTo(31.5, 25);
    Legs.lineTo(42, 11);
    Stroke(P, Legs, Suit, 3.2);
    Fill(P, Circle(22.6, 8.2, 1.6), Skin);
    Fill(P, Circle(42.6, 10.2, 1.6), Skin);
    // Sparkles.
    for (QPointF S : {QPointF(10, 20), QPointF(52, 26), QPointF(9, 52), QPointF(55, 57)}) {
        QPainterPath Star;
        Star.moveTo(S + QPointF(0, -3));
        Star.lineTo(S + QPointF(0.8, -0.8));
        Star.lineTo(S + QPointF(3, 0));
        Star.lineTo(S + QPointF(0.8, 0.8));
        Star.lineTo(S + QPointF(0, 3));
        Star.lineTo(S + QPointF(-0.8, 0.8));
        Star.lineTo(S + QPointF(-3, 0));
        Star.lineTo(S + QPointF(-0.8, -0.8));
        Star.closeSubpath();
        Fill(P, Star, Qt::white);
    }
}

void Lips(QPainter& P) {
    P.fillRect(QRectF(0, 0, InW, InH), Vertical(0, InH, QColor(120, 40, 130), QColor(60, 10, 80)));
    TScatter S(58);
    for (int I = 0; I < 14; ++I) {
        const double X = S.Next(2, 60), Y = S.Next(2, 86);
        if (Y > 26 && Y < 62) continue;
        Fill(P, SuitPath(TSuit::Heart, QRectF(X, Y, 4, 3.8)), QColor(230, 120, 200, 150));
    }
    const double CX = 31.5, CY = 44;
    QPainterPath Upper;
    Upper.moveTo(CX - 24, CY);
    Upper.cubicTo(CX - 16, CY - 8, CX - 10, CY - 14, CX - 5, CY - 12);
    Upper.cubicTo(CX - 2, CY - 11, CX - 1, CY - 9, CX, CY - 8);
    Upper.cubicTo(CX + 1, CY - 9, CX + 2, CY - 11, CX + 5, CY - 12);
    Upper.cubicTo(CX + 10, CY - 14, CX + 16, CY - 8, CX + 24, CY);
    Upper.cubicTo(CX + 12, CY - 1, CX + 6, CY + 1, CX, CY);
    Upper.cubicTo(CX - 6, CY + 1, CX - 12, CY - 1, CX - 24, CY);
    QPainterPath Lower;
    Lower.moveTo(CX - 24, CY);
    Lower.cubicTo(CX - 12, CY + 2, CX - 6, CY + 3, CX, CY + 2);
    Lower.cubicTo(CX + 6, CY + 3, CX + 12, CY + 2, CX + 24, CY);
    Lower.cubicTo(CX + 16, CY + 12, CX + 8, CY + 16, CX, CY + 16);
    Lower.cubicTo(CX - 8, CY + 16, CX - 16, CY + 12, CX - 24, CY);
    QLinearGradient Red(0, CY - 14, 0, CY + 16);
    Red.setColorAt(0, QColor(250, 40, 70));
    Red.setColorAt(1, QColor(170, 0, 30));
    Fill(P, Upper, Red, QColor(90, 0, 20), 0.8);
    Fill(P, Lower, Red, QColor(90, 0, 20), 0.8);
    QPainterPath Gloss;
    Gloss.moveTo(CX - 8, CY + 9);
    Gloss.quadTo(CX - 2, CY + 11.5, CX + 5, CY + 9.5);
    Stroke(P, Gloss, QColor(255, 255, 255, 190), 1.8);
    QPainterPath Gloss2;
    Gloss2.moveTo(CX - 12, CY - 7);
    Gloss2.quadTo(CX - 9, CY - 10, CX - 6, CY - 9.5);
    Stroke(P, Gloss2, QColor(255, 255, 255, 170), 1.2);
}

void SeaHorse(QPainter& P) {
    P.fillRect(QRectF(0, 0, InW, InH), Vertical(0, InH, QColor(40, 150, 210), QColor(10, 40, 110)));
    // Light rays from the surface.
    for (int I = 0; I < 4; ++I) {
        QPainterPath Ray;
        const double X = 6 + I * 16;
        Ray.moveTo(X, 0);
        Ray.lineTo(X + 6, 0);
        Ray.lineTo(X + 16, InH);
        Ray.lineTo(X + 8, InH);
        Ray.closeSubpath();
        Fill(P, Ray, QColor(255, 255, 255, 28));
    }
    // Seaweed and sand.
    P.fillRect(QRectF(0, 82, InW, 6), QColor(214, 190, 120));
    for (double X : {6.0, 12.0, 52.0, 58.0}) {
        QPainterPath Weed;
        Weed.moveTo(X, 84);
        Weed.cubicTo(X - 4, 74, X + 4, 68, X, 56 + (int(X) % 3) * 3);
        Stroke(P, Weed, QColor(40, 160, 70), 2.2);
    }
    TScatter S(60);
    for (int I = 0; I < 9; ++I) {
        const double X = S.Next(40, 58), Y = S.Next(4, 40), R = S.Next(0.8, 2.0);
        Fill(P, Circle(X, Y, R), Qt::NoBrush, QColor(220, 240, 255), 0.6);
    }
    // The sea horse: a ribbon of changing width along its spine, curling into the tail.
    const QColor Ink(120, 50, 10);
    QPainterPath Spine;
    Spine.moveTo(33, 25);
    Spine.cubicTo(41, 30, 43, 44, 37, 54);
    Spine.cubicTo(32, 61, 25, 64, 25, 71);
    Spine.cubicTo(25, 78, 35, 81, 37.5, 74.5);
    Spine.cubicTo(39, 70, 34, 67.5, 32, 71);
    auto Width = [](double T) {
        return T < 0.12 ? 5 + 25 * T : T < 0.32 ? 8 : 8 - 7.2 * (T - 0.32) / 0.68;
    };
    constexpr int Steps = 120;
    std::vector<QPointF> Left, Right;
    for (int I = 0; I <= Steps; ++I) {
        const double T = double(I) / Steps;
        const QPointF C = Spine.pointAtPercent(T);
        const double A = Spine.angleAtPercent(T) * Pi / 180;
        const QPointF N(-std::sin(A), -std::cos(A)); // normal to the spine
        Left.push_back(C + N * Width(T));
        Right.push_back(C - N * Width(T));
    }
    QPainterPath Ribbon;
    Ribbon.moveTo(Left.front());
    for (const QPointF& Pt : Left) Ribbon.lineTo(Pt);
    for (auto It = Right.rbegin(); It != Right.rend(); ++It) Ribbon.lineTo(*It);
    Ribbon.closeSubpath();
    QPainterPath Head;
    Head.addEllipse(QPointF(30, 20), 6.8, 6.2);
    QPainterPath Snout;
    Snout.moveTo(26, 17.5);
    Snout.lineTo(14, 20);
    Snout.lineTo(13.5, 24.5);
    Snout.lineTo(27, 25);
    Snout.closeSubpath();
    const QPainterPath Whole = Ribbon.united(Head).united(Snout);
    QPainterPath Fin;
    Fin.moveTo(45, 33);
    Fin.quadTo(57, 38, 51, 52);
    Fin.lineTo(44, 46);
    Fin.closeSubpath();
    Fill(P, Fin, QColor(255, 226, 130), Ink, 0.7);
    QPainterPath Crest;
    Crest.moveTo(28, 15);
    Crest.lineTo(30.5, 9.5);
    Crest.lineTo(33, 14.5);
    Crest.lineTo(36.5, 11);
    Crest.lineTo(36, 17.5);
    Crest.closeSubpath();
    Fill(P, Crest, QColor(255, 190, 60), Ink, 0.7);
    QLinearGradient G(18, 14, 44, 70);
    G.setColorAt(0, QColor(255, 214, 90));
    G.setColorAt(1, QColor(240, 130, 30));
    Fill(P, Whole, G, Ink, 0.8);
    // Rings across the body.
    P.save();
    P.setClipPath(Whole);
    for (int I = 1; I < 14; ++I) {
        const double T = 0.06 + I * 0.055;
        const QPointF C = Spine.pointAtPercent(T);
        const double A = Spine.angleAtPercent(T) * Pi / 180;
        const QPointF N(-std::sin(A), -std::cos(A));
        QPainterPath Ring;
        Ring.moveTo(C + N * (Width(T) + 1));
        Ring.lineTo(C - N * (Width(T) + 1));
        Stroke(P, Ring, QColor(200, 100, 20, 150), 0.7);
    }
    P.restore();
    Fill(P, Circle(31, 19.5, 2.3), Qt::white, Ink, 0.6);
    Fill(P, Circle(30.6, 19.8, 1.2), QColor(30, 20, 10));
}

// A flag waving on a pole: blue with a golden sun.
void Flag(QPainter& P) {
    P.fillRect(QRectF(0, 0, InW, InH),
               Vertical(0, InH, QColor(90, 170, 235), QColor(220, 240, 252)));
    for (QPointF C : {QPointF(44, 72), QPointF(14, 80)}) {
        Fill(P, Oval(C.x(), C.y(), 9, 3.5), QColor(255, 255, 255, 220));
        Fill(P, Oval(C.x() + 5, C.y() - 2.5, 5, 3.5), QColor(255, 255, 255, 220));
    }
    Fill(P, Circle(9, 8, 2.2), QColor(240, 220, 140));
    P.fillRect(QRectF(8.5, 7, 2.4, InH), QColor(120, 90, 60));
    Fill(P, Circle(9.7, 6.4, 2.2), QColor(240, 200, 60), QColor(120, 90, 20), 0.5);
    const double Left = 11, Top = 12, W = 48, H = 34;
    auto Wave = [&](double X) { return 2.6 * std::sin((X - Left) / W * 2.2 * Pi); };
    constexpr int Strips = 48;
    for (int I = 0; I < Strips; ++I) {
        const double X0 = Left + W * I / Strips, X1 = Left + W * (I + 1) / Strips;
        const double Y0 = Top + Wave(X0), Y1 = Top + Wave(X1);
        const double Shade = 0.86 + 0.14 * std::cos((X0 - Left) / W * 2.2 * Pi);
        QPainterPath Strip;
        Strip.moveTo(X0, Y0);
        Strip.lineTo(X1 + 0.05, Y1);
        Strip.lineTo(X1 + 0.05, Y1 + H);
        Strip.lineTo(X0, Y0 + H);
        Strip.closeSubpath();
        Fill(P, Strip, QColor(int(30 * Shade), int(70 * Shade), int(190 * Shade)));
        // The gold band at top and bottom.
        QPainterPath Bands;
        Bands.addRect(QRectF(X0, Y0, X1 - X0 + 0.05, 4));
        Bands.addRect(QRectF(X0, Y0 + H - 4, X1 - X0 + 0.05, 4));
        Fill(P, Bands, QColor(int(250 * Shade), int(200 * Shade), int(40 * Shade)));
    }
    // The sun in the middle, riding the wave.
    const double SX = Left + W * 0.42, SY = Top + Wave(SX) + H / 2;
    for (int I = 0; I < 12; ++I) {
        const double A = I * Pi / 6;
        QPainterPath Ray;
        Ray.moveTo(SX + 5 * std::cos(A - 0.2), SY + 5 * std::sin(A - 0.2));
        Ray.lineTo(SX + 10 * std::cos(A), SY + 10 * std::sin(A));
        Ray.lineTo(SX + 5 * std::cos(A + 0.2), SY + 5 * std::sin(A + 0.2));
        Ray.closeSubpath();
        Fill(P, Ray, QColor(250, 200, 40));
    }
    Fill(P, Circle(SX, SY, 5.4), QColor(250, 210, 50), QColor(200, 140, 20), 0.6);
}

// A lattice of diamonds in two blues with fine white lines, the classic card back.
void Pattern1(QPainter& P) {
    P.fillRect(QRectF(0, 0, InW, InH), QColor(30, 70, 160));
    const double DX = 9, DY = 11;
    for (int Row = -1; Row <= int(InH / DY) + 1; ++Row)
        for (int Col = -1; Col <= int(InW / DX) + 1; ++Col) {
            const double CX = Col * DX + (Row % 2 ? DX / 2 : 0) + 4.5, CY = Row * DY / 2 * 2 + 0;
            QPainterPath D = SuitPath(TSuit::Diamond, QRectF(CX - DX / 2, CY - DY / 2, DX, DY));
            Fill(P, D, (Row + Col) % 2 ? QColor(50, 100, 200) : QColor(40, 86, 184),
                 QColor(200, 220, 255), 0.5);
            Fill(P, Circle(CX, CY, 0.9), QColor(230, 240, 255));
        }
    P.setBrush(Qt::NoBrush);
    P.setPen(QPen(Qt::white, 1.2));
    P.drawRect(QRectF(3, 3, InW - 6, InH - 6));
}

// Interlocking rings on red.
void Pattern2(QPainter& P) {
    P.fillRect(QRectF(0, 0, InW, InH), QColor(170, 20, 30));
    const double Step = 8;
    for (int Row = -1; Row <= int(InH / Step) + 1; ++Row)
        for (int Col = -1; Col <= int(InW / Step) + 1; ++Col) {
            const double CX = Col * Step + 3.5, CY = Row * Step + 4;
            Fill(P, Circle(CX, CY, Step * 0.66), Qt::NoBrush, QColor(240, 190, 80), 0.7);
        }
    for (int Row = 0; Row <= int(InH / Step); ++Row)
        for (int Col = 0; Col <= int(InW / Step); ++Col)
            Fill(P, Circle(Col * Step + 7.5, Row * Step + 8, 1.1), QColor(250, 230, 160));
    P.setBrush(Qt::NoBrush);
    P.setPen(QPen(QColor(250, 220, 140), 1.2));
    P.drawRect(QRectF(3, 3, InW - 6, InH - 6));
}

// Green tartan.
void Pattern3(QPainter& P) {
    P.fillRect(QRectF(0, 0, InW, InH), QColor(24, 96, 52));
    auto Bands = [&](bool Across) {
        const double Length = Across ? InH : InW;
        for (double V = 2; V < Length; V += 16) {
            const QColor Dark(10, 50, 30, 170), Blue(30, 50, 120, 150), Gold(240, 200, 60, 200);
            auto Band = [&](double At, double Width, QColor C) {
                if (Across)
                    P.fillRect(QRectF(0, At, InW, Width), C);
                else
                    P.fillRect(QRectF(At, 0, Width, InH), C);
            };
            Band(V, 6, Dark);
            Band(V + 8, 3, Blue);
            Band(V + 12.5, 0.8, Gold);
        }
    };
    Bands(true);
    Bands(false);
    P.setBrush(Qt::NoBrush);
    P.setPen(QPen(QColor(240, 200, 60), 1.2));
    P.drawRect(QRectF(3, 3, InW - 6, InH - 6));
}

void Swans(QPainter& P) {
    // A sunset sky over a lake, and two swans whose necks make a heart.
    QLinearGradient Sky(0, 0, 0, 56);
    Sky.setColorAt(0, QColor(250, 150, 120));
    Sky.setColorAt(0.6, QColor(252, 200, 150));
    Sky.setColorAt(1, QColor(255, 230, 190));
    P.fillRect(QRectF(0, 0, InW, 56), Sky);
    Fill(P, Circle(31.5, 56, 12), QColor(255, 244, 200));
    P.fillRect(QRectF(0, 56, InW, InH - 56),
               Vertical(56, InH, QColor(80, 130, 200), QColor(30, 60, 130)));
    for (int I = 0; I < 5; ++I) {
        const double Y = 60 + I * 5.5;
        Stroke(
            P,
            [&] {
                QPainterPath L;
                L.moveTo(8 + I * 3, Y);
                L.lineTo(InW - 8 - I * 2, Y);
                return L;
            }(),
            QColor(255, 255, 255, 70), 0.8);
    }
    const QColor Ink(60, 60, 70);
    auto Swan = [&](bool Right) {
        P.save();
        if (Right) {
            P.translate(InW, 0);
            P.scale(-1, 1);
        }
        QPainterPath Body;
        Body.moveTo(8, 60);
        Body.cubicTo(6, 52, 14, 48, 22, 52);
        Body.cubicTo(26, 54, 28, 58, 29, 62);
        Body.cubicTo(22, 66, 12, 66, 8, 60);
        Fill(P, Body, Qt::white, Ink, 0.7);
        QPainterPath Wing;
        Wing.moveTo(11, 56);
        Wing.cubicTo(14, 50, 22, 51, 25, 58);
        Stroke(P, Wing, QColor(200, 200, 210), 0.8);
        QPainterPath Neck;
        Neck.moveTo(25, 56);
        Neck.cubicTo(22, 46, 16, 40, 18, 30);
        Neck.cubicTo(20, 22, 29, 22, 30.2, 30);
        Stroke(P, Neck, Ink, 4.2);
        Stroke(P, Neck, Qt::white, 2.8);
        Fill(P, Circle(29.2, 30.5, 2.2), Qt::white);
        QPainterPath Beak;
        Beak.moveTo(30, 31);
        Beak.lineTo(31.4, 36);
        Beak.lineTo(28.8, 33);
        Beak.closeSubpath();
        Fill(P, Beak, QColor(240, 120, 30), QColor(120, 50, 10), 0.4);
        Fill(P, Circle(28.4, 30, 0.6), Ink);
        P.restore();
    };
    Swan(false);
    Swan(true);
    Fill(P, SuitPath(TSuit::Heart, QRectF(28.5, 10, 6, 5.4)), QColor(220, 40, 70));
}

void Launch(QPainter& P) {
    // A rocket rising from its tower into the night, on a column of flame and smoke.
    P.fillRect(QRectF(0, 0, InW, InH), Vertical(0, InH, QColor(8, 12, 40), QColor(50, 40, 110)));
    TScatter S(65);
    for (int I = 0; I < 40; ++I) {
        const double X = S.Next(1, 62), Y = S.Next(1, 60), R = S.Next(0.25, 0.7);
        Fill(P, Circle(X, Y, R), QColor(255, 255, 230));
    }
    // The tower.
    P.fillRect(QRectF(8, 40, 3, 48), QColor(150, 60, 50));
    for (int I = 0; I < 6; ++I) {
        QPainterPath Brace;
        Brace.moveTo(8, 42 + I * 8);
        Brace.lineTo(14, 46 + I * 8);
        Stroke(P, Brace, QColor(150, 60, 50), 0.8);
    }
    // Smoke and flame.
    TScatter Smoke(66);
    for (int I = 0; I < 14; ++I) {
        const double X = 31.5 + Smoke.Next(-22, 22), Y = 78 + Smoke.Next(-6, 10);
        const int Grey = int(Smoke.Next(196, 236));
        Fill(P, Circle(X, Y, Smoke.Next(5, 9)), QColor(Grey, Grey, Grey + 12));
    }
    QPainterPath Flame;
    Flame.moveTo(27, 56);
    Flame.cubicTo(26, 64, 29, 72, 31.5, 80);
    Flame.cubicTo(34, 72, 37, 64, 36, 56);
    Flame.closeSubpath();
    QLinearGradient FlameFill(0, 56, 0, 80);
    FlameFill.setColorAt(0, QColor(255, 250, 200));
    FlameFill.setColorAt(0.4, QColor(255, 200, 40));
    FlameFill.setColorAt(1, QColor(240, 80, 20, 0));
    Fill(P, Flame, FlameFill);
    // The rocket.
    const QColor Ink(40, 40, 50), Red(210, 30, 40);
    QPainterPath Fins;
    Fins.moveTo(26, 44);
    Fins.lineTo(21, 56);
    Fins.lineTo(27, 53);
    Fins.closeSubpath();
    Fins.moveTo(37, 44);
    Fins.lineTo(42, 56);
    Fins.lineTo(36, 53);
    Fins.closeSubpath();
    Fill(P, Fins, Red, Ink, 0.6);
    QPainterPath Hull;
    Hull.moveTo(31.5, 8);
    Hull.cubicTo(38, 16, 38.5, 30, 37, 55);
    Hull.lineTo(26, 55);
    Hull.cubicTo(24.5, 30, 25, 16, 31.5, 8);
    QLinearGradient Metal(25, 0, 38, 0);
    Metal.setColorAt(0, QColor(200, 204, 214));
    Metal.setColorAt(0.4, QColor(255, 255, 255));
    Metal.setColorAt(1, QColor(150, 156, 170));
    Fill(P, Hull, Metal, Ink, 0.7);
    P.save();
    P.setClipPath(Hull);
    P.fillRect(QRectF(20, 8, 24, 9), Red);
    P.fillRect(QRectF(20, 47, 24, 2.2), Red);
    P.restore();
    Fill(P, Circle(31.5, 27, 3.4), QColor(80, 170, 230), Ink, 0.7);
    Fill(P, Circle(30.5, 26, 1), QColor(220, 245, 255));
    P.fillRect(QRectF(28.5, 55, 6, 2.5), QColor(90, 90, 100));
}

void Beach(QPainter& P) {
    P.fillRect(QRectF(0, 0, InW, 52), Vertical(0, 52, QColor(60, 160, 230), QColor(170, 220, 250)));
    Fill(P, Circle(46, 14, 7), QColor(255, 220, 60));
    Fill(P, Circle(46, 14, 9.5), QColor(255, 230, 100, 70));
    P.fillRect(QRectF(0, 46, InW, 16),
               Vertical(46, 62, QColor(30, 120, 190), QColor(60, 170, 200)));
    for (int I = 0; I < 4; ++I) {
        QPainterPath Wave;
        const double Y = 50 + I * 3.5;
        Wave.moveTo(-2, Y);
        for (double X = -2; X < InW + 4; X += 6)
            Wave.quadTo(X + 1.5, Y - 1.2, X + 3, Y), Wave.quadTo(X + 4.5, Y + 1.2, X + 6, Y);
        Stroke(P, Wave, QColor(255, 255, 255, 110), 0.6);
    }
    Fill(P, Ground(62, {20, 58}, {40, 60}, 60),
         Vertical(58, 88, QColor(250, 226, 160), QColor(230, 196, 120)));
    // A palm tree.
    QPainterPath Trunk;
    Trunk.moveTo(14, 84);
    Trunk.cubicTo(13, 66, 16, 44, 22, 30);
    Stroke(P, Trunk, QColor(130, 90, 50), 3.2);
    for (int I = 0; I < 6; ++I) {
        QPainterPath Ridge;
        const double T = I / 6.0, X = 14 + 8 * T * T, Y = 80 - 48 * T;
        Ridge.moveTo(X - 1.6, Y);
        Ridge.lineTo(X + 1.6, Y - 1);
        Stroke(P, Ridge, QColor(90, 60, 30), 0.6);
    }
    const QPointF Top(22, 30);
    for (double A : {-2.9, -2.3, -1.6, -0.9, -0.3, 0.3}) {
        QPainterPath Leaf;
        const QPointF End = Top + QPointF(16 * std::cos(A), 16 * std::sin(A) + 6);
        const QPointF Mid = Top + QPointF(9 * std::cos(A), 9 * std::sin(A) - 2);
        Leaf.moveTo(Top);
        Leaf.quadTo(Mid + QPointF(0, -2.5), End);
        Leaf.quadTo(Mid + QPointF(0, 2.5), Top);
        Fill(P, Leaf, QColor(40, 150, 60), QColor(20, 90, 30), 0.5);
    }
    Fill(P, Circle(21, 32, 1.6), QColor(110, 70, 30));
    Fill(P, Circle(23.4, 32.4, 1.6), QColor(110, 70, 30));
    // A sunshade and a ball.
    P.fillRect(QRectF(45, 62, 1.2, 20), QColor(120, 120, 120));
    QPainterPath Shade;
    Shade.moveTo(33, 64);
    Shade.quadTo(45.5, 50, 58, 64);
    Shade.closeSubpath();
    Fill(P, Shade, QColor(230, 40, 50), QColor(140, 20, 30), 0.5);
    P.save();
    P.setClipPath(Shade);
    for (double X : {38.0, 45.0, 52.0}) P.fillRect(QRectF(X, 50, 2.5, 15), Qt::white);
    P.restore();
    Fill(P, Circle(34, 82, 3), QColor(40, 120, 230), QColor(20, 40, 120), 0.5);
    P.save();
    P.setClipPath(Circle(34, 82, 3));
    P.fillRect(QRectF(31, 81, 6, 2), Qt::white);
    P.restore();
}

// The placeholder card: a pale card showing two crossing arrows, the sign for shuffling.
void Shuffle(QPainter& P) {
    P.fillRect(QRectF(0, 0, InW, InH), QColor(236, 240, 236));
    for (double Y = 3; Y < InH; Y += 6)
        for (double X = (int(Y) / 6) % 2 ? 3 : 6; X < InW; X += 6)
            Fill(P, Circle(X, Y, 0.5), QColor(200, 212, 200));
    const QColor Ink(110, 140, 120);
    auto Arrow = [&](bool Down) {
        QPainterPath Line;
        const double Y0 = Down ? 30 : 58, Y1 = Down ? 58 : 30;
        Line.moveTo(12, Y0);
        Line.cubicTo(30, Y0, 28, Y1, 46, Y1);
        Stroke(P, Line, Ink, 3);
        QPainterPath Head;
        Head.moveTo(52, Y1);
        Head.lineTo(44, Y1 - 5);
        Head.lineTo(44, Y1 + 5);
        Head.closeSubpath();
        Fill(P, Head, Ink);
    };
    Arrow(true);
    Arrow(false);
}

} // namespace

void WriteBacks() {
    Save(Back(QColor(40, 60, 40), Cow), "backs/cow.png");
    Save(Back(QColor(170, 30, 70), Love), "backs/love.png");
    Save(Back(QColor(120, 30, 30), Acrobat), "backs/acro.png");
    Save(Back(QColor(60, 10, 80), Lips), "backs/lips.png");
    Save(Back(QColor(10, 40, 110), SeaHorse), "backs/seahorse.png");
    Save(Back(QColor(40, 80, 140), Flag), "backs/flag.png");
    Save(Back(QColor(20, 40, 110), Pattern1), "backs/patt1.png");
    Save(Back(QColor(110, 10, 20), Pattern2), "backs/patt2.png");
    Save(Back(QColor(14, 60, 30), Pattern3), "backs/patt3.png");
    Save(Back(QColor(40, 60, 120), Swans), "backs/swans.png");
    Save(Back(QColor(20, 20, 60), Launch), "backs/launch.png");
    Save(Back(QColor(30, 100, 160), Beach), "backs/beach.png");
    Save(Back(QColor(130, 150, 136), Shuffle), "backs/shuffle.png");
}

} // namespace artgen
