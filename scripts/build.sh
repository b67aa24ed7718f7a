#!/usr/bin/env bash
# Configures and builds one build folder, all of it or one target:
# scripts/build.sh FOLDER [--target TARGET] [cmake options...]
set -euo pipefail
cd "$(dirname "$0")/.."
dir=$1
shift
target=()
if [ "${1:-}" = --target ]; then
    target=(--target "$2")
    shift 2
fi
cmake -S . -B "$dir" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo "$@" >/dev/null
cmake --build "$dir" "${target[@]}"
