#pragma once

#include <QTableWidget>

// A read-only text grid for the statistics dialogs: its headers are the grid's fixed row
// and column, and it takes the dialog's colour and never the keyboard focus.
class TStatsGrid : public QTableWidget {
    Q_OBJECT
public:
    TStatsGrid(QWidget* Parent, int Rows, int Columns);

    // Cells numbered as the dialogs count them: row 0 is the header row and, when the grid
    // has a fixed column, column 0 is the header column.
    QString Cell(int Col, int Row) const;
    void SetCell(int Col, int Row, const QString& Text);
    void SetFixedColumn(bool On) { FixedColumn = On; }

private:
    bool FixedColumn = false;
};
