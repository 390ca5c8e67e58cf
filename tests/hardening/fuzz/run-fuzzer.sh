#!/bin/sh
# run-fuzzer.sh <fuzzer> <seed corpus> <work folder>
# Runs one libFuzzer target for $FUZZ_SECONDS seconds (default 60) under the sanitizers it was
# built with. The seed corpus in the repository is only read: new inputs go to a corpus in the
# work folder, which later runs start from; a crash is kept there as crash-* for a regression.
# The fuzzer's output is also kept in <work folder>/last-run.log (tools/test.sh prints the
# run counts from it).
set -u
fuzzer=$1 seeds=$2 work=$3
mkdir -p "$work/corpus" "$work/artifacts" || exit 1
"$fuzzer" "$work/corpus" "$seeds" \
    -max_total_time="${FUZZ_SECONDS:-60}" -timeout=10 -rss_limit_mb=2048 -max_len=8192 \
    -print_final_stats=1 -artifact_prefix="$work/artifacts/" >"$work/last-run.log" 2>&1
status=$?
cat "$work/last-run.log"
exit $status
