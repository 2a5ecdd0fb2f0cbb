# The two commands a newcomer needs: `make play` and `make test`.
.PHONY: play test shuffle-test bench asan-test clang-build fuzz deps configure build clean

JOBS ?= $(shell nproc)
HEADLESS = SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy

deps:
	bash scripts/install-deps.sh

# Configure every time: it is quick, and it picks up folders that appeared since the last run.
configure: deps
	cmake --preset default > build-configure.log || { cat build-configure.log; exit 1; }

build: configure
	cmake --build --preset default -j $(JOBS)

# The game alone (with the content its tools generate), not the tests and benchmarks.
play: configure
	cmake --build --preset default -j $(JOBS) --target billiards
	./build/app/billiards

test: build
	$(HEADLESS) ctest --preset default

# Every test program run whole in one process, in shuffled orders: a test that leans on what an
# earlier one left behind fails here (ctest runs each test alone).
SEEDS ?= 1 2 3
shuffle-test: build
	@for t in engine/engine_tests solver/solver_tests game/game_tests; do \
	  for s in $(SEEDS); do \
	    log=build/shuffle-$$(basename $$t)-$$s.log; \
	    if $(HEADLESS) build/tests/$$t --gtest_shuffle --gtest_random_seed=$$s > $$log 2>&1; then \
	      echo "$$t seed $$s: $$(grep -o '[0-9]* tests\? from .* ran' $$log)"; \
	    else grep -E '^\[  FAILED|Failure' $$log; echo "$$t failed with seed $$s (log: $$log)"; exit 1; fi; \
	  done; \
	done

# Then each test program once more, whole, with LeakSanitizer on: leaks a run leaves (fonts,
# clips, sequences never resumed) show there, while the single-test runs of ctest would also
# count the objects a test leaves for the next one.
asan-test: deps
	cmake --preset asan > build-configure-asan.log || { cat build-configure-asan.log; exit 1; }
	cmake --build --preset asan -j $(JOBS)
	$(HEADLESS) ctest --preset asan
	@for t in engine/engine_tests solver/solver_tests game/game_tests; do \
	  log=build-asan/leaks-$$(basename $$t).log; \
	  if $(HEADLESS) ASAN_OPTIONS=detect_leaks=1 build-asan/tests/$$t > $$log 2>&1; then echo "$$t: no leaks"; \
	  else grep -E '^\[  FAILED|leak of|^    #[0-9]+ .* \.\./' $$log | head -40; echo "$$t failed (log: $$log)"; exit 1; fi; \
	done

# The tree built by clang with warnings as errors (phones build with clang); not run again.
clang-build: deps
	cmake --preset clang > build-configure-clang.log || { cat build-configure-clang.log; exit 1; }
	cmake --build --preset clang -j $(JOBS)

# The JSON readers fuzzed (libFuzzer, under the sanitizers) for FUZZ_SECONDS, from seeds of
# shipped files; what it finds is left in build-fuzz/ as crash-* files. Not part of the tests.
FUZZ_SECONDS ?= 120
fuzz: deps
	cmake --preset fuzz > build-configure-fuzz.log || { cat build-configure-fuzz.log; exit 1; }
	cmake --build --preset fuzz -j $(JOBS) --target json_loaders_fuzz
	bash tests/fuzz/make-seeds.sh resources build-fuzz/seeds
	mkdir -p build-fuzz/corpus
	cd build-fuzz && $(HEADLESS) ASAN_OPTIONS=detect_leaks=0 tests/fuzz/json_loaders_fuzz corpus seeds \
	  -max_total_time=$(FUZZ_SECONDS) -max_len=65536 -timeout=10 -rss_limit_mb=4096 -print_final_stats=1

bench: deps
	cmake --preset release > build-configure-release.log || { cat build-configure-release.log; exit 1; }
	cmake --build --preset release -j $(JOBS)
	@for b in $$(find build-release/bench -type f -name 'bench_*' -perm -u+x | sort); do echo "== $$b"; $(HEADLESS) "$$b" || exit 1; done

clean:
	rm -rf build build-asan build-release build-clang build-fuzz
