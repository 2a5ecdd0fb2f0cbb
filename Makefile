# The two commands a newcomer needs: `make play` and `make test`.
.PHONY: play test bench asan-test deps configure build clean

JOBS ?= $(shell nproc)
HEADLESS = SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy

deps:
	bash scripts/install-deps.sh

build/build.ninja:
	cmake --preset default

configure: deps build/build.ninja

build: configure
	cmake --build --preset default -j $(JOBS)

play: build
	./build/app/billiards

test: build
	$(HEADLESS) ctest --preset default

asan-test: deps
	[ -f build-asan/build.ninja ] || cmake --preset asan
	cmake --build --preset asan -j $(JOBS)
	$(HEADLESS) ctest --preset asan

bench: deps
	[ -f build-release/build.ninja ] || cmake --preset release
	cmake --build --preset release -j $(JOBS)
	@for b in $$(find build-release/bench -type f -name 'bench_*' -perm -u+x | sort); do echo "== $$b"; $(HEADLESS) "$$b" || exit 1; done

clean:
	rm -rf build build-asan build-release
