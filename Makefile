# Thin wrapper around CMake. `make run` and `make test` set up everything they need.
PRESET ?= release
BUILD_DIR := build/$(PRESET)
JOBS ?= $(shell nproc)

.PHONY: deps build run test bench clean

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

clean:
	rm -rf build
