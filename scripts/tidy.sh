#!/usr/bin/env bash
# Runs clang-tidy over the given sources, or over all but the tests.
set -euo pipefail
cd "$(dirname "$0")/.."

# Without precompiled headers nothing has to be built first.
cmake --preset debug -B build-tidy -DCMAKE_DISABLE_PRECOMPILE_HEADERS=ON --log-level=WARNING >/dev/null
(($#)) || set -- $(git ls-files '*.cpp' ':!tests' ':!bench')
printf '%s\0' "$@" | xargs -0 -n 1 -P "$(nproc)" clang-tidy-19 -p build-tidy --quiet
