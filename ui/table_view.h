#pragma once

#include "draw/canvas.h"

#include <QImage>
#include <QWidget>

class TPatForm;

// The table area of the main window. It shows its screen image: drawing "on the window"
// paints into the image, which asks for just the touched rectangles to be repainted, and
// a paint copies the exposed part of the image. Mouse events go to the main window.
class TTableView : public QWidget {
    Q_OBJECT
public:
    explicit TTableView(TPatForm& Form);

    QImage& Image() { return ScreenImage; }
    TCanvas& Canvas() { return Screen; }
    // Gives the screen image the widget's size, keeping what it shows.
    void FitImage(int Width, int Height);

protected:
    void paintEvent(QPaintEvent* Event) override;
    void resizeEvent(QResizeEvent* Event) override;
    void mousePressEvent(QMouseEvent* Event) override;
    void mouseDoubleClickEvent(QMouseEvent* Event) override;
    void mouseMoveEvent(QMouseEvent* Event) override;
    void mouseReleaseEvent(QMouseEvent* Event) override;

private:
    TPatForm& Form;
    QImage ScreenImage;
    TCanvas Screen{&ScreenImage};
};
