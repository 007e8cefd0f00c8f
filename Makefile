# The whole set-up: `make run` builds and starts the program, `make test` builds and runs every
# test. One build folder per configuration, under build/.
JOBS := $(shell nproc 2>/dev/null || echo 2)
RELEASE := build/release
TEST := build/test
SANITIZE := build/sanitize

.PHONY: run test bench format lint

run:
	@scripts/ensure-packages.sh build
	cmake -S . -B $(RELEASE) -DCMAKE_BUILD_TYPE=Release >/dev/null
	cmake --build $(RELEASE) -j $(JOBS) --target zuftest
	./$(RELEASE)/zuftest

# The suite twice: an optimised build, then one under AddressSanitizer and
# UndefinedBehaviorSanitizer. Warnings are errors in both.
test:
	@scripts/ensure-packages.sh test
	cmake -S . -B $(TEST) -DCMAKE_BUILD_TYPE=Release -DZUFTEST_TESTS=ON -DZUFTEST_WERROR=ON >/dev/null
	cmake --build $(TEST) -j $(JOBS)
	ctest --test-dir $(TEST) --output-on-failure -j $(JOBS)
	cmake -S . -B $(SANITIZE) -DCMAKE_BUILD_TYPE=RelWithDebInfo -DZUFTEST_TESTS=ON -DZUFTEST_WERROR=ON \
	  -DZUFTEST_SANITIZE=ON >/dev/null
	cmake --build $(SANITIZE) -j $(JOBS)
	scripts/sanitized-tests.sh $(SANITIZE) $(JOBS)
	scripts/fuzz-smoke.sh $(FUZZ) $(JOBS)

bench:
	@scripts/ensure-packages.sh test
	cmake -S . -B $(TEST) -DCMAKE_BUILD_TYPE=Release -DZUFTEST_TESTS=ON -DZUFTEST_BENCH=ON -DZUFTEST_WERROR=ON >/dev/null
	cmake --build $(TEST) -j $(JOBS)
	./$(TEST)/bench/zuftest_bench

format:
	@scripts/ensure-packages.sh lint
	git ls-files '*.cpp' '*.hpp' | xargs clang-format -i

# The checks of .clang-tidy over the program's sources, with the test build's compile commands.
lint:
	@scripts/ensure-packages.sh lint
	cmake -S . -B $(TEST) -DCMAKE_BUILD_TYPE=Release -DZUFTEST_TESTS=ON -DZUFTEST_WERROR=ON >/dev/null
	run-clang-tidy -p $(TEST) -quiet "$(CURDIR)/src/"

# Every fuzz target of fuzz/ for FUZZ_SECONDS each, all at once, in a clang build folder of its
# own; make test runs each for a few seconds on its seeds.
FUZZ := build/fuzz
FUZZ_SECONDS ?= 60
.PHONY: fuzz
fuzz:
	scripts/fuzz-run.sh $(FUZZ) $(JOBS) $(FUZZ_SECONDS)
