/*
 * Builds the about dialog at fixed places: a panel with icon, title and text, two joker pictures
 * on the same spot, and an OK button. Each showing asked for by the program goes through showEvent
 * to FormShow, which swaps the jokers. Which one is up is kept only in the labels, so the
 * alternation needs the same dialog object to be shown again.
 */
#include "ui/about_box.h"

#include "draw/artwork.h"

#include <QFrame>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <QShowEvent>

namespace {

QLabel* Picture(QWidget* Parent, const QImage& Image, const QRect& Bounds) {
    auto* L = new QLabel(Parent);
    L->setGeometry(Bounds);
    L->setScaledContents(true);
    L->setPixmap(QPixmap::fromImage(Image));
    return L;
}

} // namespace

TAboutBox::TAboutBox(QWidget* Parent)
    : TFixedDialog(Parent, QStringLiteral("About Ruvavevo"), 466, 335, DialogFont(13, false)) {
    auto* Panel = new QFrame(this);
    Panel->setGeometry(8, 8, 450, 276);
    Panel->setFrameShape(QFrame::Panel);
    Panel->setFrameShadow(QFrame::Sunken);
    const TArtwork& Art = TArtwork::Get();
    ProgramIcon = Picture(Panel, Art.Icon, QRect(16, 16, 48, 48));
    // Picture stretches its image to the bounds; the icon is scaled smoothly beforehand instead,
    // keeping its proportions.
    ProgramIcon->setScaledContents(false);
    ProgramIcon->setPixmap(
        QPixmap::fromImage(Art.Icon.scaled(48, 48, Qt::KeepAspectRatio, Qt::SmoothTransformation)));
    auto* Title = new QLabel(QStringLiteral("Quellmoor - v2.2"), Panel);
    Title->setGeometry(80, 28, 200, 24);
    Title->setFont(DialogFont(13, true));
    RJokeImg = Picture(Panel, Art.RedJoker, QRect(286, 20, 145, 193));
    BJokeImg = Picture(Panel, Art.BlackJoker, QRect(286, 20, 145, 193));
    RJokeImg->setVisible(false);
    auto* Line1 = new QLabel(QStringLiteral("Playing other card games is futile;"), Panel);
    Line1->setGeometry(16, 222, 420, 20);
    auto* Line2 = new QLabel(QStringLiteral("they will be assimilated."), Panel);
    Line2->setGeometry(16, 244, 420, 20);
    OKButton = AddButton(QStringLiteral("OK"), QRect(195, 294, 77, 30));
    OKButton->setDefault(true);
    connect(OKButton, &QPushButton::clicked, this, &TAboutBox::OKButtonClick);
}

void TAboutBox::showEvent(QShowEvent* Event) {
    TFixedDialog::showEvent(Event);
    // Not when the window system shows it again (after a minimize).
    if (!Event->spontaneous()) FormShow();
}

// The two jokers lie on one another; one of them shows.
void TAboutBox::FormShow() {
    // isHidden tells the label's own setting, whereas isVisible also depends on the dialog being
    // up. Black starts unhidden, so the first showing turns up red, the second black.
    RJokeImg->setVisible(RJokeImg->isHidden());
    BJokeImg->setVisible(BJokeImg->isHidden());
}

void TAboutBox::OKButtonClick() {
    accept();
}
