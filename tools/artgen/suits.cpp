// The large suit symbols of the aces.
#include "paint.h"
#include "pictures.h"

namespace artgen {

namespace {

// Where each symbol sits in the 35 x 40 picture: hearts are wider than tall, diamonds
// narrow.
QRectF BigBox(TSuit S) {
    switch (S) {
    case TSuit::Heart: return QRectF(1.5, 5, 32, 30);
    case TSuit::Diamond: return QRectF(4.5, 1.5, 26, 37);
    case TSuit::Spade: return QRectF(2, 1.5, 31, 37);
    case TSuit::Club: return QRectF(1.5, 1.5, 32, 37);
    }
    return {};
}

QImage BigSuit(TSuit S) {
    const QColor Light = IsRed(S) ? QColor(236, 46, 46) : QColor(84, 84, 92);
    const QColor Dark = IsRed(S) ? QColor(170, 0, 0) : QColor(0, 0, 0);
    return Supersampled(35, 40, 8, Qt::white, [&](QPainter& P) {
        const QRectF Box = BigBox(S);
        const QPainterPath Shape = SuitPath(S, Box);
        QLinearGradient Fill(Box.topLeft(), Box.bottomRight());
        Fill.setColorAt(0, Light);
        Fill.setColorAt(0.55, SuitInk(S));
        Fill.setColorAt(1, Dark);
        P.fillPath(Shape, Fill);
        // An engraved line just inside the edge.
        const QPointF C = Box.center();
        QTransform Inset;
        Inset.translate(C.x(), C.y());
        Inset.scale(0.80, 0.84);
        Inset.translate(-C.x(), -C.y());
        P.setPen(QPen(QColor(255, 255, 255, 150), 0.9));
        P.setBrush(Qt::NoBrush);
        P.drawPath(Inset.map(Shape));
    });
}

} // namespace

void WriteBigSuits() {
    Save(BigSuit(TSuit::Heart), "suits/big_heart.png");
    Save(BigSuit(TSuit::Spade), "suits/big_spade.png");
    Save(BigSuit(TSuit::Diamond), "suits/big_diamond.png");
    Save(BigSuit(TSuit::Club), "suits/big_club.png");
}

} // namespace artgen
