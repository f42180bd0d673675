#!/usr/bin/env bash
# Installs exactly what building, testing and running JOV_2012 needs, from Debian packages.
# Safe to run again: apt-get skips what is already there.
set -euo pipefail
export DEBIAN_FRONTEND=noninteractive
SUDO=""
if [ "$(id -u)" -ne 0 ]; then SUDO="sudo"; fi

# apt-get waits for the dpkg lock (DPkg::Lock::Timeout) but gives up at once on the lock of the
# package lists and of the download cache, which a package job started with the machine holds
# while it refreshes the lists. A step refused for a lock is tried again until the lock is free,
# for ten minutes at the most; any other failure stops at once.
apt_get() {
  local fim=$((SECONDS + 600)) erros avisado=""
  erros=$(mktemp)
  until $SUDO env LC_ALL=C apt-get -o DPkg::Lock::Timeout=600 "$@" 2>"$erros"; do
    if ! grep -q "Could not get lock" "$erros" || [ "$SECONDS" -ge "$fim" ]; then
      cat "$erros" >&2
      rm -f "$erros"
      return 1
    fi
    if [ -z "$avisado" ]; then
      echo "Another package job holds apt's lock; waiting for it to end..." >&2
      avisado=1
    fi
    sleep 5
  done
  cat "$erros" >&2
  rm -f "$erros"
}

apt_get update -qq
# x11-apps brings xcalc, the small calculator the tools menu starts when the desktop has
# registered none of its own (it needs only the X libraries, no desktop).
apt_get install -y -qq --no-install-recommends \
  cmake g++ make ninja-build pkg-config \
  qt6-base-dev qt6-base-dev-tools qt6-translations-l10n \
  libzip-dev zip unzip \
  libgtest-dev libgmock-dev \
  libsqlite3-dev \
  xvfb xauth fonts-dejavu-core \
  x11-apps >/dev/null
