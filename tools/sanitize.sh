#!/usr/bin/env bash
# Builds the game and its tests with AddressSanitizer and
# UndefinedBehaviorSanitizer in build-asan/ and runs every test there. Any
# report from the sanitizers fails the test that caused it.
set -euo pipefail
cd "$(dirname "$0")/.."
tools/install-deps.sh test
BUILD_DIR=build-asan tools/build.sh -DBUILD_TESTING=ON -DTICTACTOE_SANITIZE=ON \
    -DTICTACTOE_REQUIRE_TEST_TOOLS=ON
supp=$PWD/tools/sanitizers
export ASAN_OPTIONS="detect_leaks=1:strict_init_order=1:detect_stack_use_after_return=1"
export LSAN_OPTIONS="suppressions=$supp/lsan.supp:print_suppressions=0"
export UBSAN_OPTIONS="halt_on_error=1:print_stacktrace=1:suppressions=$supp/ubsan.supp"
# Each test that needs a display gets one of its own from ctest, as in
# tools/test.sh, which this run also checks for leftovers.
tools/check-leftovers.sh \
    ctest --test-dir build-asan --output-on-failure --no-tests=error --parallel "$(nproc)" "$@"
