#!/usr/bin/env bash
# stop-servers.sh <folder>...
# Stops every server group registered under the folders given (a file servers/<pgid> holding
# the group leader's start time, so a reused process number is left alone) and removes the
# folders of finished runs. CTest runs it as the cleanup fixture of every test, with the folder
# of all runs: what a killed test left running ends here.
set -u
stop_group() { # pgid, start time
    stat=$(cat "/proc/$1/stat" 2>/dev/null) || return 0
    # Field 22 is the start time; the command name (field 2) may hold spaces, so count from ')'.
    started=$(printf '%s\n' "${stat##*) }" | cut -d' ' -f20)
    [ "$started" = "$2" ] || return 0
    kill -TERM -- "-$1" 2>/dev/null
    for _ in 1 2 3 4 5 6 7 8 9 10; do
        kill -0 -- "-$1" 2>/dev/null || return 0
        sleep 0.2
    done
    kill -KILL -- "-$1" 2>/dev/null
    return 0
}
stop_run() { # the folder of one run
    for entry in "$1"/servers/*; do
        [ -f "$entry" ] || continue
        stop_group "$(basename "$entry")" "$(cat "$entry")"
        rm -f "$entry"
    done
    # Files a test makes outside its home (a print job's PDF in the account's ~/PDF), one
    # pattern a line, in case the test could not remove them itself.
    if [ -f "$1/made-outside" ]; then
        while IFS= read -r pattern; do
            [ -n "$pattern" ] && rm -f -- $pattern
        done <"$1/made-outside"
    fi
}
for folder in "$@"; do
    [ -d "$folder" ] || continue
    if [ -d "$folder/servers" ]; then
        stop_run "$folder"
    else # the folder of all runs
        for run in "$folder"/run.*; do
            [ -d "$run" ] || continue
            stop_run "$run"
            rm -rf "$run"
        done
    fi
done
exit 0
