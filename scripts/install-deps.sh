#!/usr/bin/env bash
# Installs the packages needed to build, test and look at Telvo View on Debian 12.
# Only missing packages are installed; nothing happens when all are present.
set -euo pipefail

packages=(
    cmake
    clang-format        # the format and check-format targets
    clang               # the fuzz preset: libFuzzer targets (scripts/fuzz.sh)
    libclang-rt-14-dev  # libFuzzer and the sanitizer runtimes for clang
    ninja-build
    g++
    qt6-base-dev
    qt6-base-dev-tools
    libhwy-dev          # Highway: the vector parser of day files, one build for every instruction set
    qt6-svg-dev         # SVG charts and the SVG icon file are drawn with QSvgGenerator
    libgl-dev           # Qt's CMake package looks for OpenGL
    fonts-liberation2   # metric-compatible stand-ins for Arial and Courier New
    xvfb                # the four below are for looking at windows and PDFs
    xauth
    imagemagick
    poppler-utils
    cups                # a local print queue for the print test (scripts/start-test-printer.sh)
    cups-client
    help2man            # the manual page of telvo-export, made from its --help
    dpkg-dev            # dpkg-shlibdeps: the package's library dependencies (scripts/package.sh)
    file                # CPack finds the programs to hand to dpkg-shlibdeps with it
    lintian             # the three below check the package, its desktop entry and its metadata
    desktop-file-utils
    appstream
    man-db              # CI reads the installed manual page back
)

missing=()
for package in "${packages[@]}"; do
    status=$(dpkg-query -W -f='${Status}' "$package" 2>/dev/null || true)
    if [[ "$status" != "install ok installed" ]]; then
        missing+=("$package")
    fi
done

if [[ ${#missing[@]} -eq 0 ]]; then
    exit 0
fi

echo "install-deps: installing ${missing[*]}"
source "$(dirname "$0")/as-root.sh"
"${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get update -q
"${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -q --no-install-recommends "${missing[@]}"
