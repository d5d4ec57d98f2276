#!/usr/bin/env bash
# scripts/package.sh: builds the suite with the release preset and makes its Debian package in build-release/package.
# Prints the package's path. docs/package.md says what it holds; scripts/package-test.sh tries it in a fresh root.
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/build.sh release suite >&2
rm -f build-release/package/*.deb
(cd build-release && cpack -G DEB) >&2
ls build-release/package/*.deb
