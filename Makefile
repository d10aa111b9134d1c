# Thin wrapper around CMake. `make run` and `make test` set up everything they need.
PRESET ?= release
BUILD_DIR := build/$(PRESET)
JOBS ?= $(shell nproc)

.PHONY: deps build run test bench install package clean

deps:
	@bash scripts/deps.sh

build: deps
	@cmake --preset $(PRESET) >/dev/null
	@cmake --build --preset $(PRESET) -j $(JOBS)

run: build
	@$(BUILD_DIR)/bin/tovrin

test: build
	@bash scripts/with-desktop.sh ctest --preset $(PRESET) -j $(JOBS)

bench: build
	@bash scripts/with-desktop.sh bash bench/run.sh $(BUILD_DIR)

# Lays out the desktop application under PREFIX (default: the configured prefix, /usr/local).
install: build
	@cmake --install $(BUILD_DIR) $(if $(PREFIX),--prefix "$(PREFIX)")

# The Debian package, into build/.
package: build
	@cd $(BUILD_DIR) && cpack -G DEB

clean:
	rm -rf build
