#!/usr/bin/env bash
# Installs what is missing, builds the window's program only (not the tests and benchmarks) and starts it.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh
scripts/build.sh build --target lum
build/ui/lum
