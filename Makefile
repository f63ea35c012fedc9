# Two commands do everything on a fresh Debian 12 machine: `make play` and `make test`.
JOBS ?= $(shell nproc)
ARGS ?=
PREFIX ?= /usr/local
PORT ?= 8000
BIND ?= 127.0.0.1

.PHONY: deps play build install test test-release test-asan bench fuzz soak clean format captures
.PHONY: deps-web web serve-web test-web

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
fuzz:
	@scripts/install-deps fuzz
	@scripts/fuzz

# Every screen at every screen size, into captures/telas/ (CAPTURES=dir to change it).
captures: build
	@scripts/capture-cenas $(or $(CAPTURES),captures/telas)
	@if [ -x scripts/capture-telas ]; then scripts/capture-telas $(or $(CAPTURES),captures/telas) \
		800x480 1024x768 1280x800 1920x1080 2340x1080 2400x1080 1080x2340; fi

# The WebAssembly build in build/web/: the libraries are built once from Debian's source
# packages into ~/.cache/lixo-no-lugar/web/ (keyed by their versions), then the game.
deps-web:
	@scripts/install-deps web

web: deps-web
	@prefix=$$(JOBS=$(JOBS) scripts/build-web-deps) && \
		LNL_WEB_PREFIX=$$prefix cmake --preset web >/dev/null
	@cmake --build --preset web -j $(JOBS)

# BIND=0.0.0.0 lets a phone on the same network open it.
serve-web: web
	@echo "Lixo no Lugar: http://$(BIND):$(PORT)/  (Ctrl+C stops it)"
	@cd build/web && python3 -m http.server $(PORT) --bind $(BIND)

# A phone-sized headless Chromium plays a match on the page; screenshots in build/web-test/.
test-web: web
	@node tests/web/partida.mjs

clean:
	rm -rf build

format:
	@git ls-files '*.cpp' '*.h' | xargs clang-format -i
