// Resume Game on Start: the option, and a deal quit halfway taken up again as it was.
#include "rules/game_table.h"
#include "tests/ui/ui_fixture.h"

#include "cards/rand.h"
#include "engine/card_points.h"
#include "stacks/stack.h"
#include "store/resume_file.h"
#include "tests/support/test_data.h"
#include "tools/cli/position.h"
#include "ui/table_view.h"

#include <QMenu>
#include <QMenuBar>
#include <QTest>

namespace {

// Drives the real form through quitting and starting again, and checks that a saved deal comes
// back with its cards, its undo history, its seed and its play count. The fixture writes the ini
// before the start, plays a scripted deal with mouse events, and turns the table into text with
// Dump and Walk so that states before and after a restart can be compared. Dealt lives in the
// fixture, so the opening position outlasts the restart. The remaining tests cover the menu
// option, cards still in flight, an unplayed deal and damaged records.
class ResumeTest : public TFormTest {
protected:
    void StartKlondike(const QByteArray& More) {
        WriteQuietIni(More, true);
        Start();
        Form->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(Form.get()));
    }
    // Steps the animation by calling the timer handler directly, so landing needs no real waiting
    // and the loop ends once nothing is in flight.
    void Land() {
        while (G().IsAnimating()) Form->TimerTimer();
    }
    // The first Lines commands of the driver's won Klondike deal, played with the mouse; the
    // cards that fly land after each, unless Fly stops at the first command that leaves cards
    // in flight. Answers how many commands were played.
    int PlayTranscript(int Lines, bool Fly = false) {
        int Played = 0;
        // The ASSERT macros return without a value and so need a void function; the count comes
        // back through the reference, and is right even when an assertion ends the playing early.
        PlayCommands(Lines, Fly, Played);
        return Played;
    }
    void PlayCommands(int Lines, bool Fly, int& Done) {
        // The seed has to be set before the New command, so that deal 140, the one the script was
        // recorded for, is on the table.
        DealRand->SetSeed(140);
        Form->Menu.NewMItm->trigger();
        Dealt = Dump();
        QFile Script(TestDataPath("transcripts/klondike_win.script"));
        ASSERT_TRUE(Script.open(QIODevice::ReadOnly));
        for (const QByteArray& Raw : Script.readAll().split('\n')) {
            const QStringList W = QString::fromUtf8(Raw).simplified().split(' ');
            // Splitting a blank line still yields one empty word, so W[0] can be read before the
            // line is skipped; skipped lines don't count towards Lines.
            if (W[0] != "click" && W[0] != "drag") continue;
            if (Done == Lines) break;
            ++Done;
            const int S = W[1].toInt();
            QPoint P = EmptyStackPoint(G(), S);
            // A drag names its card, while a click takes the top one. On an empty stack a click
            // gets 0 - 1 = -1, and P stays at the empty stack's point.
            const int I = W[0] == "drag" ? W[2].toInt() : G().GetStack(S)->GetCount() - 1;
            if (I >= 0) {
                ASSERT_TRUE(CardPoint(G(), S, I, P));
            }
            QTest::mousePress(&Form->Table(), Qt::LeftButton, {}, P);
            if (W[0] == "drag") {
                ASSERT_NE(G().InHand, nullptr);
                ASSERT_TRUE(DropPoint(G(), W[3].toInt(), P));
                QTest::mouseMove(&Form->Table(), P);
            }
            QTest::mouseRelease(&Form->Table(), Qt::LeftButton, {}, P);
            // Leaves before Land, with the command that launched the cards already counted in
            // Done, so a replay of that many commands includes it.
            if (Fly && G().IsAnimating()) return;
            Land();
        }
    }
    QStringList Dump() { return Position(G()); }
    QStringList Dealt;
    // Every position undo walks back to from here, then redo forward again.
    std::vector<QStringList> Walk() {
        // The list starts with the present position, then holds one entry for each undo and each
        // redo. With 3 moves done and 2 undone that makes 1 + 3 + 5 = 9 entries.
        std::vector<QStringList> Seen{Dump()};
        int Back = 0;
        for (; G().History.Done; ++Back) {
            G().Undo();
            Seen.push_back(Dump());
        }
        for (; G().History.Undone; --Back) {
            G().Redo();
            Seen.push_back(Dump());
        }
        // Redo runs past the starting point by as many moves as were undone before the walk. In
        // the same example Back goes 3, then 3 - 5 = -2, and two undos bring it to 0.
        for (; Back < 0; ++Back) G().Undo(); // back to where the walk began
        return Seen;
    }
};

TEST_F(ResumeTest, TheOptionIsOffForAnOldFileAndKeptByASave) {
    StartKlondike({});
    EXPECT_EQ(Form->Menu.ResumeMItm->text(), "&Resume Game on Start");
    EXPECT_TRUE(Form->Menu.ResumeMItm->shortcut().isEmpty());
    QMenu* Options = nullptr;
    for (QAction* A : Form->menuBar()->actions())
        if (A->text() == "&Options") Options = A->menu();
    ASSERT_NE(Options, nullptr);
    const QList<QAction*> Items = Options->actions();
    // Without this check a missing item would give -1, and -1 + 1 would quietly compare the first
    // entry of the menu.
    ASSERT_GE(Items.indexOf(Form->Menu.KeepShapeMItm), 0);
    EXPECT_EQ(Items.value(Items.indexOf(Form->Menu.KeepShapeMItm) + 1), Form->Menu.ResumeMItm);
    EXPECT_FALSE(Stats().ResumeOnStart);
    EXPECT_FALSE(Form->Menu.ResumeMItm->isChecked());
    Form->Menu.ResumeMItm->trigger();
    EXPECT_TRUE(Form->Menu.ResumeMItm->isChecked());
    Restart();
    EXPECT_TRUE(ReadIni().contains("ResumeGame=1\n"));
    EXPECT_TRUE(Stats().ResumeOnStart);
    EXPECT_TRUE(Form->Menu.ResumeMItm->isChecked());
    Form->Menu.ResumeMItm->trigger();
    Restart();
    EXPECT_TRUE(ReadIni().contains("ResumeGame=0\n"));
    EXPECT_FALSE(Stats().ResumeOnStart);
}

// Played, undone twice, quit: the next start shows the same table with the same history.
TEST_F(ResumeTest, ADealQuitHalfwayIsTakenUpAsItWas) {
    StartKlondike("ResumeGame=1\n");
    PlayTranscript(40);
    G().Undo();
    G().Undo();
    const QStringList Left = Dump();
    const std::vector<QStringList> History = Walk();
    // Makes sure the walk covers a real history, since two nearly empty ones would compare equal
    // too.
    ASSERT_GT(History.size(), 20u);
    // Read before the restart, because taking a deal up again must not count as another one
    // played.
    const int Played = Current().Played;
    const QString Caption = Form->windowTitle();
    Restart();
    EXPECT_EQ(G().GetGameIndex(), gnKlondike);
    EXPECT_EQ(DealRand->SavedSeed, 140u);
    EXPECT_EQ(Form->windowTitle(), Caption);
    EXPECT_EQ(Dump(), Left);
    EXPECT_EQ(Current().Played, Played);
    EXPECT_TRUE(G().IsPlayed());
    EXPECT_EQ(Walk(), History);
    // The table shows what it holds.
    const QImage Shown = G().TableBitmap.copy();
    G().FullRedraw();
    EXPECT_EQ(G().TableBitmap, Shown);
    // Restart deals it from its start.
    Form->Menu.RestartMItm->trigger();
    EXPECT_EQ(Dump(), Dealt);
}

// Cards in flight at quitting are taken up where they were going.
TEST_F(ResumeTest, CardsInFlightAreTakenUpLanded) {
    StartKlondike("ResumeGame=1\n");
    const int Commands = PlayTranscript(100, true);
    // If no command had left cards in flight, the restart below would test nothing new.
    ASSERT_TRUE(G().IsAnimating());
    Restart();
    EXPECT_FALSE(G().IsAnimating());
    const QStringList Resumed = Dump();
    const std::vector<QStringList> History = Walk();
    Form->Menu.NewMItm->trigger();
    // Plays the same number of commands again with every flight landed, which gives the position
    // and history the resumed deal has to match.
    PlayTranscript(Commands);
    EXPECT_EQ(Dump(), Resumed);
    EXPECT_EQ(Walk(), History);
}

TEST_F(ResumeTest, AnUntouchedDealIsCountedOnce) {
    StartKlondike("ResumeGame=1\n");
    const QStringList Opening = Dump();
    Restart();
    EXPECT_EQ(Dump(), Opening);
    EXPECT_EQ(Current().Played, 1);
    EXPECT_FALSE(G().IsPlayed());
}

TEST_F(ResumeTest, WithTheOptionOffNothingIsKept) {
    StartKlondike("ResumeGame=1\n");
    PlayTranscript(5);
    // The ini switched the option on, so this trigger switches it off before the form closes.
    Form->Menu.ResumeMItm->trigger();
    Form->close();
    EXPECT_FALSE(QFile::exists(ResumePath(ConfigFolder())));
}

// Whatever the file holds, the start deals a new deal as it does without one.
TEST_F(ResumeTest, ADamagedRecordStartsANewDeal) {
    StartKlondike("ResumeGame=1\n");
    PlayTranscript(12);
    Form->close();
    const QByteArray Good = ReadResume(ConfigFolder());
    ASSERT_FALSE(Good.isEmpty());
    QByteArray NotOnTop = Good;
    const qsizetype Step = NotOnTop.lastIndexOf("\ndone 0 ");
    ASSERT_GT(Step, 0);
    // The inserted text begins with a line break and lands in front of an existing one, so it
    // becomes a line of its own before the last matching step.
    NotOnTop.insert(Step, "\ndone 0 2 3 1 51");
    // Each edit works on its own copy, as replace changes the array in place. An edit that found
    // nothing to replace would leave a good record, and the seed check below would then fail on
    // deal 140.
    const QByteArray Cases[] = {
        "",
        "garbage\n",
        Good.left(Good.size() / 2),
        QByteArray(Good).replace("game 25", "game 99"),
        QByteArray(Good).replace("deal 140", "deal -3"),
        QByteArray(Good).replace("done 0 ", "done 4 "),
        NotOnTop,
        QByteArray(Good).replace("done", "dome"),
        Good + "done 0 1 2 7 0 1 2 3 4 5 6\n",
    };
    for (const QByteArray& Text : Cases) {
        // The old form goes before the record is written, so nothing it does while closing can
        // replace the text under test.
        Form.reset();
        QString Error;
        ASSERT_TRUE(WriteResume(ConfigFolder(), Text, Error));
        Start();
        EXPECT_EQ(G().GetGameIndex(), gnKlondike) << Text.toStdString();
        EXPECT_EQ(G().History.Done, nullptr) << Text.toStdString();
        EXPECT_FALSE(G().IsPlayed());
        EXPECT_NE(DealRand->SavedSeed, 140u);
        EXPECT_EQ(Form->windowTitle(), "Klondike - deal: " + QString::number(DealRand->SavedSeed));
        // A fresh Klondike deal puts 1 + 2 + ... + 7 = 28 cards on the tableau, which leaves 52 -
        // 28 = 24 in the stock.
        EXPECT_EQ(G().GetStack(G().StockIdx)->GetCount(), 24);
        Form->Menu.NewMItm->trigger(); // plays on
    }
}

} // namespace
