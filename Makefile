# Quillon: `make run` builds and starts the program, `make test` builds and runs every test.
# Each target installs missing packages first (scripts/install-deps).

JOBS ?= $(shell nproc 2>/dev/null || echo 2)
TEST_DIR := build
RUN_DIR := build-release
CMAKE_GEN := -G Ninja

.PHONY: run test bench deps configure-test configure-run clean

deps:
	@scripts/install-deps

configure-test: deps
	@cmake -S . -B $(TEST_DIR) $(CMAKE_GEN) -DCMAKE_BUILD_TYPE=Debug -DQUILLON_SANITIZE=ON > /dev/null

configure-run: deps
	@cmake -S . -B $(RUN_DIR) $(CMAKE_GEN) -DCMAKE_BUILD_TYPE=RelWithDebInfo -DQUILLON_SANITIZE=OFF -DQUILLON_TESTS=OFF > /dev/null

test: configure-test
	cmake --build $(TEST_DIR) -j $(JOBS)
	cd $(TEST_DIR) && ctest --output-on-failure -j $(JOBS)

run: configure-run
	cmake --build $(RUN_DIR) -j $(JOBS)
	@scripts/run-quillon $(RUN_DIR)

bench:
	@scripts/install-deps --bench
	@cmake -S . -B build-bench $(CMAKE_GEN) -DCMAKE_BUILD_TYPE=Release -DQUILLON_TESTS=OFF -DQUILLON_BENCH=ON > /dev/null
	cmake --build build-bench -j $(JOBS)
	build-bench/bench/quillon_bench
	QT_QPA_PLATFORM=offscreen build-bench/bench/animation_bench
	bench/rescale.sh build-bench
	@if [ -n "$${DISPLAY:-}" ]; then bench/startup.sh build-bench/quillon; \
	 else xvfb-run -a -s '-screen 0 1280x800x24' bench/startup.sh build-bench/quillon; fi

clean:
	rm -rf $(TEST_DIR) $(RUN_DIR) build-bench
