#!/usr/bin/env bash
# Installs the Debian packages the game needs to build, run and test, and any named as
# arguments; only what is missing.
set -euo pipefail

packages=(cmake ninja-build g++ qt6-base-dev fonts-dejavu-core
    # The tests: an X server for the smoke test, fontconfig's fc-match, the desktop fonts the
    # window is tried with and the License text's colour emoji.
    xvfb xdotool fontconfig fonts-noto-core fonts-cantarell fonts-noto-color-emoji
    "$@")
missing=()
for package in "${packages[@]}"; do
    dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed" ||
        missing+=("$package")
done
if ((${#missing[@]})); then
    apt-get update
    DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends "${missing[@]}"
fi
