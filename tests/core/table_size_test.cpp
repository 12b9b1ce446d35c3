// Sizes beyond the largest table, from a damaged settings file or a driver script, are taken
// as the largest table before anything is laid out; smaller sizes are as they were.
#include "stacks/design_grid.h"
#include "stacks/stack.h"
#include "tools/cli/cli_window.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

struct TLaidOut {
    int Width, Height, CardWidth, CardHeight;
    std::vector<std::pair<int, int>> Places;
    bool operator==(const TLaidOut&) const = default;
};

TLaidOut LaidOut(const TGame& G) {
    TLaidOut L{G.TableWidth, G.TableHeight, G.CardWidth, G.CardHeight, {}};
    for (int I = 0; I < G.StackCount; ++I)
        L.Places.emplace_back(G.GetStack(I)->X, G.GetStack(I)->Y);
    return L;
}

// Klondike deal 1 in a driver window resized to W x H.
TLaidOut DriverTable(int W, int H) {
    TCliWindow Window;
    Window.OpenDeal(25, 1);
    Window.Resize(W, H);
    return LaidOut(Window.GetGame());
}

TEST(TableSize, TheDriversLargeSizesAreTheLargestTable) {
    const TLaidOut Largest = DriverTable(MaxTableExtent, MaxTableExtent);
    EXPECT_EQ(Largest.Width, MaxTableExtent);
    // On a 640-wide table a place is where the design grid puts it.
    EXPECT_EQ(Largest.Places[9].first,
              DriverTable(640, 480).Places[9].first * MaxTableExtent / 640);
    EXPECT_EQ(DriverTable(2147483647, 2147483647), Largest);
    const TLaidOut Wide = DriverTable(2147483647, -5);
    EXPECT_EQ(Wide.Width, MaxTableExtent);
    EXPECT_EQ(Wide.Height, TCliWindow::MinHeight);
}

TEST(TableSize, AGameGivenAnOversizedTableLaysItOutAtTheLargest) {
    TCliWindow Window;
    TGame& G = Window.GetGame();
    G.SelectGame(0);
    G.TableWidth = 2147483647; // as a settings file could put it there
    G.TableHeight = 2147483647;
    ASSERT_TRUE(G.SelectGame(25));
    EXPECT_EQ(G.TableWidth, MaxTableExtent);
    EXPECT_EQ(G.TableHeight, MaxTableExtent);
    EXPECT_EQ(G.TableBitmap.size(),
              QSize(MaxTableExtent, MaxTableExtent - TGame::CaptionAllowance));
    EXPECT_EQ(LaidOut(G), DriverTable(MaxTableExtent, MaxTableExtent));
}

} // namespace
