#pragma once

// The program's help: HTML pages in the resources, shown in the program's own viewer. Every Help
// command opens it at its contents page; the main window releases it when the program ends.

#include <QMainWindow>
#include <QPointer>

class QAction;
class QTextBrowser;

namespace corvane {

inline const QString HelpContentsPage = QStringLiteral("qrc:/help/index.html");

class HelpWindow : public QMainWindow {
    Q_OBJECT
public:
    HelpWindow();
    void ShowContents();
    QTextBrowser* Browser() const { return browser_; }

private:
    QTextBrowser* browser_;
};

// The "&Help" command of a window's menu bar (`hlp`), a menu-bar item that acts when clicked.
QAction* AddHelpCommand(QMainWindow* window);

class HelpViewer {
public:
    ~HelpViewer();
    // Opens the help at its contents, for any window that has a Help command.
    void Open(QWidget* caller);
    // F1 opens the help from a dialog that has no menu bar.
    void AddKey(QWidget* dialog);
    // The program no longer needs help: the viewer closes.
    void Quit();
    HelpWindow* Window() const { return window_; }

private:
    QPointer<HelpWindow> window_;
};

} // namespace corvane
