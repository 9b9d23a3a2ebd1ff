#!/usr/bin/env bash
# Builds the Debian package of Telvo View from the normal build (build/):
# build/telvo-view_<version>_<architecture>.deb. Install it with
#   apt-get install ./build/telvo-view_*.deb
set -euo pipefail
cd "$(dirname "$0")/.."

./scripts/install-deps.sh

cmake --preset default
cmake --build --preset default
rm -f build/telvo-view_*.deb
# CPack installs the build into a staging folder, strips the programs, finds
# the library dependencies with dpkg-shlibdeps and writes the package here.
(cd build && cpack -G DEB)
ls build/telvo-view_*.deb
