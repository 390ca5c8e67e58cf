#!/usr/bin/env bash
# check-isolation.sh <folder>
# The test harness itself: a test run through isolated.sh sees a home and XDG folders of its
# own, and a server it leaves running is stopped, whether the test ends by itself or the run
# is killed (then by stop-servers.sh, as CTest's cleanup fixture does).
set -u
here=$(cd "$(dirname "$0")" && pwd)
export TARVIX_TEST_ROOT=$1/homes
rm -rf "$1" && mkdir -p "$1" || exit 1
failures=0
fail() { echo "FAILED: $*"; failures=$((failures + 1)); }

# A "server": a process group of its own, registered the way ServerGroup.h does it.
start_server() { # file to write the group's number to
    setsid sleep 300 &
    local pid=$!
    sleep 0.2
    awk '{ sub(/.*\) /, ""); print $20 }' "/proc/$pid/stat" >"$TARVIX_TEST_SERVERS/$pid"
    echo "$pid" >"$1"
}
export -f start_server

# 1. The folders, and a server left behind by a test that ended.
bash "$here/isolated.sh" bash -c '
    for v in HOME XDG_CONFIG_HOME XDG_DATA_HOME XDG_CACHE_HOME XDG_STATE_HOME XDG_RUNTIME_DIR; do
        case "${!v}" in "$TARVIX_TEST_ROOT"/run.*) ;; *) echo "$v=${!v} is not the run'"'"'s own"; exit 1 ;; esac
        [ -d "${!v}" ] && [ -z "$(ls -A "${!v}")" ] || { echo "$v is not a fresh folder"; exit 1; }
    done
    [ "$LANGUAGE" = en ] || { echo "LANGUAGE=$LANGUAGE: the run does not read English"; exit 1; }
    start_server "$TARVIX_TEST_ROOT/../left.pid"
    exit 3' || status=$?
[ "${status:-0}" -eq 3 ] || fail "the test's own exit code (3) was not passed on: ${status:-0}"
pid=$(cat "$1/left.pid")
kill -0 "$pid" 2>/dev/null && fail "a server of an ended test is still running"
[ -z "$(ls -A "$TARVIX_TEST_ROOT")" ] || fail "the run's folder was not removed"

# 2. A run killed while its server runs: the cleanup stops it and removes the run's folder.
setsid bash "$here/isolated.sh" bash -c 'start_server "$TARVIX_TEST_ROOT/../killed.pid"; sleep 300' &
runner=$!
for _ in $(seq 50); do [ -s "$1/killed.pid" ] && break; sleep 0.1; done
pid=$(cat "$1/killed.pid" 2>/dev/null) || fail "the killed run's server did not start"
kill -KILL -- "-$runner"
wait "$runner" 2>/dev/null
kill -0 "$pid" 2>/dev/null || fail "the server should outlive a killed run until the cleanup"
bash "$here/stop-servers.sh" "$TARVIX_TEST_ROOT"
sleep 0.2
kill -0 "$pid" 2>/dev/null && { fail "the cleanup did not stop the killed run's server"; kill -KILL "$pid"; }
[ -z "$(ls -A "$TARVIX_TEST_ROOT")" ] || fail "the cleanup did not remove the killed run's folder"

rm -rf "$1"
[ $failures -eq 0 ] && echo "isolation: all checks passed"
exit $((failures > 0))
