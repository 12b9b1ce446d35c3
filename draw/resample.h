#pragma once

#include <QImage>

// Scales an image to W x H by averaging the source area under each target pixel. Integer
// arithmetic throughout, so the result is the same on every machine (the card pictures are
// compared with reference images). The same size gives an identical copy.
QImage ScaleByArea(const QImage& Source, int W, int H);
