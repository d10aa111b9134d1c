# Thin wrapper around CMake. `make run` and `make test` set up everything they need.
PRESET ?= release
BUILD_DIR := build/$(PRESET)
JOBS ?= $(shell nproc)

.PHONY: deps build run test lint bench install package monkey clean

deps:
	@bash scripts/deps.sh

build: deps
	@cmake --preset $(PRESET) >/dev/null
	@cmake --build --preset $(PRESET) -j $(JOBS)

run: build
	@$(BUILD_DIR)/bin/tovrin

test: build
	@bash scripts/with-desktop.sh ctest --preset $(PRESET) -j $(JOBS)

# clang-format and clang-tidy over the C++ files changed since BASE, or over all of them.
lint: build
	@bash scripts/lint.sh $(BASE)

bench: build
	@bash scripts/with-desktop.sh bash bench/run.sh $(BUILD_DIR)

# Lays out the desktop application under PREFIX (default: the configured prefix, /usr/local).
install: build
	@cmake --install $(BUILD_DIR) $(if $(PREFIX),--prefix "$(PREFIX)")

# The Debian package, into build/.
package: build
	@cd $(BUILD_DIR) && cpack -G DEB

# The sanitized program on a private desktop, driven at random for MINUTES from SEED (default:
# a new seed, printed). The log and, after a failure, the program's output and reports go to
# build/monkey/. Replay a log with tests/monkey/monkey.py PROGRAM --replay LOG. MONKEY_OPTIONS
# passes more of its options, e.g. --keep-going for a long run that notes a late answer and goes on.
MINUTES ?= 3
SEED ?=
MONKEY_OPTIONS ?=
monkey: deps
	@cmake --preset sanitize >/dev/null
	@cmake --build --preset sanitize --target tovrin tovrin_browser_engine -j $(JOBS)
	@bash scripts/with-desktop.sh /usr/bin/python3 tests/monkey/monkey.py build/sanitize/bin/tovrin \
		--minutes $(MINUTES) $(if $(SEED),--seed $(SEED)) --out build/monkey $(MONKEY_OPTIONS)

clean:
	rm -rf build
