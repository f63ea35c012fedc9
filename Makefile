# Two commands do everything on a fresh Debian 12 machine: `make play` and `make test`.
JOBS ?= $(shell nproc)
ARGS ?=
PREFIX ?= /usr/local

.PHONY: deps play build install test test-release test-asan bench fuzz soak clean format

deps:
	@scripts/install-deps

build: deps
	@cmake --preset release >/dev/null
	@cmake --build --preset release -j $(JOBS)

play: build
	./build/release/lixo-no-lugar $(ARGS)

# The game, its art, a desktop entry and an icon under PREFIX (DESTDIR is honoured too).
install: build
	cmake --install build/release --prefix "$(PREFIX)"

test-release: deps
	@cmake --preset release >/dev/null
	@cmake --build --preset release -j $(JOBS)
	ctest --preset release -j $(JOBS)

test-asan: deps
	@cmake --preset asan >/dev/null
	@cmake --build --preset asan -j $(JOBS)
	ctest --preset asan -j $(JOBS)

test: test-release test-asan

bench: deps
	@cmake --preset bench >/dev/null
	@cmake --build --preset bench -j $(JOBS)
	@bench/run-all build/bench

# libFuzzer over every parser of outside data; FUZZ_SECONDS per target (not part of CI).
fuzz: deps
	@scripts/fuzz

clean:
	rm -rf build

format:
	@git ls-files '*.cpp' '*.h' | xargs clang-format -i
