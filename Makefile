# Entry points: `make test` (sanitizer build + all tests + a fixed fuzzing run) and `make demo`.
SHELL := /bin/bash
JOBS ?= $(shell nproc)
# Inputs per fuzz target in `make test` (the same run every time), seconds per target in `make fuzz`.
FUZZ_RUNS ?= 20000
FUZZ_SECONDS ?= 300

.PHONY: deps test release demo bench fuzz clean format lint

# Every folder of C++ sources, for formatting.
SOURCE_DIRS := platform model ledger intents widgets views extension host tests bench fuzz resources/tools
SOURCES = $(shell find $(SOURCE_DIRS) -name '*.h' -o -name '*.cpp' 2>/dev/null)

# The libFuzzer targets, in a clang tree of their own.
define build_fuzzers
	@CC=clang CXX=clang++ cmake -S . -B build/fuzz -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
	  -DORVEL_FUZZ=ON -DBUILD_TESTING=OFF >/dev/null
	@cmake --build build/fuzz -j $(JOBS) --target fuzzers
endef

deps:
	@scripts/install-deps

# The fixed fuzzing run comes first, so the test summary is the last thing printed.
test: deps
	$(build_fuzzers)
	@scripts/run-fuzzers runs $(FUZZ_RUNS)
	@cmake --preset test >/dev/null
	@cmake --build --preset test -j $(JOBS)
	@ctest --preset test -j $(JOBS)

fuzz: deps
	$(build_fuzzers)
	@scripts/run-fuzzers seconds $(FUZZ_SECONDS)

release: deps
	@cmake --preset release >/dev/null
	@cmake --build --preset release -j $(JOBS)

demo: release
	@scripts/demo

bench: release
	@cmake --build --preset release -j $(JOBS) --target benchmarks

format: deps
	@clang-format-14 -i $(SOURCES)

# Formatting as .clang-format gives it, and no include of a higher layer.
lint: deps
	@clang-format-14 --dry-run --Werror $(SOURCES)
	@scripts/check-layers

clean:
	rm -rf build out
