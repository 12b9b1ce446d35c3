#pragma once

#include "draw/card_rend.h"

#include <QImage>

class TIntStk;
class TStack;

// The table the stacks lie on, as a stack sees it: the card and table sizes, the card
// pictures, two scratch pictures for redrawing fans, and the bookkeeping of which stacks must
// be redrawn, which only the table can do since it knows all of them. The game is such a
// table.
class TStackTable {
public:
    int CardWidth = 51, CardHeight = 68;
    int TableWidth = 0, TableHeight = 0; // the window; the table is 41 pixels less high
    // The enlarged card of a peek; 0 x 0 when no size is larger, so the card shows as it is.
    int PeekWidth = 0, PeekHeight = 0;
    TCardRend Renderer;
    QImage HScratch, VScratch;

    // Marks the stacks of List dirty; answers whether any of them was not dirty yet.
    virtual bool MarkDirty(const TIntStk& List) = 0;
    // Marks dirty every stack lying over a dirty one, however far up.
    virtual void PropagateDirty() = 0;
    // A fan that has grown may lie over (or under) stacks it did not reach before.
    virtual void AddOverlaps(TStack& Stack) = 0;

protected:
    TStackTable() = default;
    ~TStackTable() = default;
    TStackTable(const TStackTable&) = delete;
    TStackTable& operator=(const TStackTable&) = delete;
};
