#include "ui/table_notice.h"

#include <QEvent>

TTableNotice::TTableNotice(QWidget* Table) : QLabel(Table) {
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setStyleSheet(QStringLiteral("QLabel { background: rgba(255, 255, 224, 230); color: black;"
                                 " border: 1px solid #404040; padding: 2px 6px; }"));
    hide();
    Table->installEventFilter(this);
    Expiry.setSingleShot(true);
    connect(&Expiry, &QTimer::timeout, this, &QWidget::hide);
}

void TTableNotice::Show(const QString& Text, int Ms) {
    setText(Text);
    Place();
    show();
    raise();
    if (Ms > 0)
        Expiry.start(Ms);
    else
        Expiry.stop();
}

// Bottom left of the table, at the text's own size.
void TTableNotice::Place() {
    adjustSize();
    const QWidget* Table = parentWidget();
    move(4, Table->height() - height() - 4);
}

bool TTableNotice::eventFilter(QObject* Watched, QEvent* Event) {
    // Not hidden is enough: a notice shown before its table is shown must follow the table's
    // first sizes too.
    if (Watched == parentWidget() && Event->type() == QEvent::Resize && !isHidden()) Place();
    return false;
}
