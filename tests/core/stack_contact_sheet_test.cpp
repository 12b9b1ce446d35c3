// A picture of one stack of every kind with five cards each (the second one face down),
// written beside the build for a person to look at: stack_contact_sheet.png.
#include "tests/core/stack_fixture.h"

#include <QString>

namespace {

struct Placed {
    char Letter; // 'P' for the pile
    int X, Y;
};

const Placed Sheet[] = {
    {'J', 20, 40},   {'K', 250, 40},  {'L', 390, 40},  {'M', 470, 40},  {'3', 20, 190},
    {'W', 170, 150}, {'Z', 320, 150}, {'P', 550, 190}, {'X', 380, 350}, {'Y', 520, 350},
};

TEST(StackContactSheet, OneStackOfEveryKind) {
    StackTable T(640, 480);
    for (const Placed& P : Sheet) {
        TStack* S = P.Letter == 'P' ? new TPile(T.Game(), P.X, P.Y)
                                    : KindOf(P.Letter).Make(T.Game(), P.X, P.Y);
        S->SetSpacing(12);
        if (P.Letter == 'W') S->ShowFlags = sfCountLabel;
        T.Add(S);
        if (S->HasCountLabel()) S->UpdateLabelRect();
        for (int I = 0; I < 5; ++I) S->Push(T.NewCard(I == 1));
    }
    T.Game().ClearTable(T.Table());
    for (TStack* S : T.Game().DrawOrder) S->Draw(T.Table(), true);
    TCanvas& C = T.Table();
    C.FontColour = White;
    C.Font.setPixelSize(10);
    for (int I = 0; I < T.Game().StackCount; ++I) {
        TStack* S = T.Game().GetStack(I);
        const char Letter = Sheet[I].Letter;
        const QString Name = Letter == 'P' ? "TPile" : KindOf(Letter).Name;
        C.TextOut(S->Bounds.Left, S->Bounds.Bottom + 2, QString(Letter) + " " + Name);
        EXPECT_FALSE(AllPixels(T.TableImage(), S->Bounds, TableGreen)) << Name.toStdString();
    }
    const QString Out = QString(QUELLMOOR_BIN_DIR) + "/stack_contact_sheet.png";
    EXPECT_TRUE(T.TableImage().save(Out)) << Out.toStdString();
}

} // namespace
