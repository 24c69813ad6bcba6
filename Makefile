# Quick start: `make run` builds and runs the bundled examples, `make test`
# builds and runs every test.
BUILD ?= build
CMAKE_FLAGS ?=
JOBS ?= $(shell nproc 2>/dev/null || echo 4)
EXAMPLES := $(sort $(dir $(wildcard examples/*/names.dat)))

.PHONY: all configure build run test bench clean

all: build

configure:
	cmake -S . -B $(BUILD) $(CMAKE_FLAGS)

build: configure
	cmake --build $(BUILD) -j $(JOBS)

run: build
	@for dir in $(EXAMPLES); do \
	  echo "== $$dir"; \
	  $(BUILD)/doran $$dir; status=$$?; \
	  echo "   status $$status"; \
	  echo "   report: $$dir$$(sed -n 6p $$dir/names.dat | tr -d '\r ')"; \
	  echo "   plot:   $$dir$$(sed -n 7p $$dir/names.dat | tr -d '\r ')"; \
	done

test: build
	ctest --test-dir $(BUILD) --output-on-failure -j $(JOBS)

bench:
	cmake -S . -B $(BUILD)-bench -DCMAKE_BUILD_TYPE=Release -DDORAN_BENCH=ON -DDORAN_TESTS=OFF
	cmake --build $(BUILD)-bench -j $(JOBS)
	$(BUILD)-bench/bench/doran_bench

clean:
	rm -rf $(BUILD)
