// The Stack Test Area: one stack of every kind, on which cards may be moved freely.

#include "engine/game.h"
#include "engine/layout.h"
#include "rules/rules.h"
#include "stacks/stack.h"

namespace {
constexpr int CompressedStack = 8; // the forward fan that is held to a fixed length
constexpr int CompressedLength = 125;
} // namespace

void TestAreaDeal() {
    DealTableau(4);
    Game->GetStack(CompressedStack)->MaxLen = ScaleX(CompressedLength, Game->GetTableWidth());
}

TMve* NoClick(TCard* /*Card*/) {
    return nullptr;
}

TMve* AnyMoveCheck(TMve* Move) {
    return Move;
}
