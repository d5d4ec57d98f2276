#!/usr/bin/env bash
# scripts/build.sh PRESET [TARGET...]: installs what is missing, then builds the targets, or everything.
set -euo pipefail
cd "$(dirname "$0")/.."

preset=${1:?usage: scripts/build.sh debug|release|sanitizers [TARGET...]}
shift

scripts/setup.sh
cmake --preset "$preset" --log-level=WARNING >/dev/null
cmake --build --preset "$preset" --target "${@:-all}"
