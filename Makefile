# Entry points: `make test` (sanitizer build + all tests) and `make demo`.
SHELL := /bin/bash
JOBS ?= $(shell nproc)

.PHONY: deps test release demo bench clean format

deps:
	@scripts/install-deps

test: deps
	@cmake --preset test >/dev/null
	@cmake --build --preset test -j $(JOBS)
	@ctest --preset test -j $(JOBS)

release: deps
	@cmake --preset release >/dev/null
	@cmake --build --preset release -j $(JOBS)

demo: release
	@scripts/demo

bench: release
	@cmake --build --preset release -j $(JOBS) --target benchmarks

format:
	@find platform model ledger intents widgets views host tests bench -name '*.h' -o -name '*.cpp' 2>/dev/null | xargs -r clang-format -i

clean:
	rm -rf build out
