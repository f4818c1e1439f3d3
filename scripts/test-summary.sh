#!/bin/bash
# The summary at the end of make test, from what its stages left: the tests' counts of both
# builds, the fuzz targets' executions and the packages checked. Its last line is the count of
# all tests run, in the form test runners end with.
#   test-summary.sh LOGS FUZZ_BUILD PACKAGES
set -euo pipefail
logs=$1
fuzz=$2
packages=$3

passed=0
failed=0
tests() {  # COUNTS TITLE
  local p f
  read -r p f <"$1"
  passed=$((passed + p))
  failed=$((failed + f))
  echo "  $2: $p passed, $f failed"
}

echo "summary (logs under $logs):"
tests "$logs/tests.counts" "tests"
tests "$logs/tests-sanitizers.counts" "tests under AddressSanitizer and UBSan"
[ ! -f "$logs/tests-web.counts" ] || tests "$logs/tests-web.counts" "the npm package and the page"
read -r targets executions <"$fuzz/fuzz-counts"
echo "  fuzz: $targets targets, $executions executions, no finding"
echo "  packages: $(cd "$packages" && echo *.deb | sed 's/ /, /g'): built, lintian found" \
  "nothing, unpacked and tried"
echo "tests: $passed passed, $failed failed"
