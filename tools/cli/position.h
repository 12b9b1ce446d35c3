#pragma once

#include <QString>
#include <QStringList>

class TCard;
class TGame;

// A card as the position lists it: rank and suit ("TH"), "#" before a face-down card, "BL"
// for the blank card.
QString CardText(const TCard& Card);
// The position: "<game> <deal> <score>", then one line per stack, bottom card first.
QStringList Position(const TGame& G);
