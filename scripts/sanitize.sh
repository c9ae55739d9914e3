#!/usr/bin/env bash
# Builds the model, the driver and the model tests with the address and
# undefined-behaviour sanitizers into build-asan/ and runs the model tests.
# Extra arguments go to the test binary (e.g. --gtest_filter=Damaged*).
set -euo pipefail
cd "$(dirname "$0")/.."
cmake -S . -B build-asan -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DDEADLINE_SANITIZE=ON -DDEADLINE_BUILD_FRAME=OFF -DDEADLINE_BUILD_BENCH=OFF \
  -DDEADLINE_WERROR="${DEADLINE_WERROR:-OFF}" >/dev/null
cmake --build build-asan --parallel "${JOBS:-8}" --target model_tests deadline-sim
export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
./build-asan/tests/model_tests "$@"
