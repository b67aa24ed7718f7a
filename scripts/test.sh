#!/usr/bin/env bash
# Installs what is missing, builds everything and runs every test, checks what installing it gives,
# then runs the core and io tests again under AddressSanitizer and UndefinedBehaviorSanitizer.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh
scripts/build.sh build
ctest --test-dir build --output-on-failure -j2
scripts/check_install.sh build
scripts/build.sh build-sanitize -DLUM_SANITIZE=ON -DLUM_GUI=OFF -DLUM_BENCH=OFF
ctest --test-dir build-sanitize --output-on-failure -j2 -LE slow
