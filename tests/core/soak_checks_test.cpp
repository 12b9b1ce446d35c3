// The soak's checks find what they are there for, and pass a table that holds.
#include "stacks/stack.h"
#include "tools/cli/cli_window.h"
#include "tools/cli/script.h"
#include "tools/soak/soak_checks.h"

#include <gtest/gtest.h>

#include <QString>

#include <QTextStream>

#include <utility>

namespace {

class SoakChecks : public testing::Test {
protected:
    void SetUp() override {
        W.GetHost().Out = [](const QString&) {};
        W.OpenDeal(25, 1); // Klondike
        W.RunTimerDown();
        Dealt = CardsOut(G());
        Opening = TableText(G());
    }
    TGame& G() { return W.GetGame(); }
    void Play(QString Script) {
        QTextStream In(&Script);
        TScript Player(W);
        ASSERT_TRUE(Player.Run(In)) << Player.Error.toStdString();
    }

    TCliWindow W;
    int Dealt = 0;
    QString Opening;
};

TEST_F(SoakChecks, ATableThatHoldsPassesEveryCheck) {
    EXPECT_EQ(Dealt, 52);
    Play("click 0\nclick 0\ndclick 1\nclick 0\nundo\nredo\n");
    EXPECT_EQ(CommittedBreak(G(), Dealt), "");
    EXPECT_EQ(SettledBreak(G(), Dealt), "");
    EXPECT_EQ(ScoreBreak(G()), "");
    EXPECT_EQ(UndoBreak(G(), Opening), "");
    EXPECT_EQ(ReplayBreak(25, 1, "click 0\nautowait off\nclick 0\ntick 2\ndump\n"), "");
}

TEST_F(SoakChecks, ACardElsewhereThanItRecordsIsFound) {
    TCard* C = G().GetStack(6)->Committed.back();
    std::swap(C->AltStackIndex, G().GetStack(7)->Committed.back()->AltStackIndex);
    const int Top = G().GetStack(6)->GetCommittedCount() - 1;
    EXPECT_EQ(CommittedBreak(G(), Dealt),
              QString("stack 6 card %1 lies elsewhere than it records").arg(Top));
    std::swap(C->AltStackIndex, G().GetStack(7)->Committed.back()->AltStackIndex);
    EXPECT_EQ(CommittedBreak(G(), Dealt + 1), "52 cards on the table, not 53");
}

TEST_F(SoakChecks, DrawnCardsThatAreNotTheCommittedOnesAreFound) {
    std::vector<TCard*>& Drawn = G().GetStack(6)->Cards;
    std::swap(Drawn.front(), Drawn.back());
    EXPECT_EQ(CommittedBreak(G(), Dealt), "");
    EXPECT_EQ(SettledBreak(G(), Dealt), "stack 6 draws other cards than it holds");
    std::swap(Drawn.front(), Drawn.back());
    G().GetStack(3)->Cards.back()->StackPos = 0;
    EXPECT_EQ(SettledBreak(G(), Dealt),
              QString("stack 3 card %1 is drawn elsewhere than it records")
                  .arg(G().GetStack(3)->GetCount() - 1));
}

TEST_F(SoakChecks, AScoreOutOfItsRangeIsFound) {
    G().Score = -1;
    EXPECT_EQ(ScoreBreak(G()), "the score -1 is not 0..52");
    G().Score = 53;
    EXPECT_FALSE(ScoreBreak(G()).isEmpty());
    G().Score = 52;
    EXPECT_EQ(ScoreBreak(G()), "");
}

TEST_F(SoakChecks, AnUndoThatMissesTheOpeningIsFound) {
    Play("click 0\nclick 0\n");
    EXPECT_EQ(UndoBreak(G(), Opening + "x"), "undoing everything missed the opening");
}

} // namespace
