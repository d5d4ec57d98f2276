#!/usr/bin/env bash
# Builds everything and runs every test. Arguments go to ctest; PRESET=sanitizers picks another build.
# The tests need no display, and start and stop the servers that they talk to.
set -euo pipefail
cd "$(dirname "$0")/.."

preset=${PRESET:-debug}
scripts/build.sh "$preset"
ctest --preset "$preset" --parallel "$(nproc)" --no-tests=error "$@"
