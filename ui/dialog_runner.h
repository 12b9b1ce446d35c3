#pragma once

#include <QMessageBox>
#include <QString>

class QDialog;
class QWidget;

// Shows the window's modal dialogs and message boxes. The program runs them in a modal loop;
// tests put a runner of their own in its place, which shows a dialog without blocking, acts
// on it and answers, so that no test ever waits in a modal loop.
class TDialogRunner {
public:
    virtual ~TDialogRunner() = default;

    // Shows Dialog modally; answers its result (QDialog::Accepted or QDialog::Rejected).
    virtual int Run(QDialog& Dialog) = 0;
    // A message box with an OK button. Detail, when given, is shown below Text.
    virtual void Message(QWidget* Parent, const QString& Caption, const QString& Text,
                         QMessageBox::Icon Icon, const QString& Detail = QString()) = 0;
};

// The runner of the real program.
class TModalRunner : public TDialogRunner {
public:
    int Run(QDialog& Dialog) override;
    void Message(QWidget* Parent, const QString& Caption, const QString& Text,
                 QMessageBox::Icon Icon, const QString& Detail) override;
};
