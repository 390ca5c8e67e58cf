#!/usr/bin/env bash
# Installs what is missing, builds, and starts the program. Extra arguments go to the program
# (for example a PED file to open).
set -euo pipefail
cd "$(dirname "$0")/.."
bash tools/setup/install-deps.sh
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build
exec build/app/tarvix "$@"
