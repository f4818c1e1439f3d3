#!/bin/sh
# Builds the page and the npm package into OUTPUT (make web): the code page tables by a native
# build of their generator (emscripten has no iconv of glibc's), then the engine in WebAssembly
# with Debian's emscripten, then the package packed with npm. Leaves every other build alone.
#   build-web.sh BUILD_DIR OUTPUT [JOBS]
set -eu
build=$1 output=$2 jobs=${3:-2}
case $build in /*) ;; *) build=$PWD/$build ;; esac
case $output in /*) ;; *) output=$PWD/$output ;; esac

# Debian's emscripten needs Debian's acorn, which a node installed from elsewhere does not look for.
export NODE_PATH="/usr/share/nodejs${NODE_PATH:+:$NODE_PATH}"

cmake -S . -B "$build/host" -DCMAKE_BUILD_TYPE=Release -DSORANAGI_BUILD_GUI=OFF \
  -DBUILD_TESTING=OFF -DSORANAGI_BUILD_BENCH=OFF >/dev/null
cmake --build "$build/host" -j "$jobs" --target soranagi_cp932_tables

emcmake cmake -S . -B "$build/wasm" -DCMAKE_BUILD_TYPE=Release \
  "-DSORANAGI_CP932_TABLES=$build/host/codepage/Cp932TableData.cpp" \
  "-DSORANAGI_WEB_OUTPUT=$output" >/dev/null
cmake --build "$build/wasm" -j "$jobs"

rm -f "$output"/soranagi-*.tgz
(cd "$output/npm" && npm pack --pack-destination ..)
echo "the page: $output/index.html; the npm package: $(ls "$output"/soranagi-*.tgz)"
