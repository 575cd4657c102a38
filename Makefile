# Two commands for a fresh Debian machine: `make run` and `make test`.
JOBS ?= $(shell nproc)
BUILD ?= build
CMAKE_FLAGS ?=
ifeq ($(CI),true)
CMAKE_FLAGS += -DRWK_WERROR=ON
endif
# A compiler cache where one is installed: paths relative to this checkout, so
# clones and work trees in other folders share what it holds.
ifneq ($(shell command -v ccache 2>/dev/null),)
CMAKE_FLAGS += -DCMAKE_CXX_COMPILER_LAUNCHER=ccache -DCMAKE_C_COMPILER_LAUNCHER=ccache
export CCACHE_BASEDIR := $(CURDIR)
export CCACHE_NOHASHDIR := 1
endif
FUZZ_SECONDS ?= 40

.PHONY: all deps configure programs build run install test test-main san-build test-asan test-fuzz fuzz-long bench screenshots clean web test-web
.PHONY: deb test-deb dist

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

test: test-main test-asan test-fuzz test-web test-deb

test-main: build
	cd $(BUILD) && ctest --output-on-failure -j$(JOBS)

# One clang build of the core serves both: its tests run under AddressSanitizer
# and UBSan, and the same objects feed the libFuzzer targets.
SAN_BUILD ?= build-san
san-build: deps
	CXX=clang++ CC=clang cmake -S . -B $(SAN_BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo -DRWK_ONLY_CORE=ON -DRWK_FUZZ=ON >/dev/null
	cmake --build $(SAN_BUILD) -j$(JOBS)

# The core's tests again, with AddressSanitizer and UBSan.
test-asan: san-build
	cd $(SAN_BUILD) && ctest --output-on-failure -j$(JOBS)

# Each reader's fuzz target runs for a short time on its seed corpus.
test-fuzz: san-build
	bash scripts/run-fuzz.sh $(SAN_BUILD) $(FUZZ_SECONDS)

# The long run: each fuzz target for FUZZ_LONG_SECONDS on its corpus, new
# finds that add coverage kept; then the main window under 10,000 random
# actions for each of five seeds (`make test` runs 400 with one).
FUZZ_LONG_SECONDS ?= 600
fuzz-long: san-build build
	bash scripts/fuzz-lang.sh $(SAN_BUILD) $(FUZZ_LONG_SECONDS)
	for saat in 1 2 3 4 5; do \
	  RWK_AFFE_AKTIONEN=10000 RWK_AFFE_SAAT=$$saat QT_QPA_PLATFORM=offscreen \
	    ./$(BUILD)/bin/test_gui --gtest_filter='Affe.*' --gtest_brief=1 || exit 1; \
	done

# The Google benchmarks of the core, then whole commands timed against their floors.
bench: build web
	./$(BUILD)/bin/rwk_bench
	python3 bench/befehle_messen.py $(BUILD)/bin
	bash bench/export_zeiten.sh $(BUILD)
	/usr/bin/python3 bench/ansicht_messen.py $(BUILD)/bin $(WEB_BUILD)

# The core as WebAssembly with Debian's emscripten, in a build of its own, and
# the browser viewer around it: build-web/viewer/ and build-web/rwk-ergebnisse.html;
# the viewer beside the programs too, where `rwk export` puts it into the site.
WEB_BUILD ?= build-web
web: deps
	EM_COMPILER_WRAPPER=$(shell command -v ccache 2>/dev/null) emcmake cmake -S src/web -B $(WEB_BUILD) >/dev/null
	NODE_PATH=/usr/share/nodejs cmake --build $(WEB_BUILD) -j$(JOBS)
	python3 scripts/web_einzeldatei.py web $(WEB_BUILD) $(WEB_BUILD)
	mkdir -p $(BUILD)/bin && rm -rf $(BUILD)/bin/viewer && cp -r $(WEB_BUILD)/viewer $(BUILD)/bin/viewer

# The viewer in Debian's headless Chromium against `rwk show`; installed, in
# the sites the installed `rwk` exports.
test-web: build web
	/usr/bin/python3 tests/web/viewer_test.py $(BUILD)/bin $(WEB_BUILD) .
	bash tests/web/viewer_installiert.sh $(BUILD) .

# The Debian package: rwk-ergebnisse_<version>_<arch>.deb in $(DEB_BUILD)/, built
# by dpkg-buildpackage from a copy of the tree; test-deb checks it with lintian,
# installs it with apt, uses it and purges it again (as root).
DEB_BUILD ?= build-deb
deb: deps
	bash scripts/paket_bauen.sh $(DEB_BUILD) $(JOBS)

test-deb: deb
	bash tests/paket/paket_pruefen.sh $(DEB_BUILD)

# The source tarball of the commit tagged v<version>, in build-dist/.
dist:
	bash scripts/dist.sh build-dist

screenshots: build
	bash scripts/screenshots.sh $(BUILD)

clean:
	rm -rf $(BUILD) $(SAN_BUILD) $(WEB_BUILD) $(DEB_BUILD) build-dist
