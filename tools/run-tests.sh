#!/usr/bin/env bash
# Builds everything (installing what is missing) and runs every test headless.
# Then, unless HOVEDIT_SANITIZE=0, the sanitizer and fuzz stage
# (tools/run-sanitized.sh): the whole suite again under AddressSanitizer and
# UndefinedBehaviorSanitizer, and each reader's fuzz target for a bounded time.
set -euo pipefail
cd "$(dirname "$0")/.."
bash tools/setup.sh
build_dir=${HOVEDIT_BUILD_DIR:-build}
export QT_QPA_PLATFORM=offscreen
ctest --test-dir "$build_dir" --output-on-failure -j "${HOVEDIT_JOBS:-$(nproc)}" --timeout 300 |
  tee "$build_dir/ctest.log"
if [ "${HOVEDIT_SANITIZE:-1}" = 0 ]; then
  exit 0
fi
echo
bash tools/run-sanitized.sh
# The plain run's closing lines stay the last on screen.
echo
tail -n 3 "$build_dir/ctest.log"
