#!/usr/bin/env bash
# Formats every C++ file; with --check it changes nothing and fails when a file is not formatted.
set -euo pipefail
cd "$(dirname "$0")/.."

mode=(-i)
[[ ${1:-} != --check ]] || mode=(--dry-run --Werror)

find . -type d \( -name 'build*' -o -name '.?*' -o -name node_modules \) -prune \
    -o \( -name '*.cpp' -o -name '*.h' \) -print0 | xargs -0 -n 50 -P 4 clang-format "${mode[@]}"
