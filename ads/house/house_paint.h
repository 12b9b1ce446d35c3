#pragma once

#include "ads/house/house_notices.h"

class QImage;

// Draws one house banner over the whole picture, laid out for its size: text beside the
// badge when the picture is wide, below it when it is not, turned on its side when the
// picture is too narrow for words.
void PaintHouseNotice(QImage& Picture, const THouseNotice& Notice);
