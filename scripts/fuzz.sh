#!/usr/bin/env bash
# Builds one fuzz target with the fuzz preset and runs it for a while: scripts/fuzz.sh NAME [SECONDS [WORKERS]].
# NAME is a source of tests/fuzz without .cpp. The run starts from the seeds of tests/fuzz/corpus/NAME and keeps what
# it learns in build-fuzz/corpus/NAME; an input that breaks the target is written to build-fuzz/finds/NAME/.
set -euo pipefail
cd "$(dirname "$0")/.."

if (($# < 1)); then
    echo "usage: scripts/fuzz.sh NAME [SECONDS [WORKERS]]; the targets are:" >&2
    ls tests/fuzz/*.cpp | grep -v FuzzReplay | xargs -n1 basename | sed 's/\.cpp$//' >&2
    exit 2
fi
name=$1
seconds=${2:-600}
workers=${3:-1}

[[ -f tests/fuzz/$name.cpp ]] || { echo "There is no fuzz target $name." >&2; exit 2; }

[[ -f build-fuzz/build.ninja ]] || cmake --preset fuzz --log-level=WARNING
cmake --build --preset fuzz -j2 --target "fuzz_$name"

corpus=build-fuzz/corpus/$name
finds=build-fuzz/finds/$name
mkdir -p "$corpus" "$finds"
export QT_QPA_PLATFORM=offscreen
export ASAN_OPTIONS=${ASAN_OPTIONS:-detect_leaks=1:abort_on_error=1}
export UBSAN_OPTIONS=${UBSAN_OPTIONS:-print_stacktrace=1}
export ASAN_SYMBOLIZER_PATH=${ASAN_SYMBOLIZER_PATH:-$(command -v llvm-symbolizer-19 || command -v llvm-symbolizer || true)}

# The first folder receives what the run finds new; the seeds are only read.
args=("$corpus" "tests/fuzz/corpus/$name" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048
      -max_len=65536 -artifact_prefix="$finds/" -print_final_stats=1)
if ((workers > 1)); then
    exec "build-fuzz/fuzz/fuzz_$name" "${args[@]}" -fork="$workers"
fi
exec "build-fuzz/fuzz/fuzz_$name" "${args[@]}"
