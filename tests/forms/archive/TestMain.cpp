// GoogleTest entry point with the program's own application object: its exception display is
// under test.
#include "app/TarvixApplication.h"
#include "support/QtTestMain.h"

int main(int argc, char** argv) {
    return RunQtTests<TTarvixApplication>(argc, argv);
}
