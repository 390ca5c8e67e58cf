// GoogleTest entry point: a core application object in the system's locale.
#include "support/QtTestMain.h"

int main(int argc, char** argv) {
    return RunQtTests<QCoreApplication>(argc, argv, {.EnglishLocale = false});
}
