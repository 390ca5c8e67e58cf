// GoogleTest entry point with the program's own application object: its exception display is
// under test.
#include "support/QtTestMain.h"
#include "app/TarvixApplication.h"

int main(int argc, char** argv) {
    return RunQtTests<TTarvixApplication>(argc, argv);
}
