# Front door over CMake. Every target first installs whatever Debian packages are missing.
.PHONY: run test bench asan deps clean

PRESET_DEV = --preset dev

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

bench: deps
	cmake --preset release
	cmake --build --preset release
	scripts/run-benchmarks.sh build/release

clean:
	rm -rf build
