#pragma once
// How far a long command is, on standard error and only when that is a terminal: one line
// rewritten in place ("Writing \"out.csv\" 45 %") and cleared when the work ends, so
// scripts and logs never see it.

#include <QString>

namespace cli {

class TTerminalProgress {
public:
    explicit TTerminalProgress(const QString& label);
    ~TTerminalProgress(); // clears the line
    TTerminalProgress(const TTerminalProgress&) = delete;
    TTerminalProgress& operator=(const TTerminalProgress&) = delete;

    // done: 0 to 1. Always true: Ctrl+C ends the tool, and an unfinished file goes with it.
    bool operator()(double done);

private:
    QByteArray Label;
    bool Shown;
    int Percent = -1;
};

} // namespace cli
