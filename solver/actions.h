#pragma once

#include <QPoint>
#include <QString>

#include <cstdint>
#include <vector>

class TCanvas;
class TGame;

// One thing a player does with the mouse: a click on a card (or on an empty stack), a
// double click on a card, or a drag of a card and those above it onto another stack.
struct TAction {
    enum TKind : uint8_t { Click, DoubleClick, Drag };
    static constexpr uint8_t Top = 0xFF; // the top card, or the empty stack itself

    TKind Kind = Click;
    uint8_t From = 0;
    uint8_t Index = Top;
    uint8_t To = 0;

    bool operator==(const TAction&) const = default;
};

// Every action that may change something in the game's position: clicks on the top cards
// of click stacks and on empty ones, on face-down top cards, double clicks on the top
// cards a click rule could send on, and every drag of a group that may be lifted onto
// every other stack that takes drops (of empty stacks that play alike, the first only). With
// AskDropRule, only the drags the game's drop
// rule takes, asked on the groups lifted and put back (for drop rules that change nothing
// when asked, which the caller checks).
std::vector<TAction> CandidateActions(TGame& G, bool AskDropRule);

// Where the action presses: on its card, or on its stack when the stack is empty. False
// when the table shows no part of the card.
bool PressPoint(TGame& G, const TAction& A, QPoint& P);

// Plays the action through the game's own entries, as the window's mouse handlers do, and
// lands every automatic move. False when the table shows no point to press or release.
bool PlayAction(TGame& G, TCanvas& Window, const TAction& A);

// The action as a line of the driver's script, and back (false for any other line).
QString ScriptLine(const TAction& A);
bool FromScriptLine(const QString& Line, TAction& A);
