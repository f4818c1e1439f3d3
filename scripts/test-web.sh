#!/bin/sh
# The tests of what make web built (make test-web): the npm package, installed from its tarball
# as a user would, under node --test and against its TypeScript declarations, then the page in the
# system's chromium, driven by playwright-core. npm ci installs what the tests need from
# web/tests/package-lock.json into TEST_DIR. Screenshots go to SCREENSHOTS.
# With COUNTS, how many tests passed and failed goes there and, for make's stage, on descriptor 3.
#   test-web.sh WEB_OUTPUT TEST_DIR SCREENSHOTS [COUNTS]
set -eu
web=$(cd "$1" && pwd) tests=$2 shots=$3 counts=${4:-}
passed=0 failed=0
node_test() {  # FILE: node --test, counting what its TAP summary says
  status=0
  node --test --test-reporter=tap "$1" >"$tests/tap.out" 2>&1 || status=$?
  cat "$tests/tap.out"
  if [ "$status" -ne 0 ]; then  # what failed once more, last, where a shortened log still shows it
    echo "what failed in $1:"
    awk '/^ *not ok /{on=1} on{print} on && /^ *\.\.\.$/{on=0}' "$tests/tap.out"
  fi
  pass=$(sed -n 's/^# pass //p' "$tests/tap.out" | tail -n 1)
  fail=$(sed -n 's/^# fail //p' "$tests/tap.out" | tail -n 1)
  passed=$((passed + ${pass:-0}))
  failed=$((failed + ${fail:-0}))
  if [ -n "$counts" ]; then
    echo "$passed $failed" >"$counts"
    { echo "$passed passed, $failed failed" >&3; } 2>/dev/null || true
  fi
  return "$status"
}

mkdir -p "$tests"
cp web/tests/package.json web/tests/package-lock.json web/tests/usage.mts "$tests/"
(cd "$tests" && npm ci --no-audit --no-fund --loglevel=error &&
  npm install --no-save --no-audit --no-fund --loglevel=error "$(ls "$web"/soranagi-*.tgz)")

export SORANAGI_TEST_MODULES="$tests"
node_test web/tests/package.test.mjs
(cd "$tests" && node_modules/.bin/tsc --noEmit --strict --module nodenext --moduleResolution nodenext \
  --target es2022 usage.mts)

export SORANAGI_PAGE="$web" SORANAGI_SCREENSHOTS="$shots"
node_test web/tests/page.test.mjs
echo "screenshots of the page: $shots/web-*.png"
