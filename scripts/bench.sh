#!/usr/bin/env bash
# scripts/bench.sh [NAME...]: builds in release and measures the named figures, or all of them.
# Prints a line for each: name, value, budget, and "ok" or "MISSED". Fails when one could not be measured.
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/build.sh release benchmarks >&2

declare -A programOf
for program in build-release/bench/*; do
    [[ -f $program && -x $program ]] || continue
    for figure in $("$program"); do programOf[$figure]=$program; done
done

figures=$(printf '%s\n' "${!programOf[@]}" | sort)
(($#)) || set -- $figures

status=0
for figure in "$@"; do
    if [[ -v programOf[$figure] ]]; then
        "${programOf[$figure]}" "$figure" || status=1
    else
        echo "There is no figure \"$figure\". There are:" $figures >&2
        status=1
    fi
done
exit $status
