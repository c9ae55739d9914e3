#!/usr/bin/env bash
# Builds with the address and undefined-behaviour sanitizers into build-asan/
# and runs the tests there; any report ends the test that made it.
#   scripts/sanitize.sh                 the model, the driver and the model tests
#   scripts/sanitize.sh --all [REGEX]   the whole game (the picture and music
#                                       tools run sanitized while it builds), then
#                                       the model and frame tests, the driver
#                                       scripts and the install test, or the
#                                       ctest tests matching REGEX
#   scripts/sanitize.sh ARGS...         the model tests' own arguments
#                                       (e.g. --gtest_filter='Damaged*')
# JOBS sets the parallelism (default 8). Not part of CI: it takes a while.
set -euo pipefail
cd "$(dirname "$0")/.."
jobs="${JOBS:-8}"
all=OFF
if [ "${1:-}" = "--all" ]; then
  all=ON
  shift
fi
cmake -S . -B build-asan -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DDEADLINE_SANITIZE=ON -DDEADLINE_BUILD_FRAME=$all -DDEADLINE_BUILD_BENCH=OFF \
  -DDEADLINE_WERROR="${DEADLINE_WERROR:-OFF}" >/dev/null
# intercept_tls_get_addr=0: on some glibc versions the leak checker's thread
# stopper crashes on the runtime's thread-local ranges (under load, in any
# threaded Qt program); the game's own memory is checked the same without it.
export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1:intercept_tls_get_addr=0
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
# Leaks inside the system's own libraries (fonts, the platform plugin) are not ours.
export LSAN_OPTIONS="suppressions=$PWD/scripts/lsan.supp:print_suppressions=0"
export QT_QPA_PLATFORM=offscreen
if [ "$all" = ON ]; then
  cmake --build build-asan --parallel "$jobs"
  ctest --test-dir build-asan --output-on-failure --parallel "$jobs" ${1:+-R "$1"}
  exit
fi
cmake --build build-asan --parallel "$jobs" --target model_tests deadline-sim
if [ $# -gt 0 ]; then
  ./build-asan/tests/model_tests "$@"
else
  ctest --test-dir build-asan --output-on-failure --parallel "$jobs"
fi
