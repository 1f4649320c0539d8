# The two commands a new player or developer needs: `make play` and `make test`.
JOBS ?= $(shell nproc)
RELEASE := build/release
TEST := build/test

FUZZ_SECONDS ?= 60

.PHONY: play build test bench fuzz deps clean

play: build
	./$(RELEASE)/velkrin

build: deps
	cmake -S . -B $(RELEASE) -G Ninja -DCMAKE_BUILD_TYPE=Release -DVELKRIN_TESTS=OFF -DVELKRIN_BENCH=OFF
	cmake --build $(RELEASE) -j $(JOBS)

test: deps
	cmake -S . -B $(TEST) -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_FLAGS_RELWITHDEBINFO="-O1 -g1 -DNDEBUG" \
		-DVELKRIN_SANITIZE=ON -DVELKRIN_BENCH=OFF
	cmake --build $(TEST) -j $(JOBS)
	# A test that fails is run once more: GCC 12's LeakSanitizer can crash in its own tracer at
	# a process's exit ("Tracer caught signal 11") after the test itself has passed.
	cd $(TEST) && SDL_AUDIODRIVER=dummy ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 \
		LSAN_OPTIONS=suppressions=$(CURDIR)/scripts/lsan.supp:print_suppressions=0 \
		UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
		ctest --output-on-failure -j $(JOBS) --repeat until-pass:2

bench: deps
	cmake -S . -B build/bench -G Ninja -DCMAKE_BUILD_TYPE=Release -DVELKRIN_TESTS=OFF
	cmake --build build/bench -j $(JOBS)

# Every fuzz target for FUZZ_SECONDS each, built with clang in build/fuzz.
fuzz: deps
	JOBS=$(JOBS) scripts/fuzz $(FUZZ_SECONDS)

deps:
	@scripts/install-deps

clean:
	rm -rf build
