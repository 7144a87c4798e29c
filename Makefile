# Quillon: `make run` builds and starts the program, `make test` builds and runs every test,
# `make format` formats the C++ files the branch changed.
# `make fuzz` builds the fuzz targets with clang's libFuzzer and runs each for FUZZ_SECONDS, then
# kills the window CRASH_KILLS times during its close (the crash-safety test at length).
# `make bench` runs every benchmark; the solver's sizes are SOLVER_FREECELLS, SOLVER_DEALS, SOLVER_SPIDERS,
# SOLVER_SECONDS.
# Each target installs missing packages first (scripts/install-deps).

JOBS ?= $(shell nproc 2>/dev/null || echo 2)
TEST_DIR := build
RUN_DIR := build-release
CMAKE_GEN := -G Ninja

FUZZ_SECONDS ?= 60
CRASH_KILLS ?= 300
# The solver's benchmark, on random shuffles from a printed seed: SOLVER_FREECELLS FreeCell deals beside
# fc-solve, and SOLVER_DEALS deals of Klondike and Yukon and SOLVER_SPIDERS of Spider at most
# SOLVER_SECONDS each, the deals left unknown then at most SOLVER_LONG each (bench/solver.sh; Spider's
# deals often run to the limit, so they are fewer).
SOLVER_FREECELLS ?= 1000
SOLVER_DEALS ?= 1000
SOLVER_SPIDERS ?= 100
SOLVER_SECONDS ?= 2
SOLVER_LONG ?= 30

.PHONY: run test bench fuzz format deps configure-test configure-run clean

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
	QT_QPA_PLATFORM=offscreen build-bench/bench/card_resize_bench
	bench/card_memory.sh build-bench/quillon
	bench/startup_memory.sh build-bench/quillon
	bench/solver.sh build-bench $(SOLVER_FREECELLS) $(SOLVER_DEALS) $(SOLVER_SECONDS) "" $(SOLVER_SPIDERS) $(SOLVER_LONG) 2
	@if [ -n "$${DISPLAY:-}" ]; then bench/startup.sh build-bench/quillon; \
	 else xvfb-run -a -s '-screen 0 1280x800x24' bench/startup.sh build-bench/quillon; fi

fuzz: configure-test
	@scripts/install-deps --fuzz
	@cmake -S . -B build-fuzz $(CMAKE_GEN) -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_COMPILER=clang++ \
	  -DQUILLON_FUZZ=ON -DQUILLON_GUI=OFF -DQUILLON_TESTS=OFF > /dev/null
	cmake --build build-fuzz -j $(JOBS) --target fuzz_targets
	scripts/run-fuzzers build-fuzz $(FUZZ_SECONDS)
	cmake --build $(TEST_DIR) -j $(JOBS) --target gui_tests
	QUILLON_CRASH_KILLS=$(CRASH_KILLS) QT_QPA_PLATFORM=offscreen $(TEST_DIR)/tests/gui_tests --gtest_filter='CrashSafety.*'

# Formats the C++ files this branch changed against main (never the whole tree).
format:
	@scripts/format-changed

clean:
	rm -rf $(TEST_DIR) $(RUN_DIR) build-bench build-fuzz
