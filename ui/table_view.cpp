#include "ui/table_view.h"

#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>

TTableView::TTableView(QWidget* Parent) : QWidget(Parent) {
    // The table picture covers everything, so nothing need be erased first.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setAttribute(Qt::WA_NoSystemBackground);
    setFocusPolicy(Qt::NoFocus);
    Screen.OnChange = [this](const QRect& R) { update(R); };
}

void TTableView::FitImage(int Width, int Height) {
    ResizeImage(ScreenImage, Width, Height);
}

void TTableView::paintEvent(QPaintEvent* Event) {
    QPainter P(this);
    P.setCompositionMode(QPainter::CompositionMode_Source);
    const QRect Shown = ScreenImage.rect();
    for (const QRect& R : Event->region()) {
        const QRect Inside = R & Shown;
        if (!Inside.isEmpty()) P.drawImage(Inside, ScreenImage, Inside);
        // Only while a resize is on its way can the widget reach past the image.
        for (const QRect& Outside : QRegion(R).subtracted(Shown))
            P.fillRect(Outside, QColor(TableGreen));
    }
    emit Painted();
}

void TTableView::resizeEvent(QResizeEvent* Event) {
    QWidget::resizeEvent(Event);
    emit Resized();
}

void TTableView::mousePressEvent(QMouseEvent* Event) {
    emit MouseDown(Event->button(), Event->modifiers(), Event->position().toPoint(), false);
}

void TTableView::mouseDoubleClickEvent(QMouseEvent* Event) {
    emit MouseDown(Event->button(), Event->modifiers(), Event->position().toPoint(), true);
}

void TTableView::mouseMoveEvent(QMouseEvent* Event) {
    emit MouseMove(Event->position().toPoint());
}

void TTableView::mouseReleaseEvent(QMouseEvent* Event) {
    emit MouseUp(Event->button(), Event->position().toPoint());
}
