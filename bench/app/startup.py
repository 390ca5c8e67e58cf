#!/usr/bin/env python3
"""Start-up to a visible main window: tarvix against an empty Qt Widgets QMainWindow of the
same size, on a private Xvfb, each run RUNS times (default 7); the medians of the time from
starting the program to its "painted" line, and their ratio against the budget of 1.3.

Usage: startup.py BUILD_DIR [RUNS]   (exits with 1 when the ratio is over budget)"""
import os
import statistics
import subprocess
import sys
import tempfile
import time

BUDGET = 1.3


def wait_for_display(display, server):
    for _ in range(100):
        if server.poll() is not None:
            sys.exit("Xvfb did not start")
        if os.path.exists("/tmp/.X11-unix/X%s" % display[1:]):
            return
        time.sleep(0.05)
    sys.exit("Xvfb did not start")


def first_paint_ms(command, env):
    start = time.monotonic()
    process = subprocess.Popen(command, env=env, stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, text=True)
    try:
        line = process.stdout.readline()
        elapsed = (time.monotonic() - start) * 1000
        if not line.startswith("painted "):
            sys.exit("%s ended without painting" % command[0])
        process.wait(timeout=30)
    finally:
        if process.poll() is None:
            process.kill()
            process.wait()
    return elapsed, line.split()[1]


def main():
    build = sys.argv[1]
    runs = int(sys.argv[2]) if len(sys.argv) > 2 else 7
    display = ":%d" % (90 + os.getpid() % 100)
    server = subprocess.Popen(["Xvfb", display, "-screen", "0", "1600x1200x24", "-nolisten", "tcp"],
                              stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    try:
        wait_for_display(display, server)
        with tempfile.TemporaryDirectory() as home:  # a fresh settings file, never the user's
            env = dict(os.environ, DISPLAY=display, HOME=home, QT_QPA_PLATFORM="xcb",
                       TARVIX_EXIT_ON_FIRST_PAINT="1")
            tarvix = [os.path.join(build, "app", "tarvix")]
            empty = os.path.join(build, "bench", "app", "empty_window")
            first_paint_ms(tarvix, env)  # warms the file cache for both
            size = first_paint_ms(tarvix, env)[1].split("x")
            first_paint_ms([empty] + size, env)
            tarvix_ms, empty_ms = [], []
            for _ in range(runs):  # alternated, so a change in the machine's load hits both
                tarvix_ms.append(first_paint_ms(tarvix, env)[0])
                empty_ms.append(first_paint_ms([empty] + size, env)[0])
    finally:
        server.terminate()
        server.wait()
    t, e = statistics.median(tarvix_ms), statistics.median(empty_ms)
    ratio = t / e
    print("window %sx%s, median of %d runs under Xvfb" % (size[0], size[1], runs))
    print("tarvix        %6.0f ms  (%s)" % (t, " ".join("%.0f" % v for v in tarvix_ms)))
    print("empty window  %6.0f ms  (%s)" % (e, " ".join("%.0f" % v for v in empty_ms)))
    print("ratio         %6.2f     budget %.1f  %s" % (ratio, BUDGET, "pass" if ratio <= BUDGET else "FAIL"))
    return 0 if ratio <= BUDGET else 1


if __name__ == "__main__":
    sys.exit(main())
