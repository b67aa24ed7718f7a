#!/usr/bin/env bash
# Installs what building and testing lum needs, on Debian as root; quick when all is there.
set -euo pipefail

packages=(cmake ninja-build g++ clang qt6-base-dev qt6-svg-dev libgl-dev libgtest-dev libgmock-dev
          # the record of games: Qt SQL (its CMake files come with qt6-base-dev) and its SQLite driver
          libqt6sql6-sqlite
          libbenchmark-dev libcli11-dev fonts-liberation
          # installing and packaging: icons, the package's dependencies, and the checks of what is installed
          librsvg2-bin dpkg-dev desktop-file-utils appstream shared-mime-info libglib2.0-bin groff-base lintian)

missing=()
for p in "${packages[@]}"; do
    if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed'; then
        missing+=("$p")
    fi
done

if [ ${#missing[@]} -gt 0 ]; then
    echo "Installing: ${missing[*]}"
    sudo=""
    [ "$(id -u)" -eq 0 ] || sudo="sudo"
    $sudo apt-get update -qq
    DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi
