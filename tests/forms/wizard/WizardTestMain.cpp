// GoogleTest entry point with the application object the widgets need; the forms the cases
// created go before the application object does.
#include "support/QtTestMain.h"
#include "support/TestForms.h"

#include <QApplication>

int main(int argc, char** argv) {
    return RunQtTests<QApplication>(argc, argv, {.AfterRun = DestroyForms});
}
