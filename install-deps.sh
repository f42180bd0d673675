#!/usr/bin/env bash
# Installs exactly what building and testing JOV_2012 needs, from Debian packages.
# Safe to run again: apt-get skips what is already there.
set -euo pipefail
export DEBIAN_FRONTEND=noninteractive
SUDO=""
if [ "$(id -u)" -ne 0 ]; then SUDO="sudo"; fi
$SUDO apt-get -o DPkg::Lock::Timeout=600 update -qq
$SUDO apt-get -o DPkg::Lock::Timeout=600 install -y -qq --no-install-recommends \
  cmake g++ make ninja-build pkg-config \
  qt6-base-dev qt6-base-dev-tools qt6-translations-l10n \
  libzip-dev zip unzip \
  libgtest-dev libgmock-dev \
  libsqlite3-dev \
  xvfb xauth fonts-dejavu-core >/dev/null
