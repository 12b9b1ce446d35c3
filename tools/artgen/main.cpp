// quellmoor-artgen: draws the card artwork and writes it, with its resource list art.qrc,
// into the given folder (the source tree's art/).
#include "paint.h"
#include "pictures.h"

#include <QFile>
#include <QTextStream>

#include <cstdio>

namespace {

bool WriteResourceList(const QString& Folder) {
    QFile File(Folder + "/art.qrc");
    if (!File.open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Text)) return false;
    QTextStream Out(&File);
    Out << "<RCC>\n  <qresource prefix=\"/art\">\n";
    for (const QString& Path : artgen::SavedPaths()) Out << "    <file>" << Path << "</file>\n";
    Out << "  </qresource>\n</RCC>\n";
    return true;
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: quellmoor-artgen ART-FOLDER\n");
        return 2;
    }
    const QString Folder = QString::fromLocal8Bit(argv[1]);
    artgen::SetOutputFolder(Folder);
    artgen::WriteGlyphSheets();
    artgen::WriteBigSuits();
    artgen::WriteCourts();
    artgen::WriteBacks();
    artgen::WriteExtras();
    if (!WriteResourceList(Folder)) {
        std::fprintf(stderr, "quellmoor-artgen: cannot write %s/art.qrc\n", argv[1]);
        return 1;
    }
    return 0;
}
