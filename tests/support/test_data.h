#pragma once

#include <QImage>
#include <QString>

// Where golden files live, and the comparison every picture test uses.
QString TestDataPath(const QString& Name);
// Compares Image with the golden PNG Name under tests/data. When the environment variable
// QUELLMOOR_REGENERATE is set the golden file is written instead (then look at it by hand).
// On a mismatch the picture made is written beside the build for inspection.
bool MatchesGoldenImage(const QImage& Image, const QString& Name, QString* Why = nullptr);
