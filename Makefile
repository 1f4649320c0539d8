# The two commands a new player or developer needs: `make play` and `make test`.
JOBS ?= $(shell nproc)
# The optimized tree: the game, the benchmarks and the slow tests.
RELEASE := build/release
# The sanitized tree: the fast tests, under AddressSanitizer and UndefinedBehaviorSanitizer.
TEST := build/test

FUZZ_SECONDS ?= 60

TEST_ENV := SDL_AUDIODRIVER=dummy ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 \
	LSAN_OPTIONS=suppressions=$(CURDIR)/scripts/lsan.supp:print_suppressions=0 \
	UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1

.PHONY: play build test test-fast test-slow bench fuzz deps release-tree test-tree clean

play: build
	./$(RELEASE)/velkrin

build: release-tree
	cmake --build $(RELEASE) -j $(JOBS) --target velkrin

# Every test: the fast ones sanitized, then the slow ones (whole missions, the campaign, the
# shipped levels) in the optimized tree.
test: test-fast test-slow

# A test that fails is run once more: GCC 12's LeakSanitizer can crash in its own tracer at
# a process's exit ("Tracer caught signal 11") after the test itself has passed.
test-fast: test-tree
	cmake --build $(TEST) -j $(JOBS)
	cd $(TEST) && $(TEST_ENV) ctest --output-on-failure -j $(JOBS) --repeat until-pass:2 -LE slow

test-slow: release-tree
	cmake --build $(RELEASE) -j $(JOBS) --target velkrin velkrin_tests
	cd $(RELEASE) && $(TEST_ENV) ctest --output-on-failure -j $(JOBS) -L slow

bench: release-tree
	cmake --build $(RELEASE) -j $(JOBS)

release-tree: deps
	cmake -S . -B $(RELEASE) -G Ninja -DCMAKE_BUILD_TYPE=Release -DVELKRIN_TESTS=ON -DVELKRIN_BENCH=ON

test-tree: deps
	cmake -S . -B $(TEST) -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_FLAGS_RELWITHDEBINFO="-O1 -g1 -DNDEBUG" \
		-DVELKRIN_SANITIZE=ON -DVELKRIN_TESTS=ON -DVELKRIN_BENCH=OFF

# Every fuzz target for FUZZ_SECONDS each, built with clang in build/fuzz.
fuzz: deps
	JOBS=$(JOBS) scripts/fuzz $(FUZZ_SECONDS)

deps:
	@scripts/install-deps

clean:
	rm -rf build
