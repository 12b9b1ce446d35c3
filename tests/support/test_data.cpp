#include "tests/support/test_data.h"

#include <QDir>
#include <QFileInfo>

QString TestDataPath(const QString& Name) {
    return QString(QUELLMOOR_TEST_DATA) + "/" + Name;
}

bool MatchesGoldenImage(const QImage& Image, const QString& Name, QString* Why) {
    const QString Path = TestDataPath(Name);
    const QImage Made = Image.convertToFormat(QImage::Format_RGB32);
    if (qEnvironmentVariableIsSet("QUELLMOOR_REGENERATE")) return Made.save(Path);
    const QImage Golden = QImage(Path).convertToFormat(QImage::Format_RGB32);
    if (Golden == Made) return true;
    const QString Out = QString(QUELLMOOR_BIN_DIR) + "/mismatch-" + QFileInfo(Name).fileName();
    Made.save(Out);
    if (Why)
        *Why = Golden.isNull() ? "no golden picture at " + Path
                               : "picture differs from " + Path + "; made " + Out;
    return false;
}
