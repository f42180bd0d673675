#!/usr/bin/env bash
# Installs exactly what building, testing and running JOV_2012 needs, from Debian packages.
# Safe to run again: apt-get skips what is already there.
set -euo pipefail
export DEBIAN_FRONTEND=noninteractive
SUDO=""
if [ "$(id -u)" -ne 0 ]; then SUDO="sudo"; fi
$SUDO apt-get -o DPkg::Lock::Timeout=600 update -qq
# x11-apps brings xcalc, the small calculator the tools menu starts when the desktop has
# registered none of its own (it needs only the X libraries, no desktop).
$SUDO apt-get -o DPkg::Lock::Timeout=600 install -y -qq --no-install-recommends \
  cmake g++ make ninja-build pkg-config \
  qt6-base-dev qt6-base-dev-tools qt6-translations-l10n \
  libzip-dev zip unzip \
  libgtest-dev libgmock-dev \
  libsqlite3-dev \
  xvfb xauth fonts-dejavu-core \
  x11-apps >/dev/null
