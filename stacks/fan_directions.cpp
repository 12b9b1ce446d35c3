#include "stacks/fan_directions.h"

bool H_Stack_Bckwrd::CopyShiftedToScreen(TCanvas& Screen, const QImage& Buffer, int Removed) {
    int L, Unused, R, B;
    IndexEnd(Count - Removed - 1, L, Unused);
    IndexEnd(-Removed, R, B);
    return CopyArea(Screen, Buffer, TRect{L - Spacing, B - Table.CardHeight, R, B});
}
