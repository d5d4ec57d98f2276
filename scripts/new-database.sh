#!/usr/bin/env bash
# scripts/new-database.sh TARGET [--people N] [--password-stdin] [--server HOST [--port PORT] --user NAME]
# Makes a SQLite file or a MariaDB database with one administrator. See docs/database.md.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)

# Standard input may hold the password, and standard output is kept for the result.
"$root/scripts/build.sh" debug NewDatabase </dev/null >&2
exec "$root/build/tools/NewDatabase" "$@"
