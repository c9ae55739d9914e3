#!/usr/bin/env bash
# Builds the model, the driver and the model tests with the address and
# undefined-behaviour sanitizers into build-asan/ and runs the model tests.
# With arguments, they go to the test binary instead of ctest
# (e.g. --gtest_filter='Damaged*'). JOBS sets the parallelism (default 8).
set -euo pipefail
cd "$(dirname "$0")/.."
jobs="${JOBS:-8}"
cmake -S . -B build-asan -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DDEADLINE_SANITIZE=ON -DDEADLINE_BUILD_FRAME=OFF -DDEADLINE_BUILD_BENCH=OFF \
  -DDEADLINE_WERROR="${DEADLINE_WERROR:-OFF}" >/dev/null
cmake --build build-asan --parallel "$jobs" --target model_tests deadline-sim
export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
if [ $# -gt 0 ]; then
  ./build-asan/tests/model_tests "$@"
else
  ctest --test-dir build-asan --output-on-failure --parallel "$jobs"
fi
