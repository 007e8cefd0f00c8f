# The whole set-up: `make run` builds and starts the program, `make test` builds and runs every test.
BUILD := build
JOBS := $(shell nproc 2>/dev/null || echo 2)

.PHONY: run test bench packages

run:
	@scripts/ensure-packages.sh build
	cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=Release -DZUFTEST_TESTS=OFF >/dev/null
	cmake --build $(BUILD) -j $(JOBS) --target zuftest
	./$(BUILD)/zuftest

test:
	@scripts/ensure-packages.sh test
	cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=Release -DZUFTEST_TESTS=ON >/dev/null
	cmake --build $(BUILD) -j $(JOBS)
	ctest --test-dir $(BUILD) --output-on-failure -j $(JOBS)

bench:
	@scripts/ensure-packages.sh test
	cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=Release -DZUFTEST_TESTS=ON >/dev/null
	cmake --build $(BUILD) -j $(JOBS)
	./$(BUILD)/bench/zuftest_bench
