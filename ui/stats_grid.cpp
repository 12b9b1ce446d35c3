#include "ui/stats_grid.h"

#include <QHeaderView>

TStatsGrid::TStatsGrid(QWidget* Parent, int Rows, int Columns)
    : QTableWidget(Rows, Columns, Parent) {
    setEditTriggers(NoEditTriggers);
    setSelectionMode(ContiguousSelection);
    setFocusPolicy(Qt::NoFocus);
    setShowGrid(true);
    setWordWrap(false);
    horizontalHeader()->setDefaultSectionSize(90);
    horizontalHeader()->setSectionsClickable(false);
    verticalHeader()->setSectionsClickable(false);
    verticalHeader()->setDefaultSectionSize(22);
    QPalette P = palette();
    P.setColor(QPalette::Base, P.color(QPalette::Window));
    setPalette(P);
    for (int C = 0; C < Columns; ++C) setHorizontalHeaderItem(C, new QTableWidgetItem);
    for (int R = 0; R < Rows; ++R) setVerticalHeaderItem(R, new QTableWidgetItem);
}

QString TStatsGrid::Cell(int Col, int Row) const {
    const int C = FixedColumn ? Col - 1 : Col;
    const QTableWidgetItem* I = nullptr;
    if (Row == 0 && C < 0) return QString();
    if (Row == 0)
        I = horizontalHeaderItem(C);
    else if (C < 0)
        I = verticalHeaderItem(Row - 1);
    else
        I = item(Row - 1, C);
    return I ? I->text() : QString();
}

void TStatsGrid::SetCell(int Col, int Row, const QString& Text) {
    const int C = FixedColumn ? Col - 1 : Col;
    if (Row == 0 && C < 0) return;
    if (Row > rowCount() || C >= columnCount()) return;
    if (Row == 0)
        horizontalHeaderItem(C)->setText(Text);
    else if (C < 0)
        verticalHeaderItem(Row - 1)->setText(Text);
    else if (QTableWidgetItem* I = item(Row - 1, C))
        I->setText(Text);
    else
        setItem(Row - 1, C, new QTableWidgetItem(Text));
}
