#!/bin/sh
# The tests of what make web built (make test-web): the npm package, installed from its tarball
# as a user would, under node --test and against its TypeScript declarations, then the page in the
# system's chromium, driven by playwright-core. npm ci installs what the tests need from
# web/tests/package-lock.json into TEST_DIR. Screenshots go to SCREENSHOTS.
#   test-web.sh WEB_OUTPUT TEST_DIR SCREENSHOTS
set -eu
web=$(cd "$1" && pwd) tests=$2 shots=$3

mkdir -p "$tests"
cp web/tests/package.json web/tests/package-lock.json web/tests/usage.mts "$tests/"
(cd "$tests" && npm ci --no-audit --no-fund --loglevel=error &&
  npm install --no-save --no-audit --no-fund --loglevel=error "$(ls "$web"/soranagi-*.tgz)")

SORANAGI_TEST_MODULES="$tests" node --test web/tests/package.test.mjs
(cd "$tests" && node_modules/.bin/tsc --noEmit --strict --module nodenext --moduleResolution nodenext \
  --target es2022 usage.mts)

SORANAGI_PAGE="$web" SORANAGI_SCREENSHOTS="$shots" SORANAGI_TEST_MODULES="$tests" \
  node --test web/tests/page.test.mjs
echo "screenshots of the page: $shots/web-*.png"
