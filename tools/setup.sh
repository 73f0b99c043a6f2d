#!/usr/bin/env bash
# Installs what a fresh Debian machine lacks to build the editor and its
# tests, then configures and builds. Safe to run again: it installs nothing
# that is present and rebuilds only what changed. Unless HOVEDIT_SANITIZE=0,
# it also installs clang with its sanitizer and libFuzzer runtimes and the
# symbolizer, for the sanitizer and fuzz stage of tools/run-tests.sh.
set -euo pipefail
cd "$(dirname "$0")/.."

packages=(cmake ninja-build g++ qt6-base-dev libgl-dev libgtest-dev libgmock-dev
          libbenchmark-dev gettext xvfb xauth)
if [ "${HOVEDIT_SANITIZE:-1}" != 0 ]; then
  packages+=(clang libclang-rt-dev llvm)
fi
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  echo "Installing: ${missing[*]}"
  sudo=""
  [ "$(id -u)" -ne 0 ] && sudo="sudo"
  $sudo apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq "${missing[@]}"
fi

build_dir=${HOVEDIT_BUILD_DIR:-build}
if [ ! -f "$build_dir/build.ninja" ]; then
  cmake -S . -B "$build_dir" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo "$@"
fi
cmake --build "$build_dir" -j "${HOVEDIT_JOBS:-$(nproc)}"
