# The two set-up commands. Each installs what is missing, configures, builds, then runs.
#   make run      opens the window; without a display, converts a sample with soranagi-cli
#   make test     builds with warnings as errors and runs the whole test suite, then runs it again
#                 under the sanitizers, fuzzes every entry point for a bounded time, and builds and
#                 checks the Debian packages
# and one more:
#   make package  builds the Debian packages soranagi and soranagi-cli into build/packages/
#
# Each stage says in one line what it does and how it ended; what the tools print goes into a log
# under $(LOGS), and the end of that log is shown when a stage fails.

JOBS ?= $(shell nproc)
RUN_BUILD ?= build/release
TEST_BUILD ?= build/test
LOGS ?= build/logs
STAGE = ./scripts/stage.sh
# Builds run by CMake's own makefiles do not say which directory they enter.
MAKEFLAGS += --no-print-directory

.PHONY: run test deps run-deps package-deps

# What building and running need; what testing needs on top (which includes packaging); what
# packaging needs on top.
run-deps:
	@./scripts/install-deps.sh run
deps:
	@./scripts/install-deps.sh run test package
package-deps:
	@./scripts/install-deps.sh run package

run: run-deps
	@$(STAGE) $(LOGS)/run-build.log "building $(RUN_BUILD) (log: $(LOGS)/run-build.log)" sh -c \
	  'cmake -S . -B $(RUN_BUILD) -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF \
	     -DSORANAGI_BUILD_BENCH=OFF && cmake --build $(RUN_BUILD) -j $(JOBS)'
	@if [ -n "$${DISPLAY:-}$${WAYLAND_DISPLAY:-}" ]; then \
	  $(RUN_BUILD)/ui/soranagi; \
	else \
	  ./scripts/sample.sh $(RUN_BUILD); \
	fi

test: deps
	@$(STAGE) $(LOGS)/test-build.log "building $(TEST_BUILD) with warnings as errors" sh -c \
	  'cmake -S . -B $(TEST_BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo \
	     -DSORANAGI_WARNINGS_AS_ERRORS=ON && cmake --build $(TEST_BUILD) -j $(JOBS)'
	@$(STAGE) $(LOGS)/tests.log "running the tests" \
	  ./scripts/ctest-result.sh $(LOGS)/tests.counts $(TEST_BUILD) -j $(JOBS)
	@$(MAKE) test-sanitizers
	@$(MAKE) fuzz
	@$(MAKE) package
	@$(MAKE) test-web
	@./scripts/test-summary.sh $(LOGS) $(FUZZ_BUILD) $(PACKAGES)

# The whole test suite once more, built with AddressSanitizer and UndefinedBehaviorSanitizer; any
# report fails the test that caused it.
ASAN_BUILD ?= build/asan
SANITIZERS = -fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer

# Every fuzz target built with clang as a libFuzzer program, and run FUZZ_SECONDS each.
FUZZ_BUILD ?= build/fuzz
FUZZ_SECONDS ?= 30

.PHONY: test-sanitizers fuzz bench

test-sanitizers: deps
	@$(STAGE) $(LOGS)/sanitizers-build.log "building $(ASAN_BUILD) with the sanitizers" sh -c \
	  'cmake -S . -B $(ASAN_BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo \
	     -DSORANAGI_WARNINGS_AS_ERRORS=ON -DSORANAGI_BUILD_BENCH=OFF "-DCMAKE_CXX_FLAGS=$(SANITIZERS)" \
	   && cmake --build $(ASAN_BUILD) -j $(JOBS)'
	@UBSAN_OPTIONS=print_stacktrace=1 $(STAGE) $(LOGS)/tests-sanitizers.log \
	  "running the tests under the sanitizers" \
	  ./scripts/ctest-result.sh $(LOGS)/tests-sanitizers.counts $(ASAN_BUILD) -j $(JOBS)

fuzz: deps
	@$(STAGE) $(LOGS)/fuzz-build.log "building the fuzz targets in $(FUZZ_BUILD) with clang" sh -c \
	  'cmake -S . -B $(FUZZ_BUILD) -DCMAKE_CXX_COMPILER=clang++-14 -DCMAKE_BUILD_TYPE=RelWithDebInfo \
	     -DSORANAGI_WARNINGS_AS_ERRORS=ON -DSORANAGI_BUILD_BENCH=OFF -DSORANAGI_FUZZ=ON \
	   && cmake --build $(FUZZ_BUILD) -j $(JOBS) --target soranagi_fuzz_targets'
	@echo "fuzzing every target for $(FUZZ_SECONDS) s, $(JOBS) at a time (logs: $(FUZZ_BUILD)/fuzz-logs)"
	@./fuzz/run.sh $(FUZZ_BUILD) $(FUZZ_SECONDS)

# The benchmarks, by hand: the four conversions in the engine, then the converter against iconv.
BENCH_BUILD ?= build/bench

bench: deps
	cmake -S . -B $(BENCH_BUILD) -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF
	cmake --build $(BENCH_BUILD) -j $(JOBS)
	$(BENCH_BUILD)/bench/soranagi-engine-bench
	./bench/compare-iconv.sh $(BENCH_BUILD)

# The Debian packages, built from a copy of the tree without running the tests (make test runs
# them), checked with lintian, then unpacked into a temporary folder and tried from there. Nothing
# is installed on the system.
PACKAGES ?= build/packages

.PHONY: package

package: package-deps
	@$(STAGE) $(LOGS)/packages.log "building the Debian packages into $(PACKAGES), with lintian" \
	  ./scripts/build-packages.sh $(PACKAGES) $(JOBS)
	@$(STAGE) $(LOGS)/packages-check.log "unpacking and trying the packages" \
	  ./scripts/check-packages.sh $(PACKAGES)

# The page and the npm package, the engine in WebAssembly built with emscripten, into build/web/
# without touching the other builds; and their tests, the page in chromium and the package under
# node, with the page's screenshots in $(TEST_BUILD)/.
WEB ?= build/web
WEB_BUILD ?= build/web-build

.PHONY: web web-deps test-web

web-deps:
	@./scripts/install-deps.sh run web

web: web-deps
	@$(STAGE) $(LOGS)/web-build.log "building the page and the npm package into $(WEB) with emscripten" \
	  ./scripts/build-web.sh $(WEB_BUILD) $(WEB) $(JOBS)

test-web: web
	@$(STAGE) $(LOGS)/tests-web.log "testing the npm package under node and the page in chromium" \
	  ./scripts/test-web.sh $(WEB) $(WEB_BUILD)/test $(TEST_BUILD) $(LOGS)/tests-web.counts
