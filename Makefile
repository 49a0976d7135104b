# The whole set-up on a fresh machine:
#   make run   installs what is missing, builds, creates the local databases on
#              first use and starts the program (under xvfb-run without a display)
#   make test  installs what is missing, builds and runs every test

BUILD ?= build
JOBS  ?= $(shell nproc)
DUROMEK_DIR ?= $(HOME)/Duromek
export DUROMEK_DIR

.PHONY: all deps build run test clean

all: build

deps:
	@bash scripts/install-deps

$(BUILD)/build.ninja: CMakeLists.txt | deps
	cmake -S . -B $(BUILD) -G Ninja

build: deps $(BUILD)/build.ninja
	cmake --build $(BUILD) -j $(JOBS)

# The program alone: the tests are built by `make test`.
run: deps $(BUILD)/build.ninja
	cmake --build $(BUILD) -j $(JOBS) --target velune
	@bash scripts/create-databases "$(DUROMEK_DIR)/salao"
	@if [ -n "$$DISPLAY" ]; then \
		$(BUILD)/src/app/velune; \
	else \
		echo "Sem DISPLAY: o programa roda sob xvfb-run."; \
		xvfb-run -a -s "-screen 0 1366x768x24" $(BUILD)/src/app/velune; \
	fi

# The suite runs with a Firebird server on 127.0.0.1, as on the machine that serves
# several workstations; a server this target started is stopped at the end.
test: build
	@if ! bash scripts/start-server --check; then \
		bash scripts/start-server || exit 1; \
		trap 'bash scripts/stop-server' EXIT; \
		trap 'exit 130' INT TERM; \
	fi; \
	QT_QPA_PLATFORM=offscreen ctest --test-dir $(BUILD) --output-on-failure -j $(JOBS)

clean:
	rm -rf $(BUILD)
