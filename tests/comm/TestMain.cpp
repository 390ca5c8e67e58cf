// GoogleTest entry point. The port table lives in the settings store: the shared main gives
// this run a store of its own before anything reads it.
#include "support/QtTestMain.h"

int main(int argc, char** argv) {
    return RunQtTests<QCoreApplication>(argc, argv, {.EnglishLocale = false});
}
