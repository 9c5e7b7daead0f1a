#include "shell/program.h"

#include <QApplication>

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    auto program = corvane::StartProgram(application);
    return application.exec();
}
