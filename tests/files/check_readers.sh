#!/bin/sh
# Reads exported workbooks with readers that are not ours: Python's xlrd (every value, bit for
# bit) and LibreOffice Calc converting every sheet to CSV (every value of a test's tenths).
# Usage: check_readers.sh EXPORT_FILES WORKDIR. Exit 77 (skipped) when no reader is installed.
set -eu
if [ ! -x /usr/bin/python3 ]; then
    echo "SKIPPED: /usr/bin/python3 is missing (apt install python3 python3-xlrd)"
    exit 77
fi
exec /usr/bin/python3 "$(dirname "$0")/check_readers.py" "$@"
