#!/usr/bin/env bash
# The editor command must not wait for the test suite: on a fresh build
# folder it installs and builds only the editor, and the test command later
# switches the tests on in the same folder instead of leaving them out.
set -u
top=$(cd "$(dirname "$0")/../.." && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failed=0

expect() {  # expect <what> <output> <grep -E pattern> [absent]
  if [ "${4:-}" = absent ]; then
    grep -qE -- "$3" <<<"$2" && { echo "FAIL: $1: found '$3' in:"; echo "$2"; failed=1; }
  else
    grep -qE -- "$3" <<<"$2" || { echo "FAIL: $1: no '$3' in:"; echo "$2"; failed=1; }
  fi
  return 0
}

export HOVEDIT_DRY_RUN=1 HOVEDIT_BUILD_DIR="$work/build"

editor=$(bash "$top/tools/run-editor.sh" 2>&1)
expect "editor, fresh folder" "$editor" '^build: --target hovedit$'
expect "editor, fresh folder" "$editor" '^configure: -DHOVEDIT_TESTS=OFF$'
expect "editor, fresh folder" "$editor" 'libgtest-dev|libbenchmark-dev|gettext|clang' absent

tests=$(bash "$top/tools/setup.sh" 2>&1)
expect "tests, fresh folder" "$tests" '^build: all$'
expect "tests, fresh folder" "$tests" '^configure: -DHOVEDIT_TESTS=ON$'
expect "tests, fresh folder" "$tests" '^packages: .*libgtest-dev'

# A folder the editor command configured.
mkdir -p "$work/build"
touch "$work/build/build.ninja"
echo 'HOVEDIT_TESTS:BOOL=OFF' >"$work/build/CMakeCache.txt"
tests=$(bash "$top/tools/setup.sh" 2>&1)
expect "tests after the editor" "$tests" '^configure: -DHOVEDIT_TESTS=ON$'
editor=$(bash "$top/tools/run-editor.sh" 2>&1)
expect "editor again" "$editor" '^configure: $'

# A folder the test command configured: the editor builds its one target there.
echo 'HOVEDIT_TESTS:BOOL=ON' >"$work/build/CMakeCache.txt"
editor=$(bash "$top/tools/run-editor.sh" 2>&1)
expect "editor after the tests" "$editor" '^configure: $'
expect "editor after the tests" "$editor" '^build: --target hovedit$'
tests=$(bash "$top/tools/setup.sh" 2>&1)
expect "tests again" "$tests" '^configure: $'

exit "$failed"
