# The two set-up commands: `make run` and `make test`.
#
# Two configurations, each in a build folder of its own, so switching never
# rebuilds the other:
#   make run / make test          the fast build in build/: one unity unit per
#                                 source folder, optimised lightly, no debug
#                                 information, no benchmarks. A fresh clone
#                                 builds and tests in minutes. (CI runs this.)
#   make run DEV=1 / make test DEV=1
#                                 the developer's build in build-dev/: file by
#                                 file with debug information and the
#                                 benchmarks, so a change recompiles only what
#                                 it touches.
#   make bench                    the benchmarks, built beside the program that
#                                 make run starts (the same folder and flags),
#                                 so they time what a user runs; with DEV=1
#                                 from the developer's build; LOAD=8 beside
#                                 seven busy processes (a load of 8). Quiet,
#                                 each benchmark waits SETTLE=30 seconds for
#                                 the machine to rest after the one before.
JOBS ?= $(shell nproc)

ifeq ($(DEV),1)
BUILD ?= build-dev
CMAKE_FLAGS = -DCMAKE_BUILD_TYPE=RelWithDebInfo -DKAV_UNITY=OFF -DKAV_BENCH=ON
else
BUILD ?= build
BENCH ?= OFF
CMAKE_FLAGS = -DCMAKE_BUILD_TYPE=Release "-DCMAKE_CXX_FLAGS_RELEASE=-O1 -DNDEBUG" -DKAV_UNITY=ON -DKAV_BENCH=$(BENCH)
endif

.PHONY: run test build deps bench clean

deps:
	@sh scripts/deps.sh

build: deps
	@cmake -S . -B $(BUILD) -G Ninja $(CMAKE_FLAGS) >/dev/null
	@rm -f $(BUILD)/*_autogen/timestamp  # new .ui files are picked up even in an old build folder
	@cmake --build $(BUILD) -j $(JOBS)

run: build
	@BUILD=$(BUILD) sh scripts/run.sh

test: build
	@cd $(BUILD) && QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j $(JOBS)

bench:
	@$(MAKE) --no-print-directory build BENCH=ON
	@sh bench/run.sh $(BUILD)

clean:
	rm -rf build build-dev
