#!/usr/bin/env bash
# Installs what is missing, builds lum and starts its window.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh
scripts/build.sh build
build/ui/lum
