# The README's commands. Every target installs what a fresh Debian machine lacks first.
JOBS ?= $(shell nproc)
CTEST_JOBS ?= $(JOBS)
# A run that finds no tests is a broken build, not a pass.
CTEST = ctest -j $(CTEST_JOBS) --no-tests=error $(CTEST_ARGS)
FUZZ_SECONDS ?= 20

.PHONY: deps build play test bench soak fuzz asan wasm clean

deps:
	@scripts/install-deps

build: deps
	@cmake --preset release >/dev/null
	@cmake --build --preset release -j $(JOBS)

play: build
	build/release/vexlo $(ARGS)

test: build
	$(CTEST) --preset release

bench: build
	@set -e; found=0; for b in build/release/bench/bench_*; do \
	    [ -x "$$b" ] || continue; found=1; echo "== $$b"; $$b $(BENCH_ARGS); done; \
	    [ $$found = 1 ] || { echo "no benchmarks built"; exit 1; }

soak: build
	python3 tests/e2e/soak_test.py build/release/vexlo $${SOAK_SECONDS:-1800}
	python3 tests/e2e/save_crash_test.py build/release/vexlo $${SAVE_CRASH_TRIALS:-50}

asan: deps
	@cmake --preset asan >/dev/null
	@cmake --build --preset asan -j $(JOBS)
	$(CTEST) --preset asan

wasm: deps
	@cmake --preset wasm >/dev/null
	@cmake --build --preset wasm -j $(JOBS)
	$(CTEST) --preset wasm

# Each target fuzzes for FUZZ_SECONDS; new inputs go to build/fuzz/corpus/<name> (never into
# the source tree), seeded from tests/fuzz/corpus/<name>, else from tests/fuzz/corpus.
fuzz: deps
	@cmake --preset fuzz >/dev/null
	@cmake --build --preset fuzz -j $(JOBS)
	@set -e; found=0; for f in build/fuzz/tests/fuzz/fuzz_*; do \
	    [ -x "$$f" ] || continue; found=1; name=$$(basename $$f); \
	    mkdir -p build/fuzz/corpus/$$name; seeds=; \
	    if [ -d tests/fuzz/corpus/$$name ]; then seeds=tests/fuzz/corpus/$$name; \
	    elif [ -d tests/fuzz/corpus ]; then seeds=tests/fuzz/corpus; fi; \
	    echo "== $$name ($(FUZZ_SECONDS) s)"; \
	    $$f -max_total_time=$(FUZZ_SECONDS) -rss_limit_mb=2048 \
	        build/fuzz/corpus/$$name $$seeds >build/fuzz/$$name.log 2>&1 \
	        || { tail -40 build/fuzz/$$name.log; exit 1; }; \
	    tail -1 build/fuzz/$$name.log; done; \
	    [ $$found = 1 ] || { echo "no fuzz targets built (tests/fuzz/CMakeLists.txt)"; exit 1; }

clean:
	rm -rf build
