#!/usr/bin/env bash
# Installs what is missing, builds, and runs every test in three stages:
#   1. the serial component's tests under ThreadSanitizer,
#   2. the whole unit and offscreen GUI suite under AddressSanitizer + UndefinedBehaviorSanitizer
#      (clang), then the fuzz targets of the same build within one time budget,
#   3. the whole suite in the normal build.
# Each stage builds only what it runs and prints one line with the time of each step; the
# lines of all stages are repeated at the end with the total. A failure in any stage fails the
# run. `--quick` runs stage 3 only (for a fast local check).
# FUZZ_SECONDS is the fuzzing budget of the whole run (default 180), shared by the targets.
set -uo pipefail
cd "$(dirname "$0")/.."
started=$SECONDS
bash tools/setup/install-deps.sh || exit 1
deps_took=$((SECONDS - started))

quick=0
[ "${1:-}" = "--quick" ] && quick=1
export FUZZ_SECONDS="${FUZZ_SECONDS:-180}"
jobs=$(nproc 2>/dev/null || echo 2)
status=0
summary=("dependencies: ${deps_took} s")

# step <name> <command...>: runs one step and adds "name N s" to the stage's line.
line=""
step() {
    local name=$1 began=$SECONDS result=0
    shift
    "$@" || result=$?
    line+="${line:+, }$name $((SECONDS - began)) s"
    [ $result -eq 0 ] || line+=" (failed)"
    return $result
}
stage_begin() { echo; echo "=== $* ==="; line=""; stage_name=$*; stage_began=$SECONDS; }
stage_end() {
    local text="$stage_name: $line; $((SECONDS - stage_began)) s"
    summary+=("$text")
    echo "--- $text"
}

configure() { # dir, extra cmake arguments...
    local dir=$1
    shift
    cmake -S . -B "$dir" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo "$@" >/dev/null
}

if [ $quick -eq 0 ]; then
    stage_begin "ThreadSanitizer: serial component"
    if step configure configure build-tsan -DTARVIX_SANITIZE=thread -DTARVIX_BUILD_GUI=OFF \
        -DTARVIX_BUILD_BENCH=OFF -DTARVIX_FAST_BUILD=ON &&
        step build cmake --build build-tsan -j "$jobs" --target tarvix_serial_tests; then
        # One CTest per test program (label tsan): see tests/hardening/sanitizers/CMakeLists.txt.
        TSAN_OPTIONS="halt_on_error=1 second_deadlock_stack=1" \
            step tests ctest --test-dir build-tsan -L tsan --output-on-failure -j "$jobs" || status=1
    else
        status=1
    fi
    stage_end

    stage_begin "AddressSanitizer + UndefinedBehaviorSanitizer: whole suite and fuzz targets"
    if step configure configure build-asan -DCMAKE_C_COMPILER=clang-14 -DCMAKE_CXX_COMPILER=clang++-14 \
        -DTARVIX_SANITIZE=address,undefined -DTARVIX_FUZZ=ON -DTARVIX_BUILD_BENCH=OFF \
        -DTARVIX_FAST_BUILD=ON &&
        step build cmake --build build-asan -j "$jobs"; then
        # The leak checker of this clang misreads the dynamic TLS of libraries loaded after
        # start (the print system's, with its TLS libraries, come with Qt's print plug-in) and
        # crashes at exit; without following __tls_get_addr it scans only the static TLS.
        export ASAN_OPTIONS="detect_leaks=1:abort_on_error=0:halt_on_error=1:intercept_tls_get_addr=0"
        export LSAN_OPTIONS="suppressions=$PWD/tests/hardening/sanitizers/lsan.supp:print_suppressions=0"
        export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
        step tests ctest --test-dir build-asan -LE fuzz --output-on-failure -j "$jobs" || status=1
        # The budget is shared: each target gets its part, two at a time on two cores.
        targets=$(ls -d tests/hardening/fuzz/corpus/*/ | wc -l)
        FUZZ_SECONDS=$(((FUZZ_SECONDS + targets - 1) / targets)) \
            step fuzz ctest --test-dir build-asan -L fuzz --output-on-failure -j "$jobs" || status=1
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
    stage_end
fi

stage_begin "Whole suite"
# Optimised as shipped; line tables only (-g1), which is all a failing test's stack trace needs
# and compiles a sixth faster than full debug information.
if step configure configure build -DTARVIX_UNITY_BUILD=ON "-DCMAKE_CXX_FLAGS_RELWITHDEBINFO=-O2 -g1 -DNDEBUG" &&
    step build cmake --build build -j "$jobs"; then
    step tests ctest --test-dir build --output-on-failure -j "$jobs" || status=1
else
    status=1
fi
stage_end

echo
for s in "${summary[@]}"; do echo "$s"; done
echo "total: $((SECONDS - started)) s"
exit $status
