/*
 * Runs the fixture's Play on deals 3 and 99 of each listed game, then asks for a MostMoves of at
 * least 3, so that a run that hardly moved does not pass.
 */
#include "tests/core/monkey_fixture.h"

namespace {

TEST_P(MonkeyTest, RandomPlayKeepsEveryCardAndUndoesToTheDeal) {
    for (uint32_t D : {3u, 99u}) {
        Play(GetParam(), D, 150);
        // A fatal assertion inside Play returns from Play alone, so the test has to stop itself.
        if (HasFatalFailure()) return;
    }
    EXPECT_GE(MostMoves, 3) << "the monkey hardly moved anything in game " << GetParam();
    RecordProperty("actions", Actions);
    RecordProperty("in_flight", InFlight);
}

INSTANTIATE_TEST_SUITE_P(SimpleGames, MonkeyTest,
                         ::testing::Values(gnAuldLangSyne, gnTamOShanter, gnBakersDozen,
                                           gnBeleagueredCastle, gnBouquet, gnFortyThieves,
                                           gnKlondike, gnRedBlack, gnShamrocks, gnGolf,
                                           gnStackTestArea));

} // namespace
