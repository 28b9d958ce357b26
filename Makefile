# The README's commands (`./vexlo.sh TARGET` runs them on a machine that has no make yet).
# Every target installs what a fresh Debian machine lacks first.
JOBS ?= $(shell nproc)
CTEST_JOBS ?= $(JOBS)
# A run that finds no tests is a broken build, not a pass.
CTEST = ctest -j $(CTEST_JOBS) --no-tests=error $(CTEST_ARGS)
# `make fuzz` runs each target for FUZZ_RUNS inputs; `make fuzz-smoke` for FUZZ_SMOKE_SECONDS.
FUZZ_RUNS ?= 1000000
FUZZ_SMOKE_SECONDS ?= 5

.PHONY: deps build play test bench soak fuzz fuzz-smoke fuzz-build asan wasm web serve clean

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

# The browser page in build/web/page; `make serve` serves it on 127.0.0.1 (ADDRESS=0.0.0.0 or
# a LAN address lets a phone on the same network play it; PORT picks the port).
ADDRESS ?= 127.0.0.1
PORT ?= 8080
web: deps
	@cmake --preset web >/dev/null
	@cmake --build --preset web -j $(JOBS)
	@echo "page: build/web/page ($$(du -sh build/web/page | cut -f1))"

serve: web
	scripts/serve-web --address $(ADDRESS) --port $(PORT)

# The libFuzzer targets are built by the sanitizer build (clang, AddressSanitizer + UBSan),
# next to the tests: one compile of the engine and game serves both.
fuzz-build: deps
	@cmake --preset asan >/dev/null
	@cmake --build --preset asan -j $(JOBS)

# Each target runs from its checked-in seeds (tests/fuzz/corpus/<name>); new inputs go to
# build/fuzz/corpus/<name>, never into the source tree. A crash stops the run and leaves its
# input in build/fuzz/. Each line ends with the target's runs per second.
FUZZ_EACH = set -e; mkdir -p build/fuzz; found=0; for f in build/asan/tests/fuzz/fuzz_*; do \
	    case $$f in *_replay) continue;; esac; \
	    [ -x "$$f" ] || continue; found=1; name=$$(basename $$f); \
	    mkdir -p build/fuzz/corpus/$$name; \
	    echo "== $$name ($(1))"; \
	    $$f $(2) -rss_limit_mb=2048 -artifact_prefix=build/fuzz/$$name- \
	        build/fuzz/corpus/$$name tests/fuzz/corpus/$$name >build/fuzz/$$name.log 2>&1 \
	        || { tail -40 build/fuzz/$$name.log; exit 1; }; \
	    grep '^Done' build/fuzz/$$name.log | \
	        awk '{ printf "   %s runs in %s s: %d runs/s\n", $$2, $$5, $$2 / ($$5 > 0 ? $$5 : 1) }'; \
	    done; \
	    [ $$found = 1 ] || { echo "no fuzz targets built (tests/fuzz/CMakeLists.txt)"; exit 1; }

fuzz: fuzz-build
	@$(call FUZZ_EACH,$(FUZZ_RUNS) inputs,-runs=$(FUZZ_RUNS))

# A few seconds per target from the seed corpus: what CI runs.
fuzz-smoke: fuzz-build
	@$(call FUZZ_EACH,$(FUZZ_SMOKE_SECONDS) s,-max_total_time=$(FUZZ_SMOKE_SECONDS))

clean:
	rm -rf build
