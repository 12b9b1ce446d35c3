#include "tools/cli/script.h"

#include "engine/card_points.h"
#include "engine/game.h"
#include "rules/game_table.h"
#include "stacks/stack.h"
#include "tools/cli/cli_window.h"
#include "tools/cli/position.h"

#include <QHash>
#include <QRegularExpression>
#include <QTextStream>

namespace {

bool IsDecimal(const QString& Text) {
    static const QRegularExpression Pattern(QStringLiteral("^-?[0-9]+$"));
    return Pattern.match(Text).hasMatch();
}

// Made once: making a pattern costs more than playing a deal.
const QRegularExpression& Blank() {
    static const QRegularExpression Pattern(QStringLiteral("\\s"));
    return Pattern;
}
const QRegularExpression& Blanks() {
    static const QRegularExpression Pattern(QStringLiteral("\\s+"));
    return Pattern;
}

// What follows the command word on a line.
QString RestOf(const QString& Line) {
    const qsizetype Gap = Line.indexOf(Blank());
    return Gap < 0 ? QString() : Line.mid(Gap).trimmed();
}

} // namespace

int FindGame(const QString& Text) {
    if (IsDecimal(Text)) {
        bool Ok = false;
        const int N = Text.toInt(&Ok);
        return Ok && N >= 0 && N < GameCount ? N : -1;
    }
    for (int N = 0; N < GameCount; ++N)
        if (Text == QString::fromUtf8(GameTable[size_t(N)].Name)) return N;
    return -1;
}

bool TScript::Run(QTextStream& In) {
    int Number = 0;
    while (!In.atEnd()) {
        const QString Line = In.readLine().trimmed();
        ++Number;
        if (Line.isEmpty() || Line.startsWith(u'#')) continue;
        if (!Command(Line)) {
            Error = QString("line %1: %2").arg(Number).arg(Failure);
            return false;
        }
    }
    return true;
}

bool TScript::Fail(const QString& What) {
    Failure = What;
    return false;
}

// Between Min and Max decimal arguments, each a number.
bool TScript::Ints(const QStringList& Args, int Min, int Max, QList<int>& Out) {
    if (Args.size() < Min) return Fail(QStringLiteral("missing argument"));
    if (Args.size() > Max) return Fail("extra argument '" + Args[Max] + "'");
    for (const QString& A : Args) {
        bool Ok = IsDecimal(A);
        const int V = Ok ? A.toInt(&Ok) : 0;
        if (!Ok) return Fail("'" + A + "' is not a number");
        Out << V;
    }
    return true;
}

bool TScript::OnOff(const QStringList& Args, bool& On) {
    if (Args.isEmpty()) return Fail(QStringLiteral("missing argument"));
    if (Args.size() > 1) return Fail("extra argument '" + Args[1] + "'");
    if (Args[0] != "on" && Args[0] != "off") return Fail("'" + Args[0] + "' is not on or off");
    On = Args[0] == "on";
    return true;
}

bool TScript::StackIndex(int S) {
    const int Count = W.GetGame().StackCount;
    if (S >= 0 && S < Count) return true;
    return Fail(QString("stack %1 is not below the stack count %2").arg(S).arg(Count));
}

// The press point of card I of stack S (SI holds S, then I when given).
bool TScript::CardPointOf(const QList<int>& SI, QPoint& P) {
    const int S = SI[0];
    if (!StackIndex(S)) return false;
    TGame& G = W.GetGame();
    const int Count = G.GetStack(S)->GetCount();
    if (SI.size() < 2 && Count == 0) {
        P = EmptyStackPoint(G, S);
        return true;
    }
    const int I = SI.size() < 2 ? Count - 1 : SI[1];
    if (I < 0 || I >= Count)
        return Fail(
            QString("card %1 is not below the card count %2 of stack %3").arg(I).arg(Count).arg(S));
    if (!CardPoint(G, S, I, P))
        return Fail(QString("no point of the table shows card %1 of stack %2").arg(I).arg(S));
    return true;
}

bool TScript::Drag(int S, int I, int T) {
    if (!StackIndex(S) || !StackIndex(T)) return false;
    QPoint From;
    if (!CardPointOf({S, I}, From)) return false;
    W.LeftPress(From);
    QPoint To = From;
    if (W.GetGame().InHand && !DropPoint(W.GetGame(), T, To))
        return Fail(QString("no drop point finds stack %1").arg(T));
    W.MouseMove(To);
    W.LeftRelease(To);
    return true;
}

bool TScript::GameNumber(const QString& Text, int& Number) {
    Number = FindGame(Text);
    return Number >= 0 || Fail("unknown game '" + Text + "'");
}

// The table is drawn for the picture, and then again only for the next one.
bool TScript::WritePng(const QString& File) {
    if (File.isEmpty()) return Fail(QStringLiteral("missing argument"));
    W.GetGame().SetDrawing(true);
    const bool Saved = SavePicture(W.GetHost().ScreenImage, File);
    W.GetGame().SetDrawing(false);
    return Saved || Fail("cannot write the picture '" + File + "'");
}

namespace {

// The menu commands without arguments.
const QHash<QString, void (TCliWindow::*)()>& MenuCommands() {
    static const QHash<QString, void (TCliWindow::*)()> Table = {
        {"undo", &TCliWindow::Undo},
        {"redo", &TCliWindow::Redo},
        {"bookmark", &TCliWindow::SetBookmark},
        {"restore", &TCliWindow::RestoreBookmark},
        {"new", &TCliWindow::NewGame},
        {"restart", &TCliWindow::RestartGame},
    };
    return Table;
}

} // namespace

bool TScript::Command(const QString& Line) {
    QStringList Args = Line.split(Blanks());
    const QString Name = Args.takeFirst();
    if (Name == "tick") return Tick(Args);
    bool Done = false;
    if (Name == "click" || Name == "dclick" || Name == "right")
        Done = ClickAt(Name, Args);
    else if (Name == "drag")
        Done = DragCommand(Args);
    else if (Name == "press" || Name == "move" || Name == "release")
        Done = MouseAt(Name, Args);
    else if (MenuCommands().contains(Name))
        Done = Menu(MenuCommands().value(Name), Args);
    else if (Name == "dump")
        Done = Dump(Args);
    else if (Name == "select" || Name == "choose" || Name == "png")
        Done = WithText(Name, RestOf(Line));
    else if (Name == "automove" || Name == "autowait")
        Done = Switch(Name, Args);
    else if (Name == "size")
        Done = Size(Args);
    else
        return Fail("unknown command '" + Name + "'");
    if (Done && AutoWait) W.RunTimerDown();
    return Done;
}

bool TScript::Tick(const QStringList& Args) {
    QList<int> N;
    if (!Ints(Args, 0, 1, N)) return false;
    const int Ticks = N.isEmpty() ? 1 : N[0];
    if (Ticks < 1) return Fail(QString("tick count %1 is below 1").arg(Ticks));
    for (int K = 0; K < Ticks; ++K) W.TimerTick();
    return true;
}

bool TScript::ClickAt(const QString& Name, const QStringList& Args) {
    QList<int> N;
    QPoint P;
    if (!Ints(Args, 1, 2, N) || !CardPointOf(N, P)) return false;
    if (Name == "click") {
        W.LeftPress(P);
        W.LeftRelease(P);
    } else if (Name == "dclick") {
        W.LeftDoubleClick(P);
        W.LeftRelease(P);
    } else {
        W.RightPress(P);
        W.OtherRelease();
    }
    return true;
}

bool TScript::DragCommand(const QStringList& Args) {
    QList<int> N;
    return Ints(Args, 3, 3, N) && Drag(N[0], N[1], N[2]);
}

bool TScript::MouseAt(const QString& Name, const QStringList& Args) {
    QList<int> N;
    if (!Ints(Args, 2, 2, N)) return false;
    const QPoint P(N[0], N[1]);
    if (Name == "press")
        W.LeftPress(P);
    else if (Name == "move")
        W.MouseMove(P);
    else
        W.LeftRelease(P);
    return true;
}

bool TScript::Menu(void (TCliWindow::*Command)(), const QStringList& Args) {
    QList<int> N;
    if (!Ints(Args, 0, 0, N)) return false;
    (W.*Command)();
    return true;
}

bool TScript::Dump(const QStringList& Args) {
    QList<int> N;
    if (!Ints(Args, 0, 0, N)) return false;
    for (const QString& L : Position(W.GetGame())) W.GetHost().Print(L);
    return true;
}

bool TScript::WithText(const QString& Name, const QString& Text) {
    if (Name == "choose") {
        W.ChooseDeal(Text);
        return true;
    }
    if (Name == "png") return WritePng(Text);
    int Number = 0;
    if (!GameNumber(Text, Number)) return false;
    W.SelectGame(Number);
    return true;
}

bool TScript::Switch(const QString& Name, const QStringList& Args) {
    bool On = false;
    if (!OnOff(Args, On)) return false;
    if (Name == "automove")
        W.SetAutoMove(On);
    else
        AutoWait = On;
    return true;
}

bool TScript::Size(const QStringList& Args) {
    QList<int> N;
    if (!Ints(Args, 2, 2, N)) return false;
    W.Resize(N[0], N[1]);
    return true;
}
