# Thin wrapper over CMake. `make run` plays the game, `make test` runs every test.
BUILD ?= build
JOBS ?= $(shell nproc)
CMAKE_FLAGS ?=
# The hidden developer panel stays out of what players get; DEVELOPER=ON builds it in.
DEVELOPER ?= OFF

.PHONY: deps configure build run test bench server clean format

deps:
	@bash scripts/install-deps.sh

configure: deps
	@cmake -S . -B $(BUILD) -DCATCORP_DEVELOPER=$(DEVELOPER) $(CMAKE_FLAGS)

build: configure
	@cmake --build $(BUILD) -j $(JOBS)

run: build
	@bash scripts/run-game.sh $(BUILD)

test: build
	@bash scripts/run-tests.sh $(BUILD)

bench: build
	@bash scripts/run-bench.sh $(BUILD)

server: build
	@$(BUILD)/server/catcorp-server --listen 127.0.0.1:8480 --data-dir $${CATCORP_SERVER_DATA:-$(HOME)/.local/share/catcorp-server}

format:
	@git ls-files '*.cpp' '*.h' | xargs clang-format -i

clean:
	@rm -rf $(BUILD)
