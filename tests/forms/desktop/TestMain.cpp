// GoogleTest entry point with the application object the widgets need.
#include "support/QtTestMain.h"

#include <QApplication>

int main(int argc, char** argv) {
    return RunQtTests<QApplication>(argc, argv);
}
