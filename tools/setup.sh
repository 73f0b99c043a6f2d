#!/usr/bin/env bash
# Installs what a fresh Debian machine lacks to build the editor and its
# tests, then configures and builds. Safe to run again: it installs nothing
# that is present and rebuilds only what changed. Unless HOVEDIT_SANITIZE=0,
# it also installs clang with its sanitizer and libFuzzer runtimes and the
# symbolizer, for the sanitizer and fuzz stage of tools/run-tests.sh.
# With HOVEDIT_EDITOR_ONLY=1 it installs and builds only what the editor
# itself needs, so that the first start does not wait for the test suite.
# HOVEDIT_DRY_RUN=1 prints what it would install and build, and does neither.
set -euo pipefail
cd "$(dirname "$0")/.."

editor_only=${HOVEDIT_EDITOR_ONLY:-0}
packages=(cmake ninja-build g++ qt6-base-dev libgl-dev xvfb xauth)
if [ "$editor_only" != 1 ]; then
  packages+=(libgtest-dev libgmock-dev libbenchmark-dev gettext)
  if [ "${HOVEDIT_SANITIZE:-1}" != 0 ]; then
    packages+=(clang libclang-rt-dev llvm)
  fi
fi
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done

build_dir=${HOVEDIT_BUILD_DIR:-build}
# One build folder serves both commands: the editor's configures it without
# the tests, and the test command switches them on in the same folder, so the
# library is compiled once for both.
configure=()
if [ "$editor_only" = 1 ]; then
  [ -f "$build_dir/build.ninja" ] || configure=(-DHOVEDIT_TESTS=OFF)
  targets=(--target hovedit)
else
  if [ ! -f "$build_dir/build.ninja" ] ||
     grep -q '^HOVEDIT_TESTS:BOOL=OFF$' "$build_dir/CMakeCache.txt" 2>/dev/null; then
    configure=(-DHOVEDIT_TESTS=ON)
  fi
  targets=()
fi

if [ "${HOVEDIT_DRY_RUN:-0}" = 1 ]; then
  echo "packages: ${packages[*]}"
  echo "configure: ${configure[*]}"
  echo "build: ${targets[*]:-all}"
  exit 0
fi

if [ ${#missing[@]} -gt 0 ]; then
  echo "Installing: ${missing[*]}"
  sudo=""
  [ "$(id -u)" -ne 0 ] && sudo="sudo"
  $sudo apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq "${missing[@]}"
fi

if [ ${#configure[@]} -gt 0 ]; then
  cmake -S . -B "$build_dir" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo "${configure[@]}" "$@"
fi
cmake --build "$build_dir" -j "${HOVEDIT_JOBS:-$(nproc)}" "${targets[@]}"
