/*
 * Drives card motions by hand, one timer step at a time, and checks where the flying card is,
 * which list holds it and when the queue lets go of it. Queue changes the committed lists at once,
 * while the drawn lists follow only as Tick lifts and lands each card. Both ends of a motion count
 * it as Busy until it lands, and the two lists of a stack agree again once its motions are done.
 * Place must run before Queue in the tests that depend on distance.
 */
#include "tests/core/area_fixture.h"

#include <memory>

namespace {

// Card motions on the test area. The pile (stack 9) is the source; stack 3, a forward fan,
// receives. The card is 51 x 68 as in the worked examples.
class Motion : public AreaTest {
protected:
    void SetUp() override {
        AreaTest::SetUp();
        G.CardWidth = 51;
        G.CardHeight = 68;
    }
    // The queue holds plain pointers into Steps, so it is emptied here, before the fixture's
    // members are destroyed.
    void TearDown() override { G.Motions.Clear(); }

    // Puts the pile's anchor at From and stack 3's next card place at To.
    void Place(QPoint From, QPoint To) {
        S(9).X = From.x();
        S(9).Y = From.y();
        // The fan is shifted left by the width of its present cards, so that the next index falls
        // on To; IndexPos below confirms it.
        S(3).X = To.x() - S(3).GetCount() * S(3).Spacing;
        S(3).Y = To.y();
        int X = 0, Y = 0;
        S(3).IndexPos(S(3).GetCount(), X, Y);
        ASSERT_EQ(QPoint(X, Y), To);
    }

    // Queues the committed top card of From for To, as an automatic rule does.
    TMve* Queue(TStack& From, TStack& To) {
        // Popping the committed list first means a second call takes the next card down, even
        // though the first is still drawn on its old stack.
        TCard* Card = From.PopCommitted();
        To.PushCommitted(Card);
        Steps.emplace_back(TMve::CreateTransfer(&To, Card, nullptr, &From));
        G.Motions.Add(Screen(), Steps.back().get());
        return Steps.back().get();
    }

    void Tick(int N = 1) {
        for (int K = 0; K < N; ++K) G.TimerStep(Screen());
    }

    std::vector<std::unique_ptr<TMve>> Steps; // the history would own them
};

// One tick lifts the card without moving it, six move it, and one lands it.
TEST_F(Motion, LongWayTakesSixStepsAndLandsOnTheEighthTick) {
    Place({10, 10}, {310, 150});
    TCard* Card = S(9).Top();
    TMve* M = Queue(S(9), S(3));
    EXPECT_TRUE(G.IsAnimating());
    EXPECT_TRUE(T.Host.TimerOn);
    EXPECT_EQ(S(9).Busy, 1);
    EXPECT_EQ(S(3).Busy, 1);
    Tick();
    MotionMve* Flying = G.Motions.Current();
    ASSERT_NE(Flying, nullptr);
    EXPECT_EQ(Flying->StepsLeft, 6);
    EXPECT_EQ(M->StepX, 50);
    EXPECT_EQ(M->StepY, 23);
    EXPECT_EQ(S(9).GetCount(), 15); // lifted off the pile
    EXPECT_EQ(QPoint(M->X, M->Y), QPoint(10, 10));
    Tick(6);
    // Whole-pixel steps fall short: 140 / 6 gives 23, and 10 + 6 * 23 = 148. The landing tick
    // supplies the last two pixels.
    EXPECT_EQ(QPoint(M->X, M->Y), QPoint(310, 148));
    EXPECT_EQ(S(3).GetCount(), 4);
    Tick();
    EXPECT_EQ(S(3).Top(), Card);
    EXPECT_EQ(QPoint(M->X, M->Y), QPoint(310, 150));
    EXPECT_EQ(G.Motions.Count, 0);
    EXPECT_EQ(S(9).Busy, 0);
    EXPECT_EQ(S(3).Busy, 0);
    EXPECT_FALSE(G.IsAnimating());
    EXPECT_FALSE(T.Host.TimerOn);
    EXPECT_EQ(S(3).Committed, S(3).Cards);
    EXPECT_EQ(S(9).Committed, S(9).Cards);
}

// The way is 40 pixels against a card of 51 x 68, so no steps lie between the starting tick and
// the landing tick.
TEST_F(Motion, WayShorterThanACardIsOneJump) {
    Place({10, 10}, {10, 50});
    Queue(S(9), S(3));
    Tick();
    EXPECT_EQ(G.Motions.Current()->StepsLeft, 0);
    Tick();
    EXPECT_EQ(G.Motions.Count, 0);
    EXPECT_EQ(S(3).GetCount(), 5);
}

TEST_F(Motion, EightyPixelsDownIsTwoStepsOfForty) {
    Place({10, 10}, {10, 90});
    TMve* M = Queue(S(9), S(3));
    Tick();
    EXPECT_EQ(G.Motions.Current()->StepsLeft, 2);
    EXPECT_EQ(M->StepX, 0);
    EXPECT_EQ(M->StepY, 40);
    Tick(2);
    EXPECT_EQ(QPoint(M->X, M->Y), QPoint(10, 90));
    // Reaching the target is not landing: the motion stays queued for one more tick.
    EXPECT_EQ(G.Motions.Count, 1);
    Tick();
    EXPECT_EQ(G.Motions.Count, 0);
}

// Each short motion takes two ticks, so three need six. The next one is current as soon as the
// first lands, but its card stays on the pile until its own starting tick.
TEST_F(Motion, QueuedMotionsPlayOneAfterAnother) {
    Place({10, 10}, {10, 50});
    Queue(S(9), S(3));
    Queue(S(9), S(3));
    Queue(S(9), S(3));
    EXPECT_EQ(S(9).Busy, 3);
    Tick(2); // the first starts and lands
    EXPECT_EQ(G.Motions.Count, 2);
    EXPECT_TRUE(G.Motions.Current()->Starting);
    EXPECT_EQ(S(9).GetCount(), 15);
    Tick();
    EXPECT_FALSE(G.Motions.Current()->Starting);
    Tick(3);
    EXPECT_EQ(G.Motions.Count, 0);
    EXPECT_EQ(S(3).GetCount(), 7);
    EXPECT_EQ(S(3).Committed, S(3).Cards);
}

// GetCount sees the drawn cards, so the four on the stack become seven only when the third motion
// lands, although the committed list has seven from the start.
int WonWithSevenOnStackThree() {
    return Game->GetStack(3)->GetCount() == 7 ? 1 : 0;
}
void SayWon(TCanvas&, int) {
    Game->GetHost().ShowMessage(Game->GameName, "You win.");
}

TEST_F(Motion, EndReachedByTheLastMotionIsReportedWhenItLands) {
    G.EndTest = WonWithSevenOnStackThree;
    G.EndAction = SayWon;
    Place({10, 10}, {10, 50});
    for (int K = 0; K < 3; ++K) Queue(S(9), S(3));
    // Five ticks land two cards and lift the third; the sixth lands it and ends the game.
    Tick(5);
    EXPECT_EQ(T.Host.Wins, 0);
    EXPECT_TRUE(T.Host.Events.isEmpty());
    Tick();
    EXPECT_EQ(T.Host.Wins, 1);
    EXPECT_EQ(T.Host.Events, QStringList{"message: Stack Test Area: You win."});
    EXPECT_TRUE(G.IsGameOver());
}

TEST_F(Motion, ClearStopsEverythingAndTheNextDealResetsTheStacks) {
    Place({10, 10}, {310, 150});
    Queue(S(9), S(3));
    Queue(S(9), S(3));
    // The first card is in the air here, lifted and two steps along, with the second still
    // waiting. Busy and the card counts are checked only after the new deal.
    Tick(3);
    G.Motions.Clear();
    EXPECT_EQ(G.Motions.Count, 0);
    EXPECT_EQ(G.Motions.Current(), nullptr);
    EXPECT_FALSE(G.IsAnimating());
    EXPECT_FALSE(T.Host.TimerOn);
    Deal(1);
    EXPECT_EQ(S(9).Busy, 0);
    EXPECT_EQ(S(3).Busy, 0);
    EXPECT_EQ(S(9).GetCount(), 16);
    Tick(); // nothing queued: nothing happens
    EXPECT_EQ(S(9).GetCount(), 16);
}

TEST_F(Motion, AFlipStepIsDrawnAndNotQueued) {
    TCard* Card = S(5).Top();
    Card->FaceDown = true;
    Steps.emplace_back(TMve::CreateCard(Card, mkFlip, nullptr));
    Steps.back()->Source = &S(5);
    // Copied after FaceDown is set but before Add, so a difference can only come from Add drawing
    // the card.
    const QImage Before = G.TableBitmap.copy();
    G.Motions.Add(Screen(), Steps.back().get());
    EXPECT_EQ(G.Motions.Count, 0);
    EXPECT_FALSE(G.IsAnimating());
    EXPECT_EQ(S(5).Busy, 0);
    EXPECT_NE(G.TableBitmap, Before); // the back now shows on the table picture
}

TEST_F(Motion, AddChainQueuesInChainOrderAndReversesTheChain) {
    Place({10, 10}, {10, 50});
    TCard* First = S(9).Cards[15];
    TCard* Second = S(9).Cards[14];
    // The committed lists are changed by hand because these steps are linked into a chain instead
    // of going through Queue.
    S(3).PushCommitted(S(9).PopCommitted());
    S(3).PushCommitted(S(9).PopCommitted());
    // The rule's chain: the first-performed step at the head.
    TMve* B = TMve::CreateTransfer(&S(3), Second, nullptr, &S(9));
    // B has to exist first, since A takes it as its Next.
    TMve* A = TMve::CreateTransfer(&S(3), First, B, &S(9));
    TMve* Head = G.Motions.AddChain(Screen(), A);
    EXPECT_EQ(Head, B);
    EXPECT_EQ(B->Next, A);
    EXPECT_EQ(A->Next, nullptr);
    EXPECT_EQ(G.Motions.Count, 2);
    Tick(4);
    EXPECT_EQ(S(3).Cards[4], First);
    EXPECT_EQ(S(3).Cards[5], Second);
    // These steps are not in Steps, so the test frees them, after both have landed. It must start
    // from the returned head: A now ends the chain, and B would leak.
    TMve::FreeChain(Head);
}

TEST_F(Motion, AFullQueueLandsItsOldestMotionToMakeRoom) {
    // 201 motions back and forth between the pile and stack 3; the card on top travels.
    Place({10, 10}, {10, 50});
    // An even number of trips brings the card back to the pile in the committed lists, so the next
    // motion starts from there. No tick has passed, so the drawn pile still has 16.
    for (int K = 0; K < Motion_Q::Capacity; ++K)
        Queue(K % 2 == 0 ? S(9) : S(3), K % 2 == 0 ? S(3) : S(9));
    EXPECT_EQ(G.Motions.Count, 200);
    EXPECT_EQ(S(9).GetCount(), 16);
    Queue(S(9), S(3)); // the 201st
    EXPECT_EQ(G.Motions.Count, 200);
    // The first motion has landed at once; every queued motion still counts on both ends.
    EXPECT_EQ(S(3).GetCount(), 5);
    // Every motion here touches both stacks: 201 were added and one has landed, which leaves 200
    // on each.
    EXPECT_EQ(S(9).Busy, 200);
    EXPECT_EQ(S(3).Busy, 200);
    EXPECT_TRUE(G.Motions.Current()->Starting);
    while (G.IsAnimating()) Tick();
    EXPECT_EQ(S(9).Busy, 0);
    EXPECT_EQ(S(3).Busy, 0);
    // An odd number of trips ends on stack 3, giving 4 + 1 there and 16 - 1 on the pile.
    EXPECT_EQ(S(3).GetCount(), 5);
    EXPECT_EQ(S(9).GetCount(), 15);
    EXPECT_EQ(S(3).Committed, S(3).Cards);
    EXPECT_EQ(S(9).Committed, S(9).Cards);
    EXPECT_FALSE(T.Host.TimerOn);
}

} // namespace
