#!/usr/bin/env bash
# Builds everything (installing what is missing) and runs every test headless.
set -euo pipefail
cd "$(dirname "$0")/.."
bash tools/setup.sh
build_dir=${HOVEDIT_BUILD_DIR:-build}
export QT_QPA_PLATFORM=offscreen
ctest --test-dir "$build_dir" --output-on-failure -j "${HOVEDIT_JOBS:-$(nproc)}" --timeout 300
