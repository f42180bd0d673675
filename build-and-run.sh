#!/usr/bin/env bash
# Installs what is needed, builds JOV_2012 and starts it.
set -euo pipefail
cd "$(dirname "$0")"
./install-deps.sh
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DJOV_BUILD_TESTS=OFF >/dev/null
cmake --build build --parallel
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
  echo "No display found: starting JOV_2012 under a virtual display (xvfb-run); end it with Ctrl+C."
  exec xvfb-run -a -s "-screen 0 1280x1024x24" build/bin/JOV_2012 "$@"
fi
exec build/bin/JOV_2012 "$@"
