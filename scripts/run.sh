#!/usr/bin/env bash
# Installs what is missing, builds the suite and starts Check-In on a sample congregation.
#
# The sample's database, settings and temporary files are all in build/sample, or in HARBANE_SAMPLE when that is set.
# They are kept from one run to the next; delete the folder to start afresh.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
sample=$(realpath -m "${HARBANE_SAMPLE:-$root/build/sample}")

no_display() {
    echo "Check-In needs a desktop to show its windows, and $1." >&2
    echo "Run this in a desktop session or through 'ssh -X'. The tests need none: scripts/test.sh" >&2
    exit 1
}

# login.txt is written last, so a first run that was interrupted goes on where it stopped.
make_sample() {
    if [[ ! -f $sample/church.hb8db ]]; then
        echo "Making a sample congregation in $sample"
        "$root/scripts/new-database.sh" "$sample/church.hb8db" --people 300 >"$sample/database.txt"
    fi
    local kiosk
    kiosk=$("$root/build/tools/SampleStation" "$root/build/bin" "$sample/church.hb8db")
    { cat "$sample/database.txt" && echo "$kiosk"; } >"$sample/login.txt"
    rm "$sample/database.txt"
}

sample_value() {
    sed -n "s/^$1: //p" "$sample/login.txt"
}

# The print server keeps each job as a PDF, under a name that no viewer knows.
collect_labels() {
    local job label
    for job in "$server"/spool/d*-001; do
        label=$sample/labels/$started-${job##*/d}
        label=${label%-001}.pdf
        [[ ! -f $job || -f $label ]] || cp "$job" "$label"
    done
}

start_print_server() {
    server=$(mktemp -d) # not in the sample: the path of a socket has to be short
    started=$(date +%Y%m%d-%H%M%S)
    mkdir -p "$sample/labels"
    "$root/scripts/print-server.sh" "$server" >"$sample/print-server.log" 2>&1 &
    helpers=($!)
    trap stop_print_server EXIT
    export CUPS_SERVER=$server/cups.sock LPDEST=Badges

    local tries=0
    until lpstat -p Badges >/dev/null 2>&1; do
        if ((++tries > 300)) || ! kill -0 "${helpers[0]}" 2>/dev/null; then
            echo "The sample's print server did not start. See $sample/print-server.log" >&2
            exit 1
        fi
        sleep 0.1
    done
    while sleep 0.5; do collect_labels; done &
    helpers+=($!)
}

stop_print_server() {
    kill "${helpers[@]}" 2>/dev/null || true
    wait "${helpers[@]}" 2>/dev/null || true
    collect_labels
    rm -rf "$server"
}

[[ -n ${DISPLAY:-} ]] || no_display "there is no display (DISPLAY is not set)"
"$root/scripts/build.sh" debug suite
xdpyinfo >/dev/null 2>&1 || no_display "the display $DISPLAY cannot be opened"

# The folder holds the sample's passwords.
[[ -d $sample ]] || install -d -m 700 "$sample"
export APPDATA=$sample/settings TEMP=$sample/temp
# The reader library's virtual reader, which scripts/put-finger.py feeds; a real reader beside it would mean two.
export FP_VIRTUAL_IMAGE=${FP_VIRTUAL_IMAGE:-$sample/reader.socket}
[[ -f $sample/login.txt ]] || make_sample

if lpstat -v 2>/dev/null | grep -q .; then
    labels="go to this machine's default printer; choose another under Options."
else
    start_print_server
    labels="appear as PDF files in $sample/labels, as this machine has no printer."
fi

family=$(sample_value 'Sample family')
cat <<EOF

Harbane Check-In is starting on the sample congregation.

  Log in as         $(sample_value User), with the password $(sample_value Password)
  Open the kiosk    Start Check In, then Kiosk Self Check In
  At the kiosk      enter the pass code $(sample_value 'Sample pass code'), then ${family:0:3} for the last name $family
  Leave the kiosk   with the password $(sample_value 'Kiosk password')
  Labels            $labels
  Fingerprints      scripts/put-finger.py IMAGE puts a finger on the sample's virtual reader

Your changes, also to these passwords, are kept in $sample. Delete it to start afresh.

EOF
"$root/build/bin/DivazAr"
