#include "cli/Progress.h"

#include "toolkit/Toolkit.h"

#include <algorithm>
#include <cstdio>
#include <unistd.h>

namespace cli {

TTerminalProgress::TTerminalProgress(const QString& label)
    : Label(toolkit::ShownText(label).toLocal8Bit()), Shown(::isatty(STDERR_FILENO) == 1) {}

TTerminalProgress::~TTerminalProgress() {
    if (Shown && Percent >= 0) {
        std::fputs("\r\033[K", stderr); // back to the line's start, and the line erased
        std::fflush(stderr);
    }
}

bool TTerminalProgress::operator()(double done) {
    const int percent = static_cast<int>(std::clamp(done, 0.0, 1.0) * 100);
    if (Shown && percent != Percent) {
        Percent = percent;
        std::fprintf(stderr, "\r%s %d %%", Label.constData(), percent);
        std::fflush(stderr);
    }
    return true;
}

} // namespace cli
