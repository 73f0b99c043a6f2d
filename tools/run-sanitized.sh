#!/usr/bin/env bash
# The sanitizer and fuzz stage of tools/run-tests.sh (also runs alone, after
# tools/setup.sh has installed clang):
#  1. builds the library, the tests and the fuzz targets with clang's
#     AddressSanitizer and UndefinedBehaviorSanitizer in build-asan/ and runs
#     the whole test suite there; any report fails its test;
#  2. writes the seed corpora and runs each fuzz target of fuzz/ for
#     HOVEDIT_FUZZ_SECONDS seconds (default 45), side by side.
# A fuzz finding stops with the input that caused it in
# build-asan/fuzz-artifacts/ and its log in build-asan/fuzz-logs/;
# reproduce it with build-asan/fuzz/<target> <that file>, with
# ASAN_OPTIONS=fast_unwind_on_malloc=0 for whole allocation stacks.
set -euo pipefail
cd "$(dirname "$0")/.."
asan_dir=${HOVEDIT_ASAN_BUILD_DIR:-build-asan}
jobs=${HOVEDIT_JOBS:-$(nproc)}
seconds=${HOVEDIT_FUZZ_SECONDS:-45}

if [ ! -f "$asan_dir/build.ninja" ]; then
  CC=clang CXX=clang++ cmake -S . -B "$asan_dir" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DHOVEDIT_SANITIZE=ON -DHOVEDIT_FUZZ=ON
fi
cmake --build "$asan_dir" -j "$jobs"

export QT_QPA_PLATFORM=offscreen
export ASAN_OPTIONS=detect_leaks=1:check_initialization_order=1:detect_stack_use_after_return=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
export LSAN_OPTIONS=suppressions=$PWD/tools/lsan-suppressions.txt:print_suppressions=0
ASAN_SYMBOLIZER_PATH=$(command -v llvm-symbolizer || true)
export ASAN_SYMBOLIZER_PATH

echo "== Tests under AddressSanitizer and UndefinedBehaviorSanitizer ($asan_dir)"
# Whole allocation stacks for the tests, so that a suppression can name the
# Qt function a leak comes from (Qt is built without frame pointers); the
# fuzzers keep the fast unwinder.
if ! LSAN_OPTIONS=$LSAN_OPTIONS:fast_unwind_on_malloc=0 ctest --test-dir "$asan_dir" --output-on-failure -j "$jobs" --timeout 600 >"$asan_dir/ctest.log" 2>&1; then
  tail -n 200 "$asan_dir/ctest.log"
  echo "Sanitized tests failed (whole log: $asan_dir/ctest.log)"
  exit 1
fi
grep -E "tests passed|Total Test time" "$asan_dir/ctest.log"

echo "== Fuzzing each reader for $seconds s"
seeds=$asan_dir/fuzz-seeds
rm -rf "$seeds"
mkdir -p "$asan_dir/fuzz-logs" "$asan_dir/fuzz-artifacts"
if ! "$asan_dir/fuzz/hovedit_fuzz_seeds" "$seeds" >"$asan_dir/fuzz-logs/seeds.log" 2>&1; then
  cat "$asan_dir/fuzz-logs/seeds.log"
  echo "Writing the seed corpora failed"
  exit 1
fi
read -r -a targets < <(tr ';' ' ' <"$asan_dir/fuzz-targets.txt")

fuzz() {
  local target=$1 name=${1#fuzz_} rc=0
  mkdir -p "$asan_dir/fuzz-corpus/$name"
  # The corpus folder comes first: what the run learns is kept there for
  # the next run; the seeds are only read.
  local dict=() max_len=()
  [ -f "$seeds/$name.dict" ] && dict=(-dict="$seeds/$name.dict")
  # The largest input, one whole file of the format (a whole 220 by 220 map).
  [ -f "$seeds/$name.max_len" ] && max_len=(-max_len="$(cat "$seeds/$name.max_len")")
  # Qt is built without frame pointers, so the fast unwinder's frames past
  # the first call into Qt are whatever the stack holds there: nearly every
  # allocation would store a stack trace of its own for the rest of the
  # run, which slowed the script target to less than half its speed within
  # ten minutes and grew its memory without end. The allocating function
  # and its caller are real frames; a finding is reproduced with whole
  # stacks (see the head of this file).
  # Each target runs in one process that alone writes its corpus folder, so
  # nothing is gained by listing that folder again every second (-reload=0),
  # which cost the script target a few per cent of its time once the folder
  # held a thousand inputs.
  ASAN_OPTIONS=$ASAN_OPTIONS:malloc_context_size=2 \
  "$asan_dir/fuzz/$target" "$asan_dir/fuzz-corpus/$name" "$seeds/$name" "${dict[@]}" "${max_len[@]}" \
    -reload=0 -max_total_time="$seconds" -timeout=30 -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="$asan_dir/fuzz-artifacts/$name-" >"$asan_dir/fuzz-logs/$name.log" 2>&1 || rc=$?
  echo "$rc" >"$asan_dir/fuzz-logs/$name.rc"
}

for target in "${targets[@]}"; do
  while [ "$(jobs -rp | wc -l)" -ge "$jobs" ]; do wait -n || true; done
  fuzz "$target" &
done
wait
failed=0
for target in "${targets[@]}"; do
  name=${target#fuzz_}
  log=$asan_dir/fuzz-logs/$name.log
  runs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$log" | tail -n 1)
  rate=$(sed -n 's/^stat::average_exec_per_sec: *//p' "$log" | tail -n 1)
  if [ "$(cat "$asan_dir/fuzz-logs/$name.rc")" = 0 ] && grep -q "disabled leak detection" "$log"; then
    # libFuzzer stops looking for leaks after each input once more than a
    # thousand inputs have kept more allocations than they freed, run after
    # run, without a leak being found: the target keeps something from one
    # input to the next. The rest of the run is checked only at its end.
    echo "$target: $runs inputs in $seconds s ($rate/s), but leak checks stopped part way:"
    grep -B 1 "disabled leak detection" "$log" | head -n 2
    failed=1
  elif [ "$(cat "$asan_dir/fuzz-logs/$name.rc")" = 0 ]; then
    echo "$target: $runs inputs in $seconds s ($rate/s): no crash, leak, hang or broken promise"
  else
    tail -n 80 "$log"
    input=$(ls -t "$asan_dir/fuzz-artifacts/$name-"* 2>/dev/null | head -n 1)
    echo "$target FAILED (log: $log; input: $input)"
    # The input itself, so that a finding on another machine can be
    # reproduced here: base64 -d | gunzip > input; build-asan/fuzz/<target> input
    if [ -n "$input" ]; then
      echo "The input, gzipped and in base64:"
      gzip -9c "$input" | base64 -w 120
    fi
    failed=1
  fi
done
exit "$failed"
