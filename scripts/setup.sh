#!/usr/bin/env bash
# Installs the Debian packages of packages.txt that are missing. Does nothing when all are there.
set -euo pipefail
cd "$(dirname "$0")"

if ! command -v apt-get >/dev/null; then
    echo "This is not Debian: install what scripts/packages.txt lists with your own package manager." >&2
    exit 0
fi

missing=()
for package in $(sed 's/#.*//' packages.txt); do
    dpkg-query -W -f '${db:Status-Status}\n' "$package" 2>/dev/null | grep -qx installed || missing+=("$package")
done

asRoot=()
((EUID == 0)) || asRoot=(sudo)

if ((${#missing[@]})); then
    apt=("${asRoot[@]}" env DEBIAN_FRONTEND=noninteractive apt-get -q -o DPkg::Lock::Timeout=300)

    echo "Installing ${missing[*]}"
    "${apt[@]}" update </dev/null
    "${apt[@]}" install -y --no-install-recommends "${missing[@]}" </dev/null

    # The font folder /usr/share/fonts/X11/Type1 can be filled after the system's font cache was made. Every program
    # would then read those fonts again when it starts, which on a busy machine keeps the tests' windows from coming
    # in time.
    if command -v fc-cache >/dev/null; then
        "${asRoot[@]}" fc-cache -s
    fi
fi

# The storage server that the tests of shared reports talk to; npm has it, Debian does not.
if [[ "$(s3rver --version 2>/dev/null)" != 3.7.1 ]]; then
    echo "Installing s3rver 3.7.1"
    # Some builds of Node.js bring npm with them; Debian's own comes as a package of its own.
    if ! command -v npm >/dev/null; then
        "${asRoot[@]}" env DEBIAN_FRONTEND=noninteractive apt-get -q -o DPkg::Lock::Timeout=300 install -y \
            --no-install-recommends npm </dev/null
    fi
    "${asRoot[@]}" npm install --global --no-audit --no-fund s3rver@3.7.1 </dev/null
fi
