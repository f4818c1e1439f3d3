#!/bin/bash
# Runs the tests of a build with ctest, for stage.sh: ctest's output goes where stage.sh keeps it,
# and how many tests passed and failed goes on file descriptor 3 and into COUNTS, for the summary
# at the end of make test.
#   ctest-result.sh COUNTS BUILD_DIR [CTEST_ARG ...]
set -uo pipefail
counts=$1
build=$2
shift 2
ctest --test-dir "$build" --output-on-failure --no-tests=error "$@" | tee "$counts.out"
status=${PIPESTATUS[0]}
# "100% tests passed, 0 tests failed out of 401"
line=$(grep -E '^[0-9]+% tests passed, [0-9]+ tests? failed out of [0-9]+' "$counts.out" | tail -n 1)
rm -f "$counts.out"
if [ -n "$line" ]; then
  failed=$(echo "$line" | sed -E 's/.* ([0-9]+) tests? failed.*/\1/')
  total=$(echo "$line" | sed -E 's/.*out of ([0-9]+).*/\1/')
  echo "$((total - failed)) $failed" >"$counts"
  echo "$((total - failed)) passed, $failed failed" >&3
fi
exit "$status"
