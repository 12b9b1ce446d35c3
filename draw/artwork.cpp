#include "draw/artwork.h"

#include <QDebug>
#include <QFile>

inline void InitArtResources() {
    Q_INIT_RESOURCE(art);
}

namespace {

QImage Load(const char* Path, int W, int H) {
    QImage Image(QString(":/art/") + Path);
    if (Image.isNull()) {
        qWarning("Quellmoor: the picture %s is missing from the program; using a blank one", Path);
        Image = QImage(W, H, QImage::Format_RGB32);
        Image.fill(Qt::white);
    }
    return Image.convertToFormat(QImage::Format_RGB32);
}

TArtwork LoadAll() {
    InitArtResources();
    TArtwork A;
    static const char* const BackFiles[] = {
        "backs/cow.png",   "backs/love.png",     "backs/acro.png",   "backs/lips.png",
        "backs/cow.png",   "backs/seahorse.png", "backs/flag.png",   "backs/patt1.png",
        "backs/patt2.png", "backs/swans.png",    "backs/launch.png", "backs/beach.png",
        "backs/patt3.png", "backs/shuffle.png"};
    for (size_t I = 0; I < A.Backs.size(); ++I) A.Backs[I] = Load(BackFiles[I], 71, 96);
    static const char* const SheetFiles[] = {"glyphs/cards8.png", "glyphs/cards10.png",
                                             "glyphs/cards12.png", "glyphs/cards14.png"};
    static const int SheetW[] = {90, 106, 122, 160}, SheetH[] = {32, 40, 48, 56};
    for (size_t I = 0; I < 4; ++I) A.Sheets[I] = Load(SheetFiles[I], SheetW[I], SheetH[I]);
    static const char* const PictureFiles[] = {
        "court/jack_heart.png",    "court/jack_spade.png",   "court/jack_diamond.png",
        "court/jack_club.png",     "court/queen_heart.png",  "court/queen_spade.png",
        "court/queen_diamond.png", "court/queen_club.png",   "court/king_heart.png",
        "court/king_spade.png",    "court/king_diamond.png", "court/king_club.png",
        "suits/big_heart.png",     "suits/big_spade.png",    "suits/big_diamond.png",
        "suits/big_club.png"};
    for (size_t I = 0; I < 16; ++I)
        A.Pictures[I] = I < 12 ? Load(PictureFiles[I], 43, 60) : Load(PictureFiles[I], 35, 40);
    A.Ghost = Load("ghost.png", 32, 32);
    A.RedJoker = Load("red_joker.png", 71, 96);
    A.BlackJoker = Load("black_joker.png", 71, 96);
    A.Icon = QImage(":/art/icon.png"); // keeps its transparency
    if (A.Icon.isNull()) A.Icon = Load("icon.png", 64, 64);
    return A;
}

} // namespace

const TArtwork& TArtwork::Get() {
    static const TArtwork Art = LoadAll();
    return Art;
}

const QImage& TArtwork::Back(int Design) const {
    if (Design < FirstCardBack || Design > BlankDesign) Design = FirstCardBack;
    return Backs[size_t(Design - FirstCardBack)];
}
