// Winnable deals only: the option, its key in the settings file, and New Game dealing the
// first deal of its own numbers that the solver proves winnable, looked for beside the table.
#include "cards/rand.h"
#include "engine/card_points.h"
#include "engine/deal_commands.h"
#include "rules/game_table.h"
#include "solver/solver.h"
#include "stacks/stack.h"
#include "tests/ui/ui_fixture.h"
#include "tools/cli/position.h"
#include "ui/choose_dlg.h"
#include "ui/table_notice.h"
#include "ui/table_view.h"

#include <QAction>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QTest>

#include <functional>

namespace {

const QString Looking = QStringLiteral("Looking for a winnable deal...");
const QString GaveUp = QStringLiteral("No winnable deal was found in time; this is the last deal "
                                      "tried.");

class WinnableForm : public TFormTest {
protected:
    void StartIn(const QByteArray& Game, const QByteArray& More = {}) {
        WriteIni("[Options]\nVersion=2.2\nInitial=" + Game +
                 "\nAsk4Name=0\nUser0=Ann\nAutoMove=0\n" + More);
        Start();
        Form->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(Form.get()));
    }
    // On from the menu, with the window's budget in positions but without its limits in
    // time, so that which deals are proved does not depend on the machine.
    void TurnOn() {
        Item()->trigger();
        ASSERT_TRUE(Stats().WinnableOnly);
        Form->HuntBudget.Seconds = 600;
        Form->HuntBudget.SecondsEach = 300;
    }
    bool Settled() {
        return QTest::qWaitFor([this] { return !Form->LookingForDeal(); }, 120000);
    }
    QAction* Item() { return Form->Menu.WinnableMItm; }
    QString Notice() { return Form->TableNotice().Shown(); }
    QStringList Dump() { return Position(G()); }
    uint32_t DealNo() { return DealRand->SavedSeed; }
    // How many New Games from generator seed From deal No; -1 when none of the first Within.
    int NewGamesTo(uint32_t From, uint32_t No, int Within = 100000) {
        for (int I = 0; I < Within; ++I, From = DealNumberAfter(From, G().GetDeckCount()))
            if (From == No) return I + 1;
        return -1;
    }
};

TEST_F(WinnableForm, TheItemFollowsResumeGameOnStartAndStartsOff) {
    StartIn("Klondike");
    QMenu* Options = nullptr;
    for (QAction* A : Form->menuBar()->actions())
        if (A->text() == "&Options") Options = A->menu();
    ASSERT_NE(Options, nullptr);
    const QList<QAction*> Items = Options->actions();
    EXPECT_EQ(Items.value(Items.indexOf(Form->Menu.ResumeMItm) + 1), Item());
    EXPECT_EQ(Item()->text(), "&Winnable deals only");
    EXPECT_TRUE(Item()->isCheckable());
    EXPECT_FALSE(Item()->isChecked());
    EXPECT_FALSE(Stats().WinnableOnly);
    EXPECT_FALSE(Form->LookingForDeal());
}

TEST_F(WinnableForm, TheOptionSurvivesASaveAndALoad) {
    StartIn("Klondike");
    Item()->trigger();
    EXPECT_TRUE(Item()->isChecked());
    Restart();
    EXPECT_TRUE(ReadIni().contains("\nWinnableOnly=1\n")) << ReadIni().toStdString();
    EXPECT_TRUE(Stats().WinnableOnly);
    EXPECT_TRUE(Item()->isChecked());
    Item()->trigger();
    Restart();
    EXPECT_TRUE(ReadIni().contains("\nWinnableOnly=0\n"));
    EXPECT_FALSE(Stats().WinnableOnly);
    EXPECT_FALSE(Item()->isChecked());
    EXPECT_FALSE(Form->LookingForDeal());
}

// A file from before the option loads with it off, and a save that leaves it off writes the
// file an earlier edition would have written.
TEST_F(WinnableForm, AnOldFileLoadsWithItOffAndStaysAsItWas) {
    StartIn("Klondike");
    EXPECT_FALSE(Stats().WinnableOnly);
    Restart();
    const QByteArray Saved = ReadIni();
    EXPECT_FALSE(Saved.contains("WinnableOnly"));
    Restart();
    EXPECT_EQ(ReadIni(), Saved);
}

TEST_F(WinnableForm, AValueThatIsNoNumberIsOff) {
    StartIn("Klondike", "WinnableOnly=yes\n");
    EXPECT_FALSE(Stats().WinnableOnly);
    EXPECT_FALSE(Form->LookingForDeal());
}

TEST_F(WinnableForm, WithTheOptionOffNewGameDealsTheNextNumberAtOnce) {
    StartIn("Klondike");
    const uint32_t Next = DealRand->Seed;
    Form->Menu.NewMItm->trigger();
    EXPECT_EQ(DealNo(), Next);
    EXPECT_FALSE(Form->LookingForDeal());
    EXPECT_EQ(Notice(), QString());
}

// From generator seed 1, Klondike's first deals are not proved winnable in 2000 positions:
// the table stays as it is while the look goes on, and what is dealt at the end is the deal
// New Game gives that number, with the generator where New Game leaves it and one deal more
// played.
TEST_F(WinnableForm, NewGameDealsTheFirstOfItsNumbersTheSolverProvesWinnable) {
    StartIn("Klondike");
    TurnOn();
    G().SetPlayed(true);
    const int Played = Current().Played;
    const uint32_t Old = DealNo();
    const QStringList Before = Dump();
    DealRand->SetSeed(1);
    Form->Menu.NewMItm->trigger();
    EXPECT_TRUE(Form->LookingForDeal());
    EXPECT_EQ(Notice(), Looking);
    Form->Menu.NewMItm->trigger(); // waits for the same look
    EXPECT_TRUE(Form->LookingForDeal());
    EXPECT_EQ(DealNo(), Old);
    EXPECT_EQ(Dump(), Before);
    EXPECT_EQ(Form->windowTitle(), "Klondike - deal: " + QString::number(Old));

    ASSERT_TRUE(Settled());
    const uint32_t Found = DealNo();
    EXPECT_EQ(Notice(), QString());
    EXPECT_GT(NewGamesTo(1, Found), 1);
    EXPECT_EQ(TSolver(gnKlondike, Found).Solve({}).Verdict, TVerdict::Winnable);
    EXPECT_EQ(DealRand->Seed, DealNumberAfter(Found, 1));
    EXPECT_EQ(Current().Played, Played + 1);
    EXPECT_EQ(Form->windowTitle(), "Klondike - deal: " + QString::number(Found));

    const QStringList Dealt = Dump();
    Item()->trigger();
    DealRand->SetSeed(Found);
    Form->Menu.NewMItm->trigger();
    EXPECT_EQ(Dump(), Dealt);
}

// Auld Lang Syne is never won: once the budget is spent the last number tried is dealt, as
// New Game deals it, and the notice says that none was found, until the next command.
TEST_F(WinnableForm, WithNoneProvedTheLastDealTriedIsDealtAndTheNoticeSaysSo) {
    StartIn("Auld Lang Syne");
    Item()->trigger();
    Form->HuntBudget.Seconds = 0.3;
    const uint32_t From = DealRand->Seed;
    Form->Menu.NewMItm->trigger();
    ASSERT_TRUE(Settled());
    EXPECT_EQ(Notice(), GaveUp);
    EXPECT_GT(NewGamesTo(From, DealNo()), 1);
    EXPECT_EQ(DealRand->Seed, DealNumberAfter(DealNo(), 1));
    EXPECT_EQ(Current().Played, 1);
    Form->Menu.GameMenuItems[gnKlondike]->trigger(); // the notice is not about this game
    EXPECT_EQ(Notice(), QString());
}

struct TCommand {
    const char* Name;
    std::function<void(TPatForm&)> Run;
};

// Any command but New Game, and a click or a key that plays, ends the look at once: no deal
// comes afterwards, and the generator is as the look found it, so the next plain New Game
// deals the number it would have dealt before.
TEST_F(WinnableForm, AnyOtherCommandEndsTheLookAndNoDealComes) {
    const auto Trigger = [](QAction* TPatMenu::*Item) {
        return [Item](TPatForm& F) { (F.Menu.*Item)->trigger(); };
    };
    const TCommand Commands[] = {
        {"restart", Trigger(&TPatMenu::RestartMItm)},
        {"undo", Trigger(&TPatMenu::UndoMItm)},
        {"auto move", Trigger(&TPatMenu::AutoMoveMItm)},
        {"statistics", Trigger(&TPatMenu::ThisStatsMItm)},
        {"option off", Trigger(&TPatMenu::WinnableMItm)},
        {"hint", Trigger(&TPatMenu::HintMItm)},
        {"other game", [](TPatForm& F) { F.Menu.GameMenuItems[gnSeahavenWide]->trigger(); }},
        {"click",
         [](TPatForm& F) {
             TGame& G = F.GetGame();
             int S = 0;
             while (G.GetStack(S)->GetCount() == 0) ++S;
             QPoint P;
             ASSERT_TRUE(CardPoint(G, S, G.GetStack(S)->GetCount() - 1, P));
             QTest::mousePress(&F.Table(), Qt::LeftButton, {}, P);
             QTest::mouseRelease(&F.Table(), Qt::LeftButton, {}, P);
         }},
        {"key", [](TPatForm& F) { F.FormKeyDown(Qt::Key_Space); }},
    };
    for (const TCommand& C : Commands) {
        SCOPED_TRACE(C.Name);
        StartIn("FreeCell");
        TurnOn();
        const uint32_t Old = DealNo();
        const uint32_t From = DealRand->Seed;
        Form->Menu.NewMItm->trigger();
        ASSERT_TRUE(Form->LookingForDeal());
        C.Run(*Form);
        EXPECT_FALSE(Form->LookingForDeal());
        EXPECT_NE(Notice(), Looking); // a hint shows its own
        QTest::qWait(300);            // long enough for FreeCell's first deal to be proved
        EXPECT_EQ(DealNo(), Old);
        EXPECT_EQ(DealRand->Seed, From);
        Stats().WinnableOnly = false;
        Form->Menu.NewMItm->trigger();
        EXPECT_EQ(DealNo(), From);
        Form.reset();
    }
}

TEST_F(WinnableForm, ChooseDealAndRestartDealAtOnceWithTheOptionOn) {
    StartIn("Klondike");
    TurnOn();
    Runner.Scripts.push_back([](QDialog& D) {
        static_cast<TChooseDlg&>(D).ChoiceEdit->setText("123");
        static_cast<TChooseDlg&>(D).OkBttn->click();
    });
    Form->Menu.ChooseDealMItm->trigger();
    EXPECT_EQ(DealNo(), 123u);
    EXPECT_FALSE(Form->LookingForDeal());
    const QStringList Dealt = Dump();
    Form->Menu.RestartMItm->trigger();
    EXPECT_EQ(DealNo(), 123u);
    EXPECT_EQ(Dump(), Dealt);
    EXPECT_FALSE(Form->LookingForDeal());
}

// The first deal of a run is looked for too, from the number the run starts with; it counts
// once, however many deals were tried.
TEST_F(WinnableForm, TheFirstDealOfARunIsLookedForAndCountedOnce) {
    StartIn("FreeCell", "WinnableOnly=1\n");
    const uint32_t From = DealNo();
    ASSERT_TRUE(Settled());
    EXPECT_GE(NewGamesTo(From, DealNo()), 1);
    EXPECT_EQ(DealRand->Seed, DealNumberAfter(DealNo(), 1));
    EXPECT_EQ(Current().Played, 1);
    // The budget is in seconds here, so a very slow machine may give up.
    if (Notice().isEmpty())
        EXPECT_EQ(TSolver(gnFreeCell, DealNo()).Solve({}).Verdict, TVerdict::Winnable);
    else
        EXPECT_EQ(Notice(), GaveUp);
}

} // namespace
