// The program's entry point.
#include "TarvixApplication.h"

int main(int argc, char** argv) {
    return RunTarvix(argc, argv);
}
