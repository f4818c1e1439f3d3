#!/bin/sh
# The tests of what make web built (make test-web): the npm package, unpacked from its tarball,
# under node --test, then the page in the system's chromium, driven by playwright-core, which npm
# ci installs from web/tests/package-lock.json into TEST_DIR. Screenshots go to SCREENSHOTS.
#   test-web.sh WEB_OUTPUT TEST_DIR SCREENSHOTS
set -eu
web=$1 tests=$2 shots=$3

mkdir -p "$tests"
cp web/tests/package.json web/tests/package-lock.json "$tests/"
(cd "$tests" && npm ci --no-audit --no-fund --loglevel=error)

rm -rf "$tests/package"
mkdir -p "$tests/package"
tar -xzf "$web"/soranagi-*.tgz -C "$tests/package"
SORANAGI_PACKAGE="$tests/package/package" node --test web/tests/package.test.mjs

SORANAGI_PAGE="$web" SORANAGI_SCREENSHOTS="$shots" SORANAGI_TEST_MODULES="$tests" \
  node --test web/tests/page.test.mjs
echo "screenshots of the page: $shots/web-*.png"
