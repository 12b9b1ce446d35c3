// The house banners' drawing: a framed panel, a suit badge and the game's name and line,
// the text as large as the space allows.
#include "ads/house/house_paint.h"

#include <QFont>
#include <QFontMetrics>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>

namespace {

const QColor Frame(0x0B, 0x4F, 0x1F);
const QColor Title(0x0B, 0x4F, 0x1F);
const QColor Body(0x30, 0x30, 0x30);
const QColor Red(0xC0, 0x10, 0x10);
const QColor Black(0x15, 0x15, 0x15);
constexpr int MinTextPx = 7;

// Outlines of the four suits in a unit square.
QPainterPath SuitPath(int Suit) {
    QPainterPath P;
    P.setFillRule(Qt::WindingFill);
    switch (Suit) {
    case 0: // clubs
        P.addEllipse(QPointF(0.5, 0.28), 0.21, 0.21);
        P.addEllipse(QPointF(0.27, 0.58), 0.21, 0.21);
        P.addEllipse(QPointF(0.73, 0.58), 0.21, 0.21);
        P.addEllipse(QPointF(0.5, 0.52), 0.12, 0.12);
        P.addPolygon(QPolygonF({{0.5, 0.55}, {0.36, 0.98}, {0.64, 0.98}}));
        break;
    case 1: // diamonds
        P.addPolygon(QPolygonF({{0.5, 0.02}, {0.88, 0.5}, {0.5, 0.98}, {0.12, 0.5}}));
        break;
    case 2: // hearts
        P.addEllipse(QPointF(0.29, 0.32), 0.23, 0.23);
        P.addEllipse(QPointF(0.71, 0.32), 0.23, 0.23);
        P.addPolygon(QPolygonF({{0.07, 0.40}, {0.93, 0.40}, {0.5, 0.95}}));
        break;
    default: // spades
        P.addEllipse(QPointF(0.29, 0.6), 0.21, 0.21);
        P.addEllipse(QPointF(0.71, 0.6), 0.21, 0.21);
        P.addPolygon(QPolygonF({{0.09, 0.53}, {0.91, 0.53}, {0.5, 0.04}}));
        P.addPolygon(QPolygonF({{0.5, 0.6}, {0.36, 0.98}, {0.64, 0.98}}));
        break;
    }
    return P;
}

void PaintBackground(QPainter& P, const QRect& R) {
    QLinearGradient Fill(R.topLeft(), R.bottomLeft());
    Fill.setColorAt(0, QColor(0xFF, 0xFB, 0xEA));
    Fill.setColorAt(1, QColor(0xF2, 0xE0, 0xAE));
    P.fillRect(R, Fill);
    const int Pen = std::min(R.width(), R.height()) >= 60 ? 2 : 1;
    P.setPen(QPen(Frame, Pen));
    P.setBrush(Qt::NoBrush);
    P.drawRect(QRectF(R).adjusted(Pen / 2.0, Pen / 2.0, -Pen / 2.0, -Pen / 2.0));
}

// A small white card with the suit on it.
void PaintBadge(QPainter& P, const QRect& Box, int Suit) {
    const qreal Side = std::min(Box.width(), Box.height());
    const QRectF Card(Box.center().x() - Side * 0.36, Box.center().y() - Side / 2, Side * 0.72,
                      Side);
    P.setPen(QPen(QColor(0x80, 0x80, 0x80), 1));
    P.setBrush(Qt::white);
    P.drawRoundedRect(Card, Side * 0.08, Side * 0.08);
    const qreal Mark = Card.width() * 0.7;
    P.save();
    P.translate(Card.center().x() - Mark / 2, Card.center().y() - Mark / 2);
    P.scale(Mark, Mark);
    P.setPen(Qt::NoPen);
    P.setBrush(Suit == 1 || Suit == 2 ? Red : Black);
    P.drawPath(SuitPath(Suit));
    P.restore();
}

QFont FontOf(int Px, bool Bold) {
    QFont F;
    F.setPixelSize(Px);
    F.setBold(Bold);
    return F;
}

// The height a text takes when wrapped to Width, or -1 when a word is wider than that.
int WrappedHeight(const QString& Text, const QFont& F, int Width) {
    const QRect B = QFontMetrics(F).boundingRect(QRect(0, 0, Width, 10000),
                                                 Qt::TextWordWrap | Qt::AlignLeft, Text);
    return B.width() > Width ? -1 : B.height();
}

bool Fits(const QString& Name, const QString& Line, const QRect& Box, int Px) {
    const int NameH = WrappedHeight(Name, FontOf(Px, true), Box.width());
    const int LineH =
        Line.isEmpty() ? 0 : WrappedHeight(Line, FontOf(Px * 3 / 4, false), Box.width());
    return NameH >= 0 && LineH >= 0 && NameH + LineH <= Box.height();
}

// The name's size in pixels for a name and line that fit Box together, the line at three
// quarters of it; 0 when even the smallest does not fit. Halving the range each time keeps
// down the font sizes tried, each of which costs its own glyphs.
int FittingSize(const QString& Name, const QString& Line, const QRect& Box) {
    int Fitting = MinTextPx - 1, TooLarge = std::min(24, Box.height()) + 1;
    while (TooLarge - Fitting > 1) {
        const int Px = (Fitting + TooLarge) / 2;
        (Fits(Name, Line, Box, Px) ? Fitting : TooLarge) = Px;
    }
    return Fitting < MinTextPx ? 0 : Fitting;
}

void PaintText(QPainter& P, const QRect& Box, const THouseNotice& Notice, Qt::Alignment Align) {
    const QString Name = QString::fromUtf8(Notice.Name);
    QString Line = QString::fromUtf8(Notice.Line);
    int Px = FittingSize(Name, Line, Box);
    if (Px == 0 || Px * 3 / 4 < MinTextPx) { // no room for the line: the name alone
        Line.clear();
        Px = std::max(FittingSize(Name, Line, Box), MinTextPx);
    }
    const QFont NameFont = FontOf(Px, true), LineFont = FontOf(Px * 3 / 4, false);
    const int NameH = std::max(WrappedHeight(Name, NameFont, Box.width()), 0);
    const int LineH = Line.isEmpty() ? 0 : WrappedHeight(Line, LineFont, Box.width());
    const int Top = Box.top() + (Box.height() - NameH - LineH) / 2;
    const int Flags = Qt::TextWordWrap | Align;
    P.setPen(Title);
    P.setFont(NameFont);
    P.drawText(QRect(Box.left(), Top, Box.width(), NameH), Flags, Name);
    if (Line.isEmpty()) return;
    P.setPen(Body);
    P.setFont(LineFont);
    P.drawText(QRect(Box.left(), Top + NameH, Box.width(), LineH), Flags, Line);
}

void PaintLaidOut(QPainter& P, const QRect& R, const THouseNotice& Notice) {
    PaintBackground(P, R);
    const int Margin = std::max(3, std::min(R.width(), R.height()) / 10);
    const QRect Inner = R.adjusted(Margin, Margin, -Margin, -Margin);
    if (R.width() >= R.height() * 8 / 5) { // wide: the badge at the left
        const int Side = Inner.height();
        PaintBadge(P, QRect(Inner.left(), Inner.top(), Side * 3 / 4, Side), Notice.Suit);
        PaintText(P, Inner.adjusted(Side * 3 / 4 + Margin, 0, 0, 0), Notice,
                  Qt::AlignLeft | Qt::AlignVCenter);
    } else { // tall or square: the badge on top
        const int Side = std::max(Inner.height() / 4, std::min(Inner.width(), Inner.height()) / 3);
        PaintBadge(P, QRect(Inner.left(), Inner.top(), Inner.width(), Side), Notice.Suit);
        PaintText(P, Inner.adjusted(0, Side + Margin / 2, 0, 0), Notice, Qt::AlignHCenter);
    }
}

} // namespace

void PaintHouseNotice(QImage& Picture, const THouseNotice& Notice) {
    QPainter P(&Picture);
    P.setRenderHint(QPainter::Antialiasing);
    P.setRenderHint(QPainter::TextAntialiasing);
    if (Picture.width() < 60 && Picture.height() > Picture.width() * 2) {
        // Too narrow for words across: the banner laid out wide, turned on its side.
        P.translate(0, Picture.height());
        P.rotate(-90);
        PaintLaidOut(P, QRect(0, 0, Picture.height(), Picture.width()), Notice);
        return;
    }
    PaintLaidOut(P, Picture.rect(), Notice);
}
