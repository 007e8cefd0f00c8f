# The whole set-up: `make run` builds and starts the program, `make test` builds and runs every
# test. One build folder per configuration, under build/.
JOBS := $(shell nproc 2>/dev/null || echo 2)
# No "Entering directory" lines from the builds' own make runs.
MAKEFLAGS += --no-print-directory
RELEASE := build/release
TEST := build/test
SANITIZE := build/sanitize
DEB := build/deb
PREFIX ?= /usr/local
# The folder `make run` starts the program in, so its files never land among the sources.
RUN_DIR := run

.PHONY: run release test test-clang test-debug bench format check-format lint install uninstall deb

release:
	@scripts/ensure-packages.sh build
	cmake -S . -B $(RELEASE) -DCMAKE_BUILD_TYPE=Release >/dev/null
	cmake --build $(RELEASE) -j $(JOBS) --target zuftest

# The program in run/, with the options in ARGS: make run ARGS=--color=never. Ctrl+C quits it
# without make's report of an interrupt (scripts/run.sh).
run: release
	@scripts/run.sh $(RUN_DIR) $(CURDIR)/$(RELEASE)/zuftest $(ARGS)

# The release build under $(DESTDIR)$(PREFIX). What it installed is listed in
# $(RELEASE)/install_manifest.txt and the folders it created in $(RELEASE)/install_folders.txt,
# which `make uninstall` goes by (give it the same DESTDIR).
install: release
	DESTDIR="$(DESTDIR)" scripts/install.sh $(RELEASE) "$(PREFIX)"

uninstall:
	DESTDIR="$(DESTDIR)" scripts/uninstall.sh $(RELEASE)

# The Debian package of debian/, built by dpkg-buildpackage in a copy of the sources under
# build/deb: build/deb/zuftest_<version>_<architecture>.deb
deb:
	@scripts/ensure-packages.sh deb
	scripts/build-deb.sh $(DEB) $(JOBS)

# The suite twice: an optimised build, then one under AddressSanitizer and
# UndefinedBehaviorSanitizer. Warnings are errors in both. Then the fuzz smoke run, and one line
# that sums up what ran.
test:
	@scripts/ensure-packages.sh test
	@scripts/ensure-test-tools.sh
	@cmake -S . -B $(TEST) -DCMAKE_BUILD_TYPE=Release -DZUFTEST_TESTS=ON -DZUFTEST_WERROR=ON >/dev/null
	@cmake --build $(TEST) -j $(JOBS)
	@ctest --test-dir $(TEST) --output-on-failure -j $(JOBS) --output-log $(TEST)/ctest.log
	@cmake -S . -B $(SANITIZE) -DCMAKE_BUILD_TYPE=RelWithDebInfo -DZUFTEST_TESTS=ON -DZUFTEST_WERROR=ON \
	  -DZUFTEST_SANITIZE=ON >/dev/null
	@cmake --build $(SANITIZE) -j $(JOBS)
	@scripts/sanitized-tests.sh $(SANITIZE) $(JOBS)
	@scripts/fuzz-smoke.sh $(FUZZ) $(JOBS)
	@scripts/check-leftovers.sh $(TEST) $(SANITIZE) $(FUZZ)
	@scripts/test-summary.sh $(TEST)/ctest.log $(SANITIZE)/ctest.log $(FUZZ)/logs/smoke-results.txt

# The suite once more, built with clang instead of g++ (warnings are errors here too), in a
# build folder of its own; the Debian package's test is left to make test, since the package
# is built with the distribution's compiler whatever this build's is.
CLANG := build/clang
test-clang:
	@scripts/ensure-packages.sh test
	@scripts/ensure-packages.sh clang
	@scripts/ensure-test-tools.sh
	@cmake -S . -B $(CLANG) -DCMAKE_BUILD_TYPE=Release -DCMAKE_CXX_COMPILER=clang++ -DZUFTEST_TESTS=ON \
	  -DZUFTEST_WERROR=ON >/dev/null
	@cmake --build $(CLANG) -j $(JOBS)
	@ctest --test-dir $(CLANG) --output-on-failure -j $(JOBS) -LE package
	@scripts/check-leftovers.sh $(CLANG)

# The unit tests and the section writers' tables in a debug build whose standard library checks
# its own preconditions (-D_GLIBCXX_ASSERTIONS: an index out of range, front() of an empty
# container), in a build folder of its own.
DEBUG := build/debug
DEBUG_TESTS := zuftest_text_unit zuftest_editor_unit zuftest_unit zuftest_writers
test-debug:
	@scripts/ensure-packages.sh test
	@cmake -S . -B $(DEBUG) -DCMAKE_BUILD_TYPE=Debug -DCMAKE_CXX_FLAGS=-D_GLIBCXX_ASSERTIONS -DZUFTEST_TESTS=ON \
	  -DZUFTEST_WERROR=ON >/dev/null
	@cmake --build $(DEBUG) -j $(JOBS) --target $(DEBUG_TESTS)
	@ctest --test-dir $(DEBUG) --output-on-failure -j $(JOBS) -L 'unit|writers'
	@scripts/check-leftovers.sh $(DEBUG)

# The benchmarks alone, in a release build of their own: the program, the shared test helpers
# and bench/, no tests. Then one run, which prints the table of figures and floors; the table
# goes into the Benchmarks section of CONTRIBUTING.md as well.
BENCH := build/bench
bench:
	@scripts/ensure-packages.sh bench
	cmake -S . -B $(BENCH) -DCMAKE_BUILD_TYPE=Release -DZUFTEST_BENCH=ON -DZUFTEST_TESTS=OFF -DZUFTEST_WERROR=ON >/dev/null
	cmake --build $(BENCH) -j $(JOBS)
	./$(BENCH)/bench/zuftest_bench > $(BENCH)/table.txt
	cat $(BENCH)/table.txt
	scripts/bench-table.sh $(BENCH)/table.txt CONTRIBUTING.md

SOURCES_TO_FORMAT := '*.cpp' '*.hpp' '*.c'
format:
	@scripts/ensure-packages.sh lint
	git ls-files -z $(SOURCES_TO_FORMAT) | xargs -0 clang-format -i

# Fails on any difference between a source and what clang-format (.clang-format) makes of it,
# naming the file and the line; make format mends them.
check-format:
	@scripts/ensure-packages.sh lint
	@git ls-files -z $(SOURCES_TO_FORMAT) | xargs -0 clang-format --dry-run -Werror

# The checks of .clang-tidy over the program's sources, the tests, the fuzz targets and the
# benchmarks, with the compile commands of a build folder of its own: the test build's flags,
# with the benchmarks and the fuzz targets (as objects, compiled as the tests are) added.
LINT := build/lint
lint:
	@scripts/ensure-packages.sh lint
	cmake -S . -B $(LINT) -DCMAKE_BUILD_TYPE=Release -DZUFTEST_TESTS=ON -DZUFTEST_BENCH=ON -DZUFTEST_LINT=ON \
	  -DZUFTEST_WERROR=ON >/dev/null
	@# The start-up floor includes the title screen's bytes, which a build step writes.
	cmake --build $(LINT) -j $(JOBS) --target zuftest_title_floor >/dev/null
	run-clang-tidy -p $(LINT) -j $(JOBS) -quiet "$(CURDIR)/(src|tests|fuzz|bench)/"

# Every fuzz target of fuzz/ for FUZZ_SECONDS each, all at once, in a clang build folder of its
# own; make test runs each for a few seconds on its seeds. With FUZZ_RUNS, a campaign instead:
# FUZZ_RUNS runs of each target in turn, on FUZZ_JOBS processes at once
# (make fuzz FUZZ_RUNS=10000000 FUZZ_JOBS=4), of the targets in FUZZ_TARGETS if given.
FUZZ := build/fuzz
FUZZ_SECONDS ?= 60
FUZZ_JOBS ?= $(JOBS)
.PHONY: fuzz
fuzz:
ifdef FUZZ_RUNS
	FUZZ_TARGETS="$(FUZZ_TARGETS)" scripts/fuzz-campaign.sh $(FUZZ) $(FUZZ_JOBS) $(FUZZ_RUNS)
else
	scripts/fuzz-run.sh $(FUZZ) $(JOBS) $(FUZZ_SECONDS)
endif
