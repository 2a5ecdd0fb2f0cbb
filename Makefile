# The two commands a newcomer needs: `make play` and `make test`.
.PHONY: play test bench asan-test deps configure build clean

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

asan-test: deps
	cmake --preset asan > build-configure-asan.log || { cat build-configure-asan.log; exit 1; }
	cmake --build --preset asan -j $(JOBS)
	$(HEADLESS) ctest --preset asan

bench: deps
	cmake --preset release > build-configure-release.log || { cat build-configure-release.log; exit 1; }
	cmake --build --preset release -j $(JOBS)
	@for b in $$(find build-release/bench -type f -name 'bench_*' -perm -u+x | sort); do echo "== $$b"; $(HEADLESS) "$$b" || exit 1; done

clean:
	rm -rf build build-asan build-release
