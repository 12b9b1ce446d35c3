#pragma once

#include <QString>
#include <QWidget>

class QTextBrowser;

// The help file's own window: one HTML file whose topics are anchors named by keyword.
class THelpWindow : public QWidget {
    Q_OBJECT
public:
    explicit THelpWindow(QWidget* Parent);

    // The help file beside the program.
    static QString DefaultPath();

    // Shows the file at the topic Key ("contents" for its contents); false when the file
    // cannot be read.
    bool Open(const QString& Path, const QString& Key);
    QTextBrowser* Browser() const { return View; }

private:
    QTextBrowser* View;
};
