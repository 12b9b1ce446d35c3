#include "tools/cli/position.h"

#include "cards/card.h"
#include "cards/rand.h"
#include "engine/game.h"
#include "stacks/stack.h"

QString CardText(const TCard& Card) {
    static const char Ranks[] = "A23456789TJQK";
    static const char Suits[] = "CDHS";
    QString Text = Card.FaceDown ? QStringLiteral("#") : QString();
    if (&Card == BlankCard()) return Text + QStringLiteral("BL");
    if (Card.Rank < 1 || Card.Rank > 13 || Card.Suit < 0 || Card.Suit > 3) return Text + "??";
    return Text + QChar(Ranks[Card.Rank - 1]) + QChar(Suits[Card.Suit]);
}

QStringList Position(const TGame& G) {
    QStringList Lines;
    Lines << QString("%1 %2 %3").arg(G.GetGameIndex()).arg(DealRand->SavedSeed).arg(G.Score);
    for (int I = 0; I < G.StackCount; ++I) {
        QString Line = QString::number(I) + ":";
        for (const TCard* Card : G.GetStack(I)->Cards) Line += " " + CardText(*Card);
        Lines << Line;
    }
    return Lines;
}
