#!/usr/bin/env bash
# Installs what is needed, builds everything and runs every test.
set -euo pipefail
cd "$(dirname "$0")"
./install-deps.sh
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DJOV_BUILD_TESTS=ON >/dev/null
cmake --build build --parallel
cd build
ctest --output-on-failure --parallel "$(nproc)" --timeout 300
