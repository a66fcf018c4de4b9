#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Set-up, build, run and test in one place, for a fresh Debian 12 machine.
#
#   ./varnel.sh run     install what is missing, build, start the game
#   ./varnel.sh test    install what is missing, build with sanitizers, run every test
#   ./varnel.sh bench   install what is missing, build optimised, run the benchmarks
#
# Installing needs root (or sudo); nothing is installed when everything is there already.
set -euo pipefail
cd "$(dirname "$0")"

# What building and running the game need: all that `run` installs.
PAKETE_SPIELEN=(cmake ninja-build g++ qt6-base-dev libxcb1-dev qt6-wayland fonts-dejavu-core fonts-dejavu-extra)
# What the tests need besides: test libraries, a virtual X server and its tools, the packaging
# checks (desktop entry, metainfo, package, lintian, hardening-check, manual page), clang for
# the fuzzer, the accessibility bus for the screen-reader tests, and for the test with a real
# screen reader Orca, its speech server and voice, a window manager and the German locale's
# sources (the test makes the locale itself), and for the tests on a desktop the tool that splits
# the virtual screen into monitors and a Wayland compositor.
PAKETE_TESTEN=(libgtest-dev libgmock-dev xvfb xauth x11-utils x11-xserver-utils xdotool libx11-dev libsm-dev
               desktop-file-utils appstream dpkg-dev lintian devscripts man-db
               clang libclang-rt-14-dev
               dbus-daemon at-spi2-core python3-gi gir1.2-atspi-2.0
               orca speech-dispatcher espeak-ng openbox locales weston)
# What the benchmarks need besides.
PAKETE_MESSEN=(libbenchmark-dev)

# Installs the packages named that are missing.
installieren() {
    local fehlt=()
    for p in "$@"; do
        dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || fehlt+=("$p")
    done
    [ ${#fehlt[@]} -eq 0 ] && return 0
    echo "Installing: ${fehlt[*]}"
    local als_root=()
    [ "$(id -u)" -ne 0 ] && als_root=(sudo)
    "${als_root[@]}" apt-get update
    DEBIAN_FRONTEND=noninteractive "${als_root[@]}" apt-get install -y --no-install-recommends "${fehlt[@]}"
}

jobs=$(nproc 2>/dev/null || echo 2)

case "${1:-}" in
run)
    installieren "${PAKETE_SPIELEN[@]}"
    cmake -S . -B build-release -G Ninja -DCMAKE_BUILD_TYPE=Release -DVARNEL_TESTS=OFF
    cmake --build build-release -j "$jobs" --target varnel
    exec ./build-release/app/varnel
    ;;
test)
    installieren "${PAKETE_SPIELEN[@]}" "${PAKETE_TESTEN[@]}"
    cmake -S . -B build-test -G Ninja -DCMAKE_BUILD_TYPE=Debug -DVARNEL_SANITIZE=ON
    cmake --build build-test -j "$jobs"
    # The data-file loader under libFuzzer, which needs clang: one million inputs. It runs
    # before the main tests so that their summary is the last thing printed.
    CC=clang CXX=clang++ cmake -S . -B build-fuzz -G Ninja -DCMAKE_BUILD_TYPE=Debug \
        -DVARNEL_TESTS=OFF -DVARNEL_FUZZ=ON
    cmake --build build-fuzz -j "$jobs" --target lader_fuzz
    ctest --test-dir build-fuzz --output-on-failure
    ctest --test-dir build-test --output-on-failure -j "$jobs"
    ;;
bench)
    installieren "${PAKETE_SPIELEN[@]}" "${PAKETE_MESSEN[@]}"
    cmake -S . -B build-bench -G Ninja -DCMAKE_BUILD_TYPE=Release -DVARNEL_TESTS=OFF -DVARNEL_BENCH=ON
    cmake --build build-bench -j "$jobs"
    build-bench/bench/engine_bench
    build-bench/bench/berater_bench
    build-bench/bench/daten_bench
    QT_QPA_PLATFORM=offscreen build-bench/bench/throw_bench
    QT_QPA_PLATFORM=offscreen build-bench/bench/start_bench compare 25
    ;;
*)
    sed -n '/^# Set-up,/,/^# Installing needs/p' "$0" | sed 's/^# \{0,1\}//'
    exit 2
    ;;
esac
