#!/usr/bin/env bash
# Installs what is missing, builds, and runs every test:
#   1. the serial component's tests under ThreadSanitizer,
#   2. the whole unit and offscreen GUI suite under AddressSanitizer + UndefinedBehaviorSanitizer
#      (clang), with the fuzz targets of the same build run for a bounded time each,
#   3. the whole suite in the normal build, last, so the final lines are ctest's summary.
# A failure in any stage fails the run. `--quick` runs stage 3 only (for a fast local check).
# FUZZ_SECONDS sets the time per fuzz target (default 60).
set -uo pipefail
cd "$(dirname "$0")/.."
bash tools/setup/install-deps.sh || exit 1

quick=0
[ "${1:-}" = "--quick" ] && quick=1
export FUZZ_SECONDS="${FUZZ_SECONDS:-60}"
status=0
stage() { echo; echo "=== $* ==="; }
# Durations of the sanitizer stages, shown before the last stage so that ctest's summary stays last.
timings=()
began=$SECONDS
stage_took() { timings+=("$1 took $((SECONDS - began)) s"); began=$SECONDS; }

configure() { # dir, extra cmake arguments...
    local dir=$1; shift
    cmake -S . -B "$dir" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo "$@" >/dev/null || return 1
}

if [ $quick -eq 0 ]; then
    stage "ThreadSanitizer: serial component"
    if configure build-tsan -DTARVIX_SANITIZE=thread -DTARVIX_BUILD_GUI=OFF -DTARVIX_BUILD_BENCH=OFF &&
        cmake --build build-tsan --target tarvix_serial_tests; then
        # One CTest per test program (label tsan): see tests/sanitizers/CMakeLists.txt.
        TSAN_OPTIONS="halt_on_error=1 second_deadlock_stack=1" \
            ctest --test-dir build-tsan -L tsan --output-on-failure -j2 || status=1
    else
        status=1
    fi
    stage_took "ThreadSanitizer stage"

    stage "AddressSanitizer + UndefinedBehaviorSanitizer: whole suite and fuzz targets"
    if configure build-asan -DCMAKE_C_COMPILER=clang-14 -DCMAKE_CXX_COMPILER=clang++-14 \
        -DTARVIX_SANITIZE=address,undefined -DTARVIX_FUZZ=ON -DTARVIX_BUILD_BENCH=OFF &&
        cmake --build build-asan; then
        export ASAN_OPTIONS="detect_leaks=1:abort_on_error=0:halt_on_error=1"
        export LSAN_OPTIONS="suppressions=$PWD/tests/hardening/sanitizers/lsan.supp:print_suppressions=0"
        export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
        ctest --test-dir build-asan --output-on-failure -j2 || status=1
        unset ASAN_OPTIONS LSAN_OPTIONS UBSAN_OPTIONS
        # How much each fuzz target ran (tests/hardening/fuzz/run-fuzzer.sh keeps the fuzzer's output).
        for log in build-asan/tests/hardening/fuzz/*/last-run.log; do
            [ -f "$log" ] || continue
            target=$(basename "$(dirname "$log")")
            runs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$log")
            rate=$(sed -n 's/^stat::average_exec_per_sec: *//p' "$log")
            echo "fuzz target $target: ${runs:-?} runs (${rate:-?} per second)"
        done
    else
        status=1
    fi
    stage_took "ASan+UBSan stage"
fi

stage "Whole suite"
for t in "${timings[@]}"; do echo "$t"; done
if configure build && cmake --build build; then
    ctest --test-dir build --output-on-failure -j2 || status=1
else
    status=1
fi
exit $status
