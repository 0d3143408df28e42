# Front door over CMake. Every target first installs whatever Debian packages are missing.
.PHONY: run test bench asan deps clean

PRESET_DEV = --preset dev
KEL_TRIPS = build/dev/tools/kel_trips/kel-trips

deps:
	@scripts/install-deps.sh

run: deps
	cmake $(PRESET_DEV)
	cmake --build $(PRESET_DEV)
	$(KEL_TRIPS) samples/trips.txt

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
