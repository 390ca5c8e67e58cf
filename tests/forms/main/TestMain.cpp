// GoogleTest entry point with the program's own application object: its exception display is
// under test.
#include "QtTestMain.h"
#include "TarvixApplication.h"

int main(int argc, char** argv) {
    return RunQtTests<TTarvixApplication>(argc, argv);
}
