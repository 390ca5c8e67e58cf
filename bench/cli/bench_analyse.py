#!/usr/bin/env python3
"""Times `tarvix-cli analyse` over 1,000 typical PED files of 600 samples (60 s at 10 per second,
two brake applications with some noise), with an example profile, in every output format.
Exits 1 when a run takes more than 2 s.

Usage: bench_analyse.py BUILD_DIR [--files N] [--runs N]"""
import argparse
import math
import os
import random
import struct
import subprocess
import sys
import tempfile
import time

LIMIT_S = 2.0


def typical_test(rng):
    tenths = []
    for i in range(600):
        t = i / 10.0
        force = 0.0
        for start, peak in ((5.0, 300.0), (30.0, 450.0)):
            if start <= t < start + 1.0:
                force = peak * (t - start)
            elif start + 1.0 <= t < start + 8.0:
                force = peak
            elif start + 8.0 <= t < start + 8.5:
                force = peak * (1 - (t - start - 8.0) / 0.5)
        force += rng.gauss(0, 2.0)
        tenths.append(max(-32768, min(32767, int(round(force * 10)))))
    header = bytes.fromhex("5045441A01002A0000000503DB070E0709FA00") + struct.pack("<IH", len(tenths), 10)
    return header + struct.pack("<%dh" % len(tenths), *tenths)


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("build_dir")
    parser.add_argument("--files", type=int, default=1000)
    parser.add_argument("--runs", type=int, default=5)
    args = parser.parse_args()
    tool = os.path.join(args.build_dir, "cli", "tarvix-cli")
    rng = random.Random(7)
    worst = 0.0
    with tempfile.TemporaryDirectory() as folder:
        files = []
        for n in range(args.files):
            path = os.path.join(folder, "test%04d.PED" % n)
            with open(path, "wb") as f:
                f.write(typical_test(rng))
            files.append(path)
        for fmt in ("text", "json", "csv"):
            times = []
            for _ in range(args.runs):
                begin = time.perf_counter()
                done = subprocess.run([tool, "analyse", *files, "--profile", "example-service-brake",
                                       "--format", fmt], stdout=subprocess.DEVNULL)
                times.append(time.perf_counter() - begin)
                if done.returncode not in (0, 10, 11):
                    print(f"tarvix-cli analyse exited {done.returncode}")
                    return 1
            times.sort()
            print(f"{args.files} files, --format {fmt}: median {times[len(times) // 2]:.3f} s, "
                  f"best {times[0]:.3f} s, worst {times[-1]:.3f} s")
            worst = max(worst, times[len(times) // 2])
    if worst > LIMIT_S:
        print(f"slower than {LIMIT_S} s")
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
