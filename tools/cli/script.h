#pragma once

#include <QImage>
#include <QPoint>
#include <QString>
#include <QStringList>

#include <functional>

class QTextStream;
class TCliWindow;

// Plays a script of driver commands, one a line, on a window.
class TScript {
public:
    explicit TScript(TCliWindow& Window) : W(Window) {}

    // Runs every line in order. At the first bad line: false, with Error naming the line.
    bool Run(QTextStream& In);
    QString Error;
    // Where a png command's picture goes: by default into the named file. A fuzzer keeps
    // pictures in memory, so that no script it makes up writes over a file.
    std::function<bool(const QImage& Picture, const QString& File)> SavePicture =
        [](const QImage& Picture, const QString& File) { return Picture.save(File, "PNG"); };

private:
    bool Command(const QString& Line);
    bool Tick(const QStringList& Args);
    bool ClickAt(const QString& Name, const QStringList& Args);
    bool DragCommand(const QStringList& Args);
    bool MouseAt(const QString& Name, const QStringList& Args);
    bool Menu(void (TCliWindow::*Command)(), const QStringList& Args);
    bool Dump(const QStringList& Args);
    bool WithText(const QString& Name, const QString& Text);
    bool Switch(const QString& Name, const QStringList& Args);
    bool Size(const QStringList& Args);
    bool Fail(const QString& What);
    bool Ints(const QStringList& Args, int Min, int Max, QList<int>& Out);
    bool OnOff(const QStringList& Args, bool& On);
    bool StackIndex(int S);
    bool CardPointOf(const QList<int>& SI, QPoint& P);
    bool Drag(int S, int I, int T);
    bool GameNumber(const QString& Text, int& Number);
    bool WritePng(const QString& File);

    TCliWindow& W;
    bool AutoWait = true;
    QString Failure;
};

// A game number 0..46, or the number of the game of that exact name; -1 for neither.
int FindGame(const QString& Text);
