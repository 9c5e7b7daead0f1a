// A bare Qt main window doing the same: shown, first paint, exit. The yardstick for start-up.
#include "startup_exit.h"

#include <QLabel>
#include <QMainWindow>
#include <QMenuBar>

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    QMainWindow window;
    window.setWindowTitle(QStringLiteral("MAIN MENU"));
    window.menuBar()->addMenu(QStringLiteral("&Files"));
    window.setCentralWidget(new QLabel(QStringLiteral("Bare window")));
    window.resize(744, 520);
    window.show();
    ExitOnFirstPaint exit(&window);
    const int status = application.exec();
    PrintPeakMemory();
    return status;
}
