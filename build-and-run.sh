#!/usr/bin/env bash
# Installs what is needed, builds JOV_2012 and starts it.
set -euo pipefail
cd "$(dirname "$0")"
./install-deps.sh
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DJOV_BUILD_TESTS=OFF >/dev/null
cmake --build build --parallel
exec build/bin/JOV_2012 "$@"
