# Front door over CMake. Every target first installs whatever Debian packages are missing.
# The builds are CMake presets (CMakePresets.json); build-PRESET configures and builds one.
.PHONY: run web bench-web test bench package fuzz monkey memory deps clean

FUZZ_SECONDS ?= 60
EVENTS ?= 10000
SEED ?= 1
TRIPS ?= 10000
CHARTS ?= 10
# The build the random-event run drives: release (memory as users see it) or asan.
BUILD ?= release
MONKEY = scripts/with-xvfb.sh /usr/bin/python3 tests/e2e/monkey.py

deps:
	@scripts/install-deps.sh

build-%: deps
	scripts/build-preset.sh $*

run: build-dev
	scripts/run-program.sh build/dev

# The web page: builds the site into build/web/site and serves it on localhost.
PORT ?= 8080
web: deps
	scripts/build-web.sh
	scripts/serve-web.sh build/web/site $(PORT)

test: deps
	scripts/run-all-tests.sh

bench: build-release build-release-soft
	scripts/run-benchmarks.sh build/release build/release-soft
	scripts/batch-ratio.sh build/release

# The web page's weight, start and click times in headless Chromium.
bench-web: deps
	scripts/build-web.sh
	scripts/bench-web.sh build/web

package: build-release
	@scripts/build-package.sh build/release

fuzz: build-fuzz
	scripts/run-fuzzers.sh build/fuzz $(FUZZ_SECONDS)

monkey: build-$(BUILD)
	$(MONKEY) build/$(BUILD)/gui/KELCPHproj --events $(EVENTS) --seed $(SEED) --memory-every 1000

memory: build-release
	$(MONKEY) build/release/gui/KELCPHproj --trips $(TRIPS) --seed $(SEED)
	$(MONKEY) build/release/gui/KELCPHproj --charts $(CHARTS)

clean:
	rm -rf build
