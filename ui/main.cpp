// Quellmoor: a collection of patience games.
#include "ui/pat_form.h"
#include "ui/session_end.h"

#include <QApplication>

int main(int argc, char** argv) {
    // First, so that a logout never finds the default action of its signals.
    TSessionEnd::Install();
    QApplication App(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Quellmoor"));
    QApplication::setApplicationVersion(QStringLiteral("2.2"));
    TPatForm Form;
    TSessionEnd SessionEnd;
    QObject::connect(&SessionEnd, &TSessionEnd::Ended, &Form, &TPatForm::RequestClose);
    Form.show();
    return App.exec();
}
