# Front door over CMake. Every target first installs whatever Debian packages are missing.
.PHONY: run test bench package fuzz monkey memory deps clean

PRESET_DEV = --preset dev
FUZZ_SECONDS ?= 60
EVENTS ?= 10000
SEED ?= 1
TRIPS ?= 10000
CHARTS ?= 10
# The build the random-event run drives: release (memory as users see it) or asan.
BUILD ?= release

deps:
	@scripts/install-deps.sh

run: deps
	cmake $(PRESET_DEV)
	cmake --build $(PRESET_DEV)
	scripts/run-program.sh build/dev

test: deps
	cmake $(PRESET_DEV)
	cmake --build $(PRESET_DEV)
	cmake --preset asan
	cmake --build --preset asan
	ctest --preset asan
	ctest $(PRESET_DEV)
	cmake --preset soft
	cmake --build --preset soft
	ctest --preset soft
	cmake --preset aarch64
	cmake --build --preset aarch64
	ctest --preset aarch64
	cmake --preset fuzz
	cmake --build --preset fuzz
	ctest --preset fuzz

bench: deps
	cmake --preset release
	cmake --build --preset release
	cmake --preset release-soft
	cmake --build --preset release-soft
	scripts/run-benchmarks.sh build/release build/release-soft
	scripts/batch-ratio.sh build/release

package: deps
	cmake --preset release
	cmake --build --preset release
	@scripts/build-package.sh build/release

fuzz: deps
	cmake --preset fuzz
	cmake --build --preset fuzz
	scripts/run-fuzzers.sh build/fuzz $(FUZZ_SECONDS)

monkey: deps
	cmake --preset $(BUILD)
	cmake --build --preset $(BUILD)
	scripts/with-xvfb.sh /usr/bin/python3 tests/e2e/monkey.py build/$(BUILD)/gui/KELCPHproj \
	  --events $(EVENTS) --seed $(SEED) --memory-every 1000

memory: deps
	cmake --preset release
	cmake --build --preset release
	scripts/with-xvfb.sh /usr/bin/python3 tests/e2e/monkey.py build/release/gui/KELCPHproj \
	  --trips $(TRIPS) --seed $(SEED)
	scripts/with-xvfb.sh /usr/bin/python3 tests/e2e/monkey.py build/release/gui/KELCPHproj \
	  --charts $(CHARTS)

clean:
	rm -rf build
