# The two set-up commands: `make run` and `make test`.
BUILD ?= build
JOBS ?= $(shell nproc)

.PHONY: run test build deps bench clean

deps:
	@sh scripts/deps.sh

# A developer's build: optimised, with debug information, file by file so a
# change recompiles only what it touches. CI (CI=true) builds once from a
# fresh clone: a unity build without debug information or benchmarks takes a
# fraction of the time on a small machine.
ifeq ($(CI),true)
CMAKE_FLAGS = -DCMAKE_BUILD_TYPE=Release "-DCMAKE_CXX_FLAGS_RELEASE=-O1 -DNDEBUG" -DKAV_UNITY=ON -DKAV_BENCH=OFF
else
CMAKE_FLAGS = -DCMAKE_BUILD_TYPE=RelWithDebInfo -DKAV_UNITY=OFF -DKAV_BENCH=ON
endif

build: deps
	@cmake -S . -B $(BUILD) -G Ninja $(CMAKE_FLAGS) >/dev/null
	@rm -f $(BUILD)/*_autogen/timestamp  # new .ui files are picked up even in an old build folder
	@cmake --build $(BUILD) -j $(JOBS)

run: build
	@sh scripts/run.sh

test: build
	@cd $(BUILD) && QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j $(JOBS)

bench: build
	@sh bench/run.sh $(BUILD)

clean:
	rm -rf $(BUILD)
