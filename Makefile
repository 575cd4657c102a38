# Two commands for a fresh Debian machine: `make run` and `make test`.
JOBS ?= $(shell nproc)
BUILD ?= build
CMAKE_FLAGS ?=
ifeq ($(CI),true)
CMAKE_FLAGS += -DRWK_WERROR=ON
endif
FUZZ_SECONDS ?= 40

.PHONY: all deps configure programs build run install test test-main test-asan test-fuzz bench screenshots clean

all: build

deps:
	@bash scripts/install-deps.sh

configure: deps
	cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo $(CMAKE_FLAGS) >/dev/null

# Only the two programs, none of the test programs: what `make run` needs.
programs: configure
	cmake --build $(BUILD) -j$(JOBS) --target rwk-ergebnisse rwk

build: configure
	cmake --build $(BUILD) -j$(JOBS)

run: programs
	./$(BUILD)/bin/rwk-ergebnisse

# Programs, desktop entry, MIME type, icons, man pages and completion under
# PREFIX (default /usr/local).
PREFIX ?= /usr/local
install: configure
	cmake --build $(BUILD) -j$(JOBS) --target rwk-ergebnisse rwk rwk_icons
	cmake --install $(BUILD) --prefix $(PREFIX)

test: test-main test-asan test-fuzz

test-main: build
	cd $(BUILD) && ctest --output-on-failure -j$(JOBS)

# The core's tests again, built with AddressSanitizer and UBSan.
test-asan: deps
	cmake -S . -B build-asan -DCMAKE_BUILD_TYPE=Debug -DRWK_ONLY_CORE=ON -DRWK_SANITIZE=ON $(CMAKE_FLAGS) >/dev/null
	cmake --build build-asan -j$(JOBS) --target test_core
	cd build-asan && ctest --output-on-failure -j$(JOBS)

# Each reader's fuzz target runs for a short time on its seed corpus.
test-fuzz: deps
	CXX=clang++ CC=clang cmake -S . -B build-fuzz -DCMAKE_BUILD_TYPE=RelWithDebInfo -DRWK_ONLY_CORE=ON -DRWK_FUZZ=ON >/dev/null
	cmake --build build-fuzz -j$(JOBS)
	bash scripts/run-fuzz.sh build-fuzz $(FUZZ_SECONDS)

bench: build
	./$(BUILD)/bin/rwk_bench

screenshots: build
	bash scripts/screenshots.sh $(BUILD)

clean:
	rm -rf $(BUILD) build-asan build-fuzz
