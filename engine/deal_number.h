#pragma once

#include <QString>

#include <cstdint>

// The deal number typed text stands for: its digits in order (every other character
// dropped), at most the first ten of them, clamped to 2147483647; 0 without digits. When
// the number is clamped, Text becomes "2147483647", so the player sees what is played.
int32_t DealNumberFromText(QString& Text);
