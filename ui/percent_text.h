#pragma once

#include <QString>

// Won of Played as a percentage with one decimal, truncated: 1 of 3 is "33.3", 2 of 2 is
// "100.0". Played must be above 0.
QString PercentText(int Won, int Played);
