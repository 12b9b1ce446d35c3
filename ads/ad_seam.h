#pragma once

#include <QString>

#include <functional>

// What the banner control asks of the window it sits in.
struct TAdSeam {
    // The folder the library is loaded from, the program's own; an empty or relative folder
    // loads nothing.
    QString LibraryFolder;
    // A message box with no owner window and an OK button.
    std::function<void(const QString& Caption, const QString& Text)> ShowMessage;
};
