#include "ui/help_window.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QTextBrowser>
#include <QUrl>
#include <QVBoxLayout>

THelpWindow::THelpWindow(QWidget* Parent) : QWidget(Parent, Qt::Window) {
    setWindowTitle(QStringLiteral("Quellmoor Help"));
    resize(560, 600);
    View = new QTextBrowser(this);
    View->setOpenExternalLinks(false);
    auto* Layout = new QVBoxLayout(this);
    Layout->setContentsMargins(0, 0, 0, 0);
    Layout->addWidget(View);
}

QString THelpWindow::DefaultPath() {
    return QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("Qmoor.hlp"));
}

bool THelpWindow::Open(const QString& Path, const QString& Key) {
    const QFileInfo Info(Path);
    if (!Info.isFile() || !Info.isReadable()) return false;
    QUrl Url = QUrl::fromLocalFile(Info.absoluteFilePath());
    Url.setFragment(Key);
    // The file's name does not say it is HTML.
    View->setSource(Url, QTextDocument::HtmlResource);
    show();
    raise();
    activateWindow();
    return true;
}
