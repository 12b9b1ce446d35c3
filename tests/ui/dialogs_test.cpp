// The dialogs of the main window: the deal chooser, the card design, the player's name, the
// About box, and the fixed texts of all of them.
#include "tests/ui/ui_fixture.h"

#include "ui/about_box.h"
#include "ui/all_scr_dlg.h"
#include "ui/card_back_dlg.h"
#include "ui/choose_dlg.h"
#include "ui/message_dlgs.h"
#include "ui/one_scr_dlg.h"
#include "ui/who_are_you_dlg.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>

TEST(ChooseDlg, OkReadsTheEditAndShowsAClampedNumber) {
    TChooseDlg D(nullptr);
    D.show();
    QTest::keyClicks(D.ChoiceEdit, "99999999999");
    EXPECT_EQ(D.ChoiceEdit->text(), "99999999999");
    D.OkBttn->click();
    EXPECT_EQ(D.result(), QDialog::Accepted);
    EXPECT_EQ(D.ChosenDeal, 2147483647);
    EXPECT_EQ(D.ChoiceEdit->text(), "2147483647");
}

TEST(ChooseDlg, KeepsItsTextAndTakesAtMost13Characters) {
    TChooseDlg D(nullptr);
    D.ChoiceEdit->setText("12345678901234567");
    EXPECT_EQ(D.ChoiceEdit->text().size(), 13);
    D.ChoiceEdit->setText("42");
    D.show();
    D.OkBttn->click();
    D.show();
    EXPECT_EQ(D.ChoiceEdit->text(), "42");
    D.CancelBttn->click();
    EXPECT_EQ(D.result(), QDialog::Rejected);
}

class DialogTest : public TFormTest {
protected:
    void SetUp() override {
        TFormTest::SetUp();
        WriteQuietIni("CardBack=60\n");
        Start();
    }
};

TEST_F(DialogTest, CardDesignFirstShowsDesign55AndOkAppliesIt) {
    ASSERT_EQ(G().GetCardBack(), 60);
    TCardBackDlg& D = *Form->CardBackDlg;
    EXPECT_EQ(D.Design(), 55);
    EXPECT_EQ(D.CardBar->minimum(), 55);
    EXPECT_EQ(D.CardBar->maximum(), 67);
    EXPECT_EQ(D.Picture(), BackPreview(55, 100, 142));
    D.CardBar->setValue(57);
    EXPECT_EQ(D.Picture(), BackPreview(57, 100, 142));
    EXPECT_NE(D.Picture(), BackPreview(55, 100, 142));
    D.show();
    D.OKBtn->click();
    EXPECT_EQ(G().GetCardBack(), 57);
    QImage Expected;
    G().GetRenderer().PaintBack(Expected, 57);
    EXPECT_EQ(G().GetRenderer().GetBack(), Expected);
    // The position stays with the dialog.
    D.show();
    EXPECT_EQ(D.Design(), 57);
}

TEST_F(DialogTest, CardDesignClosedWithoutOkChangesNothing) {
    TCardBackDlg& D = *Form->CardBackDlg;
    D.show();
    D.CardBar->setValue(66);
    D.reject();
    EXPECT_EQ(G().GetCardBack(), 60);
}

TEST_F(DialogTest, PlayerDialogStartsWithTheCurrentPlayerAndTheList) {
    TWhoAreYouDlg& D = *Form->WhoAreYouDlg;
    EXPECT_EQ(D.NameCombo->currentText(), "Ann");
    EXPECT_EQ(D.NameCombo->count(), 1);
    EXPECT_FALSE(D.AskChkBox->isChecked());
    D.AskChkBox->click();
    EXPECT_TRUE(G().AskName);
}

TEST_F(DialogTest, PlayerDialogMovesTheDealToTheChosenPlayer) {
    TWhoAreYouDlg& D = *Form->WhoAreYouDlg;
    const int GameNo = G().GetGameIndex();
    ASSERT_EQ(Record(0, GameNo).Played, 1);
    // An existing name in another letter case is a new player.
    ASSERT_TRUE(D.ChooseName("ann"));
    EXPECT_EQ(G().PlayerIndex, 1);
    EXPECT_EQ(Stats().Names[1], "ann");
    EXPECT_EQ(Record(0, GameNo).Played, 0);
    EXPECT_EQ(Record(1, GameNo).Played, 1);
    EXPECT_EQ(D.NameCombo->count(), 2);
    // The exact name finds its player again.
    ASSERT_TRUE(D.ChooseName("Ann"));
    EXPECT_EQ(G().PlayerIndex, 0);
    EXPECT_EQ(Record(0, GameNo).Played, 1);
    EXPECT_EQ(Record(1, GameNo).Played, 0);
    EXPECT_EQ(D.NameCombo->count(), 2);
}

TEST_F(DialogTest, PlayerDialogTakesNamesOfUpTo32Characters) {
    TWhoAreYouDlg& D = *Form->WhoAreYouDlg;
    D.show();
    D.NameCombo->setEditText(QString(3'000'000, 'x')); // pasted, say
    EXPECT_EQ(D.NameCombo->currentText(), QString(MaxTypedNameLength, 'x'));
    D.Button1->click();
    EXPECT_EQ(Stats().Names[1], QString(32, 'x'));
}

TEST_F(DialogTest, PlayerDialogRefusesNamesTheFileCannotHold) {
    TWhoAreYouDlg& D = *Form->WhoAreYouDlg;
    D.show();
    D.NameCombo->setEditText("   ");
    EXPECT_FALSE(D.Button1->isEnabled());
    EXPECT_FALSE(D.ChooseName("  \t "));
    EXPECT_EQ(G().PlayerIndex, 0);
    EXPECT_EQ(Current().Played, 1);
    // A name with characters the file cannot hold is stored as the file can hold it.
    D.NameCombo->setEditText("[Bob]=1");
    EXPECT_TRUE(D.Button1->isEnabled());
    D.Button1->click();
    EXPECT_EQ(D.result(), QDialog::Accepted);
    EXPECT_EQ(Stats().Names[1], "(Bob)-1");
    EXPECT_EQ(G().PlayerIndex, 1);
    EXPECT_EQ(D.NameCombo->currentText(), "(Bob)-1");
}

TEST_F(DialogTest, PlayerDialogWithEverySlotTakenKeepsThePlayer) {
    for (int P = 1; P < MaxPlayers; ++P) Stats().Names[size_t(P)] = QString("P%1").arg(P);
    TWhoAreYouDlg& D = *Form->WhoAreYouDlg;
    ASSERT_TRUE(D.ChooseName("P7"));
    EXPECT_EQ(G().PlayerIndex, 7);
    ASSERT_TRUE(D.ChooseName("Newcomer"));
    EXPECT_EQ(G().PlayerIndex, 7);
    EXPECT_EQ(Record(7, G().GetGameIndex()).Played, 1);
    EXPECT_EQ(Record(0, G().GetGameIndex()).Played, 0);
}

TEST_F(DialogTest, AboutBoxAlternatesTheJokers) {
    TAboutBox& D = *Form->AboutBox;
    D.show();
    EXPECT_TRUE(D.RJokeImg->isVisible());
    EXPECT_FALSE(D.BJokeImg->isVisible());
    D.OKButton->click();
    D.show();
    EXPECT_FALSE(D.RJokeImg->isVisible());
    EXPECT_TRUE(D.BJokeImg->isVisible());
    D.OKButton->click();
    D.show();
    EXPECT_TRUE(D.RJokeImg->isVisible());
    D.reject();
}

namespace {

QStringList LabelTexts(const QWidget& W) {
    QStringList Texts;
    for (const QLabel* L : W.findChildren<QLabel*>())
        if (!L->text().isEmpty()) Texts << L->text();
    return Texts;
}

} // namespace

TEST_F(DialogTest, DialogsHaveTheirCaptionsSizesAndTexts) {
    struct TExpected {
        QDialog* Dialog;
        const char* Caption;
        QSize Size;
        QStringList Texts;
    };
    const TExpected Dialogs[] = {
        {Form->ChooseDlg,
         "Choose Deal Number",
         {346, 146},
         {"Choose the deal number you wish to play:"}},
        {Form->CardBackDlg, "Card Design", {252, 283}, {"Select the card design you prefer:"}},
        {Form->WhoAreYouDlg,
         "Who are you?",
         {336, 238},
         {"This game needs an identifier to keep track of you.",
          "An obvious choice would be your first name.",
          "Enter one below, or select from the list."}},
        {Form->WelcomeDlg,
         "Welcome to Quellmoor v2.2",
         {358, 145},
         {"Welcome to Quellmoor v2.2, a collection of 45 solitaire card",
          "games. This version of Quellmoor is adware, it is supported",
          "by the ads that are displayed while you play.  I hope you enjoy it!"}},
        {Form->LoseDlg, "You Lose", {161, 109}, {"You lose."}},
        {Form->AboutBox,
         "About Ruvavevo",
         {466, 335},
         {"Quellmoor - v2.2", "Playing other card games is futile;", "they will be assimilated."}},
        {Form->AllScrDlg, "Statistics for All Games", {461, 409}, {}},
    };
    for (const TExpected& E : Dialogs) {
        EXPECT_EQ(E.Dialog->windowTitle(), E.Caption);
        EXPECT_EQ(E.Dialog->size(), E.Size) << E.Caption;
        EXPECT_EQ(E.Dialog->minimumSize(), E.Dialog->maximumSize()) << E.Caption;
        EXPECT_EQ(LabelTexts(*E.Dialog), E.Texts) << E.Caption;
    }
    EXPECT_EQ(Form->OneScrDlg->size(), QSize(399, 308));
    EXPECT_EQ(Form->LoseDlg->OKBtn->text(), "Darn");
    EXPECT_EQ(Form->WhoAreYouDlg->AskChkBox->text(), "Ask at startup.");
    EXPECT_EQ(Form->AllScrDlg->ClearBtn->text(), "Clear Statistics");
    EXPECT_EQ(Form->AllScrDlg->ClearBtn->width(), 106);
}

// Every text of every dialog is drawn whole, in its own font, inside its place.
TEST_F(DialogTest, EveryTextFitsItsPlace) {
    const QList<QDialog*> Dialogs = {Form->ChooseDlg,  Form->CardBackDlg, Form->WhoAreYouDlg,
                                     Form->WelcomeDlg, Form->LoseDlg,     Form->AboutBox,
                                     Form->OneScrDlg,  Form->AllScrDlg};
    for (QDialog* D : Dialogs) {
        for (const QWidget* W : D->findChildren<QWidget*>()) {
            QString Text;
            int Needed = 0;
            if (const auto* L = qobject_cast<const QLabel*>(W)) {
                Text = L->text();
                Needed = W->fontMetrics().horizontalAdvance(Text);
            } else if (const auto* C = qobject_cast<const QCheckBox*>(W)) {
                Text = C->text();
                Needed = C->sizeHint().width();
            } else if (const auto* B = qobject_cast<const QPushButton*>(W)) {
                Text = B->text();
                Needed = W->fontMetrics().horizontalAdvance(Text) + 8;
            }
            if (Text.isEmpty()) continue;
            EXPECT_LE(Needed, W->width())
                << D->windowTitle().toStdString() << ": " << Text.toStdString();
            EXPECT_LE(W->geometry().right(), W->parentWidget()->width()) << Text.toStdString();
        }
    }
}
