// GoogleTest entry point with an application object for the chart widget, in the system's
// locale.
#include "support/QtTestMain.h"

#include <QApplication>

int main(int argc, char** argv) {
    return RunQtTests<QApplication>(argc, argv, {.EnglishLocale = false});
}
