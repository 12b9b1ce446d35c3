#include "ui/dialog_runner.h"

#include <QDialog>

int TModalRunner::Run(QDialog& Dialog) {
    return Dialog.exec();
}

void TModalRunner::Message(QWidget* Parent, const QString& Caption, const QString& Text,
                           QMessageBox::Icon Icon, const QString& Detail) {
    QMessageBox Box(Icon, Caption, Text, QMessageBox::Ok, Parent);
    if (!Detail.isEmpty()) Box.setInformativeText(Detail);
    Box.exec();
}
