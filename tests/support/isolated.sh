#!/usr/bin/env bash
# isolated.sh <program> [arguments...]
# Runs one test in a home of its own: HOME, the XDG folders and the folder where the test's
# servers register are made fresh under $TARVIX_TEST_ROOT and removed afterwards, so a test
# never reads or changes the real user's files. Servers a test started in their own process
# group (tests/support/ServerGroup.h) and left behind are stopped here when the test ends, and
# by stop-servers.sh from CTest's cleanup fixture when this script itself was killed.
set -u
root=${TARVIX_TEST_ROOT:?TARVIX_TEST_ROOT names the folder for the tests homes}
mkdir -p "$root" || exit 1
run=$(mktemp -d "$root/run.XXXXXX") || exit 1
# Print servers' filters run as an unprivileged user and must reach files under the home.
chmod 755 "$run"
for sub in home config data cache state runtime servers; do mkdir "$run/$sub" || exit 1; done
chmod 700 "$run/runtime"
export HOME="$run/home" XDG_CONFIG_HOME="$run/config" XDG_DATA_HOME="$run/data" \
    XDG_CACHE_HOME="$run/cache" XDG_STATE_HOME="$run/state" XDG_RUNTIME_DIR="$run/runtime" \
    TARVIX_TEST_SERVERS="$run/servers"
: "${QT_QPA_PLATFORM:=offscreen}"
export QT_QPA_PLATFORM
# The tests read the program's English whatever the machine's locale: LANGUAGE decides the
# language before LC_ALL and LANG, which tests set for figures and dates. A test of another
# language says so (--language, or LANGUAGE of its own).
export LANGUAGE=en

"$@" &
child=$!
trap 'kill -TERM $child 2>/dev/null' TERM INT HUP
status=0
wait $child || status=$?
# A signal to this script interrupts the wait: wait again for the test's own end.
while kill -0 $child 2>/dev/null; do
    wait $child
    status=$?
done
bash "$(dirname "$0")/stop-servers.sh" "$run"
rm -rf "$run"
exit $status
