#pragma once

// The rule procedures the game table names, and the routines they share: building flags,
// placement functions, the shared click, drop and automatic rules, end tests and every
// game's deal procedure. They take no object of their own: they work on the global Game and
// reach its stacks by index.

#include "engine/game.h"
#include "stacks/stack.h"

#include <array>
#include <initializer_list>

class TCanvas;
class TCard;
class TMve;

// Small helpers over the running game's stacks.
inline TStack& Stk(int I) {
    return *Game->GetStack(I);
}
inline bool HasStack(int I) {
    return I != NoStack;
}
inline bool InRange(int I, int Lo, int Hi) {
    return Lo != NoStack && I >= Lo && I <= Hi;
}
inline bool IsFoundation(int I) {
    return InRange(I, Game->FoundLo, Game->FoundHi);
}
inline bool IsTableau(int I) {
    return InRange(I, Game->TableauLo, Game->TableauHi);
}
inline bool IsWaste(int I) {
    return InRange(I, Game->WasteLo, Game->WasteHi);
}
inline bool IsReserve(int I) {
    return InRange(I, Game->ReserveLo, Game->ReserveHi);
}
inline bool IsStock(int I) {
    return HasStack(Game->StockIdx) && I == Game->StockIdx;
}
// Design units to pixels for a deal procedure's spacings and fan lengths.
int DesignX(int V);
int DesignY(int V);

// A chain under construction: the step performed first at the head, new steps at the tail.
struct TChain {
    TMve* Head = nullptr;
    TMve* Tail = nullptr;
    void Append(TMve* Step);
    bool Empty() const { return Head == nullptr; }
};

// --- Predicates and placement (predicates.cpp) ---
bool CanAccept(TCard* Card, int StackIdx);
int AcceptRank(TCard* Card, int StackIdx);
TMve* PlaceOnBest(TCard* Card, int Lo, int Hi);
TMve* AutoPlace(TCard* Card, int Lo, int Hi);
TMve* PlaceAce(TCard* Card, int Lo, int Hi, int Pair);
TMve* MoveTopCard(int FromIdx, int ToIdx);
TMve* PlaceOnSameRank(TCard* Card, int Lo, int Hi);
TMve* IndianPlace(TCard* Card, int Lo, int Hi);
bool CanGoUpOnSuit(TCard* Card, int Lo, int Hi);
bool RunFits(TMve* Move, int StackIdx);
bool RunFitsReversed(TMve* Move, int StackIdx);
bool IsDownPile(const TStack& Stack);
bool IsSuitDownPile(const TStack& Stack);
bool IsSuitDownRun(const TMve* Move);
bool IsAltDownRun(const TMve* Move);
bool IsSameRankRun(const TMve* Move);
bool IsAltDownRunWrap(const TMve* Move);
bool IsOneColourDownRunWrap(const TMve* Move);
// The building test of a stack against a given top card and count (CanAccept's steps for a
// stack that holds cards), and against an empty stack.
bool FitsOnTop(const TStack& S, const TCard* Top, const TCard* Card, int Count);
bool FitsOnEmpty(const TStack& S, const TCard* Card, int Count);
// Moves Card from the committed list holding it onto Dest's committed list: the one-card
// transfer of an automatic move, whose card the motion queue then flies.
TMve* TransferCommitted(TCard* Card, TStack& Dest);

// --- Deal routines (deal_routines.cpp, shared_deals.cpp) ---
// Cards come from the game's deck in shuffled order and are pushed face up.
// Pushes PerStack cards on each stack Lo..Hi in turn, beginning with Card; answers the card
// that would be dealt next.
TCard* DealRows(int Lo, int Hi, int PerStack, TCard* Card);
// Pushes Card and every card left in the deck on the stock.
void DealRestToStock(TCard* Card);
// PerStack cards on every tableau stack, the rest (if the game has a stock) on the stock.
void DealTableau(int PerStack);
// Every card to the stock.
void StockOnlyDeal();
// Pushes Aces met from Card on onto the foundations FoundLo, FoundLo + 1, ... (Found counts
// them) and answers the first card that is not an Ace, or nullptr when the deck ran out.
TCard* DivertAces(TCard* Card, int& Found);
// The rest of the deck to the stock, Aces still diverted.
void DealRestToStockDiverting(TCard* Card, int& Found);
// K cards onto stack I with its Kings moved to the bottom; answers the next card.
TCard* DealKingsToBottom(int I, int K, TCard* Card);
// Turns card Pos (0 = bottom) of stack I face down.
void TurnDown(int I, int Pos);
// Turns the cards at Positions of every stack Lo..Hi face down.
void TurnDownEach(int Lo, int Hi, std::initializer_list<int> Positions);
void SetDesignSpacingX(int I, int V);
void SetDesignSpacingY(int I, int V);

// --- Common rules (common.cpp) ---
extern const std::array<int, 5> MaxMove;
TMve* StdClick(TCard* Card);
// A click does nothing (Stack Test Area).
TMve* NoClick(TCard* Card);
TMve* SingleCardCheck(TMve* Move);
TMve* KlondikeCheck(TMve* Move);
TMve* SupermoveCheck(TMve* Move);
// The rank a base-card game builds its foundations from: that of the first foundation's
// bottom card. Corners lets that card be dragged away; its deal keeps the rank in the first
// foundation's Counter for the meantime.
int BaseRank();
TMve* CornersCheck(TMve* Move);
// Every move is accepted as it stands (Stack Test Area).
TMve* AnyMoveCheck(TMve* Move);
TMve* SplitToSingles(TMve* Move);
// A score step in front of Next, with the score raised.
TMve* ScoreStep(TMve* Next);

// --- Automatic moves (auto_moves.cpp) ---
int RankDistance(int R, int Base);
TMve* MoveCommittedTop(int From, int To);
TMve* PlaceAceCommitted(TCard* Card, int Lo, int Hi, int Pair);
bool BaseCardsUp(int Base, int Lo, int Hi, TChain& Chain);
bool AutoToFoundations(int Lo, int Hi, TChain& Chain);
bool SafeAutoToFoundations(int Lo, int Hi, TChain& Chain);
bool SafeToAutoMove(TCard* Card, int T);
// Scores a point for Step and appends both to the chain.
void AppendScored(TChain& Chain, TMve* Step);
// Hands a finished chain to the motion queue; answers the reversed chain for the history.
TMve* Animate(TCanvas& Canvas, TChain& Chain);
TMve* StdAuto(TCanvas& Canvas);
TMve* ReserveAuto(TCanvas& Canvas);
TMve* SuitRunAuto(TCanvas& Canvas);
TMve* CornersAuto(TCanvas& Canvas);

// --- End tests and messages (end_tests.cpp) ---
int StdEnd();
void StdEndMessage(TCanvas& Canvas, int Result);
void IdiotEndMessage(TCanvas& Canvas, int Result);

// --- Simple games (simple_games.cpp) ---
void AuldLangSyneDeal();
void BakersDozenDeal();
void CastleDeal();
void BouquetDeal();
void FortyThievesDeal();
void KlondikeDeal();
void RedBlackDeal();
void ShamrocksDeal();
TMve* KlondikeAuto(TCanvas& Canvas);

// --- Reserve and base-card games (reserve_games.cpp) ---
void CornersDeal();
void DemonDeal();
void RenoDeal();
void AgnesDeal();
void ClubDeal();
void IndianDeal();
void SevenDevilsDeal();
void TerraceDeal();
void HeadsTailsDeal();
TMve* AgnesAuto(TCanvas& Canvas);
TMve* ClubAuto(TCanvas& Canvas);
TMve* SevenDevilsAuto(TCanvas& Canvas);
TMve* TerraceAuto(TCanvas& Canvas);
TMve* GraceClick(TCard* Card);
TMve* CornersClick(TCard* Card);
TMve* DemonClick(TCard* Card);
TMve* DemonCheck(TMve* Move);
TMve* RenoClick(TCard* Card);
TMve* RenoCheck(TMve* Move);
TMve* AgnesClick(TCard* Card);
TMve* AgnesCheck(TMve* Move);
TMve* ClubClick(TCard* Card);
TMve* ClubCheck(TMve* Move);
TMve* IndianClick(TCard* Card);
TMve* IndianCheck(TMve* Move);
TMve* SevenDevilsClick(TCard* Card);
TMve* SevenDevilsCheck(TMve* Move);
TMve* TerraceClick(TCard* Card);
TMve* TerraceCheck(TMve* Move);
TMve* HeadsTailsClick(TCard* Card);
TMve* HeadsTailsCheck(TMve* Move);

// --- Foundation-building games (foundation_games.cpp) ---
void CalculationDeal();
void StrategyDeal();
void SultanDeal();
void ScroogeDeal();
void FlipFlopDeal();
void PolyandryDeal();
void InterregnumDeal();
TMve* CalculationClick(TCard* Card);
TMve* CalculationCheck(TMve* Move);
TMve* SirTommyClick(TCard* Card);
TMve* SirTommyCheck(TMve* Move);
TMve* StrategyClick(TCard* Card);
TMve* StrategyCheck(TMve* Move);
TMve* SultanClick(TCard* Card);
TMve* ScroogeClick(TCard* Card);
TMve* FlipFlopClick(TCard* Card);
TMve* FlipFlopCheck(TMve* Move);
TMve* PolyandryClick(TCard* Card);
TMve* PolyandryCheck(TMve* Move);
TMve* InterregnumClick(TCard* Card);
TMve* InterregnumCheck(TMve* Move);
TMve* StrategyAuto(TCanvas& Canvas);
TMve* SirTommyAuto(TCanvas& Canvas);
TMve* PolyandryAuto(TCanvas& Canvas);
TMve* InterregnumAuto(TCanvas& Canvas);
int StrategyEnd();
int SirTommyEnd();
int SultanEnd();
int ScroogeEnd();

// --- Free-cell, open-tableau games (freecell_games.cpp) ---
void FreeCellDeal();
void SeahavenWideDeal();
void SeahavenNarrowDeal();
void YukonDeal();
void MissMilliganDeal();
void ScorpionDeal();
void CurdsWheyDeal();
int ScorpionEnd();
int ScorpionScore();
TMve* FreeCellCheck(TMve* Move);
TMve* SeahavenCheck(TMve* Move);
TMve* YukonCheck(TMve* Move);
TMve* MissMilliganCheck(TMve* Move);
TMve* ScorpionClick(TCard* Card);
TMve* ScorpionCheck(TMve* Move);
TMve* CurdsWheyClick(TCard* Card);
TMve* CurdsWheyCheck(TMve* Move);
// The flip request the drop rules of both families accept: the pressed card is its stack's
// top card.
TMve* FlipIfTop(TMve* Move);
// The empty tableau stacks other than the move's source and destination, at most 4: the
// index into MaxMove.
int FreeColumns(const TMve* Move);

// --- Suit-run games (spider_games.cpp) ---
void SpiderDeal();
void WillOWispDeal();
void MicrobeDeal();
void MrsMopDeal();
int SpiderEnd();
int WillOWispEnd();
// StdClick, except on the collecting pile, whose finished suits stay where they are.
TMve* SpiderClick(TCard* Card);
TMve* SpiderCheck(TMve* Move);
TMve* MicrobeCheck(TMve* Move);
TMve* MrsMopCheck(TMve* Move);

// --- Pairing, discarding and grid games (pairing_games.cpp) ---
// The stack of the first card of a Pyramid pair the player has picked, 0 when none.
extern thread_local constinit int PyramidPick;
// Cat's Cradle: for each cell c of the grid (stack TableauLo + c, four cells a row), the
// stacks on either diagonal through it, ended by 0.
extern const std::array<std::array<int, 6>, 16> Diagonals;
TMve* AccordionClick(TCard* Card);
TMve* AccordionCheck(TMve* Move);
TMve* IdiotClick(TCard* Card);
TMve* PyramidClick(TCard* Card);
TMve* GapsClick(TCard* Card);
TMve* CatsCradleClick(TCard* Card);
TMve* CatsCradleCheck(TMve* Move);
void IdiotDeal();
void PyramidDeal();
void GolfDeal();
void GapsDeal();
void CatsCradleDeal();
TMve* AccordionAuto(TCanvas& Canvas);
int AccordionEnd();
int CatsCradleEnd();
int GapsEnd();
int GolfEnd();
int IdiotEnd();
int PyramidEnd();
// Gaps: the empty grid places in index order with their left neighbours (NoStack for a
// place in the first column), and the number of cards in place.
struct TGap {
    int Place;
    int Left;
};
int GapsCollect(std::array<TGap, 52>& Gaps);
int GapsInPlace(int Row);
int GapsScore();

// --- Stack Test Area (test_area.cpp) ---
// Four cards on each of stacks 0..8, the rest on the stock; stack 8 is compressed into a
// fixed length.
void TestAreaDeal();
