#!/usr/bin/env bash
# Builds the editor (installing what is missing) and starts it. Arguments
# are passed to the editor, e.g. a mission file to open.
set -euo pipefail
cd "$(dirname "$0")/.."
# Only what the editor needs: the tests' libraries and build wait for the
# test command.
HOVEDIT_EDITOR_ONLY=1 bash tools/setup.sh
[ "${HOVEDIT_DRY_RUN:-0}" = 1 ] && exit 0
build_dir=${HOVEDIT_BUILD_DIR:-build}
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
  echo "No display found: starting the editor on a virtual X server (xvfb-run)."
  exec xvfb-run -a -s "-screen 0 1280x1024x24" "$build_dir/hovedit" "$@"
fi
exec "$build_dir/hovedit" "$@"
