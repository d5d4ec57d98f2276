#!/usr/bin/env bash
# Runs clang-tidy over the given sources, or over all but the tests.
set -euo pipefail
cd "$(dirname "$0")/.."

# Clang cannot read the precompiled headers of GCC, so it gets a compilation database without them.
cmake --preset debug -B build-tidy -DCMAKE_DISABLE_PRECOMPILE_HEADERS=ON --log-level=WARNING >/dev/null
(($#)) || set -- $(git ls-files '*.cpp' ':!tests' ':!bench')
printf '%s\0' "$@" | xargs -0 -n 1 -P "$(nproc)" clang-tidy -p build-tidy --quiet
