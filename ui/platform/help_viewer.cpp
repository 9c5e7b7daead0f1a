/*
 * Shows the help pages in one browser window that is made on demand, and gives windows and dialogs
 * their help key. Open makes or reuses the window, loads the contents page and brings it to the
 * front; Quit, also run by the destructor, deletes it.
 */
#include "ui/platform/help_viewer.h"
#include "ui/platform/keyboard.h"

#include "ui/platform/center_form.h"

#include <QAction>
#include <QMenuBar>
#include <QTextBrowser>
#include <QToolBar>
#include <QUrl>

namespace corvane {

HelpWindow::HelpWindow() {
    setObjectName(QStringLiteral("HELP"));
    setWindowTitle(QStringLiteral("Corvane Design Loads Help"));
    // Closing frees the window instead of hiding it, so Open has to test window_ before using it.
    setAttribute(Qt::WA_DeleteOnClose);
    browser_ = new QTextBrowser(this);
    browser_->setObjectName(QStringLiteral("Browser"));
    browser_->setOpenExternalLinks(false);
    setCentralWidget(browser_);

    auto* bar = addToolBar(QStringLiteral("Navigation"));
    bar->setMovable(false);
    QAction* contents = bar->addAction(QStringLiteral("Contents"));
    contents->setObjectName(QStringLiteral("contents"));
    QAction* back = bar->addAction(QStringLiteral("Back"));
    back->setObjectName(QStringLiteral("back"));
    QAction* forward = bar->addAction(QStringLiteral("Forward"));
    forward->setObjectName(QStringLiteral("forward"));
    connect(contents, &QAction::triggered, this, &HelpWindow::ShowContents);
    connect(back, &QAction::triggered, browser_, &QTextBrowser::backward);
    connect(forward, &QAction::triggered, browser_, &QTextBrowser::forward);
    connect(browser_, &QTextBrowser::backwardAvailable, back, &QAction::setEnabled);
    connect(browser_, &QTextBrowser::forwardAvailable, forward, &QAction::setEnabled);
    // The browser signals only changes in its history, so both actions must start disabled here.
    back->setEnabled(false);
    forward->setEnabled(false);
    EscapeCloses(this);
    resize(640, 560);
}

void HelpWindow::ShowContents() {
    browser_->setSource(QUrl(HelpContentsPage));
}

// Only makes the menu entry; the calling window connects its triggered signal.
QAction* AddHelpCommand(QMainWindow* window) {
    QAction* help = window->menuBar()->addAction(QStringLiteral("&Help"));
    help->setObjectName(QStringLiteral("hlp"));
    help->setShortcut(QKeySequence::HelpContents); // F1
    return help;
}

HelpViewer::~HelpViewer() {
    Quit();
}

void HelpViewer::Open(QWidget* caller) {
    Q_UNUSED(caller);
    if (!window_) {
        window_ = new HelpWindow;
        // Runs only for a new window, so one the user has moved keeps its place when help is asked
        // for again.
        CenterForm(window_);
    }
    window_->ShowContents();
    window_->show();
    window_->raise();
    window_->activateWindow();
}

void HelpViewer::AddKey(QWidget* dialog) {
    auto* help = new QAction(dialog);
    help->setShortcut(QKeySequence::HelpContents);
    dialog->addAction(help);
    // With the dialog as context the connection ends when the dialog is destroyed; the viewer must
    // outlive the dialog, since the lambda holds this.
    QObject::connect(help, &QAction::triggered, dialog, [this, dialog] { Open(dialog); });
}

void HelpViewer::Quit() {
    delete window_.data();
}

} // namespace corvane
