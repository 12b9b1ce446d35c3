#include "ui/who_are_you_dlg.h"

#include "engine/game.h"
#include "store/all_stats.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

TWhoAreYouDlg::TWhoAreYouDlg(QWidget* Parent, TGame& G, All_Stats& Stats)
    : TFixedDialog(Parent, QStringLiteral("Who are you?"), 336, 238, DialogFont(11, true)), G(G),
      Stats(Stats) {
    AddBevel(QRect(8, 8, 320, 178));
    Label1 = AddLabel(QStringLiteral("This game needs an identifier to keep track of you."),
                      QRect(18, 18, 304, 20));
    Label2 = AddLabel(QStringLiteral("An obvious choice would be your first name."),
                      QRect(18, 40, 304, 20));
    Label3 = AddLabel(QStringLiteral("Enter one below, or select from the list."),
                      QRect(18, 62, 304, 20));
    NameCombo = new QComboBox(this);
    NameCombo->setGeometry(18, 96, 300, 26);
    NameCombo->setEditable(true);
    NameCombo->setInsertPolicy(QComboBox::NoInsert);
    NameCombo->lineEdit()->setMaxLength(MaxTypedNameLength);
    AskChkBox = new QCheckBox(QStringLiteral("Ask at startup."), this);
    AskChkBox->setGeometry(18, 140, 200, 22);
    Button1 = AddButton(QStringLiteral("OK"), QRect(130, 198, 77, 28));
    Button1->setDefault(true);
    FormCreate();
    connect(AskChkBox, &QCheckBox::clicked, this, &TWhoAreYouDlg::AskChkBoxClick);
    connect(NameCombo, &QComboBox::editTextChanged, this, &TWhoAreYouDlg::NameEdited);
    connect(Button1, &QPushButton::clicked, this, &TWhoAreYouDlg::Button1Click);
}

void TWhoAreYouDlg::FormCreate() {
    NameCombo->clear();
    for (const QString& Name : Stats.Names)
        if (!Name.isEmpty()) NameCombo->addItem(Name);
    const int Slot = G.PlayerIndex;
    const bool Known = Slot >= 0 && Slot < MaxPlayers && !Stats.Names[size_t(Slot)].isEmpty();
    NameCombo->setEditText(Known ? Stats.Names[size_t(Slot)] : QStringLiteral("Default"));
    AskChkBox->setChecked(G.AskName);
}

void TWhoAreYouDlg::AskChkBoxClick() {
    G.AskName = AskChkBox->isChecked();
}

// A name the file cannot hold cannot be chosen.
void TWhoAreYouDlg::NameEdited(const QString& Text) {
    Button1->setEnabled(!NormalisePlayerName(Text).isEmpty());
}

bool TWhoAreYouDlg::ChooseName(const QString& Text) {
    const QString Name = NormalisePlayerName(Text);
    if (Name.isEmpty()) return false;
    const int GameNo = G.GetGameIndex();
    Stats.AddPlayed(G.PlayerIndex, GameNo, -1);
    const int Slot = Stats.ChoosePlayer(Name);
    if (Slot >= 0) {
        G.PlayerIndex = Slot;
        if (NameCombo->findText(Name, Qt::MatchExactly | Qt::MatchCaseSensitive) < 0)
            NameCombo->addItem(Name);
    }
    Stats.AddPlayed(G.PlayerIndex, GameNo, 1);
    NameCombo->setEditText(Name);
    return true;
}

void TWhoAreYouDlg::Button1Click() {
    if (ChooseName(NameCombo->currentText())) accept();
}
