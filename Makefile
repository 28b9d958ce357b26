# The README's commands. Every target installs what a fresh Debian machine lacks first.
JOBS ?= $(shell nproc)
CTEST_JOBS ?= $(JOBS)

.PHONY: deps build play test bench soak fuzz asan wasm clean

deps:
	@scripts/install-deps

build: deps
	@cmake --preset release >/dev/null
	@cmake --build --preset release -j $(JOBS)

play: build
	build/release/vexlo $(ARGS)

test: build
	ctest --test-dir build/release -j $(CTEST_JOBS) --output-on-failure

bench: build
	@for b in build/release/bench/bench_*; do echo "== $$b"; $$b $(BENCH_ARGS) || exit 1; done

soak: build
	VEXLO_SOAK_FULL=1 ctest --test-dir build/release -R Soak --output-on-failure

asan: deps
	@cmake --preset asan >/dev/null
	@cmake --build --preset asan -j $(JOBS)
	ctest --test-dir build/asan -j $(CTEST_JOBS) --output-on-failure

wasm: deps
	@NODE_PATH=/usr/share/nodejs cmake --preset wasm >/dev/null
	@NODE_PATH=/usr/share/nodejs cmake --build --preset wasm -j $(JOBS)
	NODE_PATH=/usr/share/nodejs ctest --test-dir build/wasm --output-on-failure

fuzz: deps
	@cmake --preset fuzz >/dev/null
	@cmake --build --preset fuzz -j $(JOBS)
	@for f in build/fuzz/tests/fuzz/fuzz_*; do echo "== $$f"; $$f -max_total_time=$${FUZZ_SECONDS:-20} -rss_limit_mb=2048 tests/fuzz/corpus 2>&1 | tail -3 || exit 1; done

clean:
	rm -rf build
