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

run: build
	@bash scripts/create-databases "$(DUROMEK_DIR)/salao"
	@if [ -n "$$DISPLAY" ]; then \
		$(BUILD)/src/app/velune; \
	else \
		echo "Sem DISPLAY: o programa roda sob xvfb-run."; \
		xvfb-run -a -s "-screen 0 1366x768x24" $(BUILD)/src/app/velune; \
	fi

test: build
	cd $(BUILD) && QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j $(JOBS)

clean:
	rm -rf $(BUILD)
