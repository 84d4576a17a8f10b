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
#   make test T=<regex>           only the test programs whose names match
#                                 (ctest -R): builds those programs alone and
#                                 runs them, e.g. make test DEV=1 T=test_database
#                                 (the source checks, check_*, build nothing;
#                                 a screen check screencheck_<x> runs the
#                                 program <x>screencheck)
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

.PHONY: run test build configure deps bench clean

deps:
	@sh scripts/deps.sh

# Configured once for its flags (again only when they change, as make bench
# turns the benchmarks on); after that Ninja runs CMake by itself when a
# CMakeLists.txt changes, so a change to one source rebuilds only what it
# touches.
configure:
	@if [ ! -f $(BUILD)/build.ninja ] || [ "$$(cat $(BUILD)/.kav-flags 2>/dev/null)" != '$(CMAKE_FLAGS)' ]; then \
	  cmake -S . -B $(BUILD) -G Ninja $(CMAKE_FLAGS) >/dev/null && printf '%s' '$(CMAKE_FLAGS)' >$(BUILD)/.kav-flags; fi

build: deps configure
ifeq ($(T),)
	@cmake --build $(BUILD) -j $(JOBS)
else
	@cd $(BUILD) && targets=$$(ctest -N -R '$(T)' | sed -n 's/^ *Test *#[0-9]*: *//p' | grep -v '^check_' \
	  | sed 's/^screencheck_\(.*\)$$/\1screencheck/; s/^fuzz_corpus_\(.*\)$$/corpus_\1/; s/\.[a-z]*$$//' | sort -u || true); \
	  if [ -n "$$targets" ]; then cmake --build . -j $(JOBS) --target $$targets; fi
endif

run: build
	@BUILD=$(BUILD) sh scripts/run.sh

test: build
	@cd $(BUILD) && QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j $(JOBS) $(if $(T),-R '$(T)')

bench:
	@$(MAKE) --no-print-directory build BENCH=ON
	@sh bench/run.sh $(BUILD)

clean:
	rm -rf build build-dev
