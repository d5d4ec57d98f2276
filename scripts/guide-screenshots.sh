#!/usr/bin/env bash
# Draws the pictures of the guide, data/help/images/*.png, again.
#
# It makes a fresh sample congregation, starts the real programs on a screen of their own, 1024×768, with a window
# manager, a private print server and, for a station on a server, a private MariaDB on loopback, and drives them with
# xdotool as a volunteer would. The clock of the programs stands on last Sunday morning, so that the Sunday events are
# on. Nothing of yours is read or changed: the samples, their settings and their labels live in a temporary folder,
# which is removed at the end.
#
#   scripts/guide-screenshots.sh           # all pictures
#   KEEP=1 scripts/guide-screenshots.sh    # and keep the temporary folder, to look at the labels and the error log
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
images=$root/data/help/images
bin=$root/build/bin

"$root/scripts/build.sh" debug suite >/dev/null
for tool in xdotool wmctrl Xvfb openbox lpstat faketime; do
    command -v "$tool" >/dev/null || { echo "$tool is missing: run scripts/setup.sh" >&2; exit 1; }
done
# Debian's Python, whose Pillow reads the screen.
python=/usr/bin/python3
if ! "$python" -c 'from PIL import ImageGrab' 2>/dev/null; then
    echo "python3-pil is missing: run scripts/setup.sh" >&2
    exit 1
fi
faketime_library=$(dpkg -L libfaketime 2>/dev/null | grep '/libfaketime.so.1$' || true)
[[ -n $faketime_library ]] || { echo "libfaketime is missing: run scripts/setup.sh" >&2; exit 1; }

work=$(mktemp -d /tmp/church.XXXXXX)
server=$(mktemp -d) # for the print server: the path of a socket has to be short
helpers=()
programs=()
finish() {
    local pid
    for pid in "${programs[@]}" "${helpers[@]}"; do kill "$pid" 2>/dev/null || true; done
    wait 2>/dev/null || true
    rm -rf "$server"
    if [[ -n ${KEEP:-} ]]; then echo "Kept $work" >&2; else rm -rf "$work"; fi
}
trap finish EXIT

# The screen, its window manager and the print server; MariaDB comes at the end.
Xvfb -displayfd 1 -nolisten tcp -noreset -dpi 96 -screen 0 1024x768x24 >"$work/display" 2>"$work/xvfb.log" &
helpers+=($!)
for ((tries = 0; ; ++tries)); do
    [[ -s $work/display ]] && break
    ((tries < 200)) || { echo "Xvfb did not start: see $work/xvfb.log" >&2; exit 1; }
    sleep 0.1
done
DISPLAY=:$(<"$work/display")
export DISPLAY
XDG_CACHE_HOME=$work openbox --sm-disable >"$work/openbox.log" 2>&1 &
helpers+=($!)
until wmctrl -m >/dev/null 2>&1; do sleep 0.1; done

"$root/scripts/print-server.sh" "$server" >"$work/print-server.log" 2>&1 &
helpers+=($!)
export CUPS_SERVER=$server/cups.sock LPDEST=Badges
until lpstat -p Badges >/dev/null 2>&1; do sleep 0.1; done

# Last Sunday, or today when it is Sunday.
sunday=$(date -d "$(date +%u | sed 's/^7$/today/;s/^[1-6]$/last sunday/')" +%F)
export APPDATA=$work/settings TEMP=$work/temp FAKETIME="@$sunday 09:40:00" FAKETIME_DONT_FAKE_MONOTONIC=1
install -d -m 700 "$TEMP"
sunday_morning() { LD_PRELOAD=$faketime_library "$@"; }

sunday_morning "$root/build/tools/NewDatabase" "$work/church.hb8db" --people 300 >"$work/login.txt"
sunday_morning "$root/build/tools/SampleStation" "$bin" "$work/church.hb8db" >>"$work/login.txt"
sample_value() { sed -n "s/^$1: //p" "$work/login.txt"; }

# --- Driving the windows ------------------------------------------------------------------------------------------

start() {
    LD_PRELOAD=$faketime_library "$@" >>"$work/programs.log" 2>&1 &
    programs+=($!)
}

titles() { # of the windows that are shown; wmctrl fails when one closes while it asks
    local list
    until list=$(wmctrl -l 2>/dev/null); do sleep 0.1; done
    sed -E 's/^\S+\s+\S+\s+\S+\s//' <<<"$list"
}

wait_for() { # TITLE: waits for the window to be shown
    local tries=0
    until titles | grep -qxF "$1"; do
        ((++tries < 200)) || { echo "No window \"$1\" came. There are:" >&2; titles >&2; exit 1; }
        sleep 0.1
    done
    sleep 0.6 # for it to be painted
}

gone() { # TITLE: waits until no such window is left
    local tries=0
    while titles | grep -qxF "$1"; do
        ((++tries < 200)) || { echo "The window \"$1\" stayed." >&2; exit 1; }
        sleep 0.1
    done
    sleep 0.4
}

click() { xdotool mousemove "$1" "$2" click 1; sleep "${3:-0.8}"; }
type_text() { xdotool type --delay 40 "$1"; sleep 0.6; }
key() { xdotool key "$@"; sleep 0.6; }

# NAME [X Y WIDTH HEIGHT]: the whole screen or a part of it, in at most 256 colours, which keeps the file small.
shot() {
    "$python" - "$images/$1.png" "${@:2}" <<'EOF'
import sys
from PIL import Image, ImageGrab
picture = ImageGrab.grab(xdisplay=None)
if len(sys.argv) == 6:
    x, y, w, h = map(int, sys.argv[2:])
    picture = picture.crop((x, y, x + w, y + h))
picture.quantize(256, method=Image.Quantize.MEDIANCUT, dither=Image.Dither.NONE).save(sys.argv[1], optimize=True)
EOF
}

# NAME TITLE: a window with the frame that the window manager drew around it.
window_shot() {
    local id x y w h left right top bottom
    id=$(xdotool search --onlyvisible --name "^$2\$" | head -1)
    read -r x y w h < <(xwininfo -id "$id" | awk '/Absolute upper-left X/ { x = $4 } /Absolute upper-left Y/ { y = $4 }
        /Width:/ { w = $2 } /Height:/ { h = $2 } END { print x, y, w, h }')
    read -r left right top bottom < <(xprop -id "$id" _NET_FRAME_EXTENTS | sed -n 's/.*= //p' | tr -d ',')
    shot "$1" $((x - ${left:-0})) $((y - ${top:-0})) $((w + ${left:-0} + ${right:-0})) $((h + ${top:-0} + ${bottom:-0}))
}

mkdir -p "$images"

# --- A new station: the set-up wizard -----------------------------------------------------------------------------

wizard="Harbane Duvir Iv Ududi Reruza"
start "$bin/Setwise"
wait_for "$wizard"
window_shot setwise-database "$wizard"
key Return
window_shot setwise-users "$wizard"
key Return
click 162 387 # Use Printers at this Station
click 162 418 # Printer #1
click 644 418
key Home Return # Badges
window_shot setwise-hardware "$wizard"
kill "${programs[-1]}"
gone "$wizard"

# --- Check-In -------------------------------------------------------------------------------------------------------

start "$bin/DivazAr"
wait_for "Harbane Check-In Login"
type_text admin
key Tab
xdotool type --delay 20 "$(sample_value Password)"
window_shot login "Harbane Check-In Login"
key Return
gone "Harbane Check-In Login"
shot main

# The printers of this station, under Options.
click 965 56
wait_for "Harbane Check-In Options"
click 122 127 # Hardware Options
click 269 208 # Printer #1
click 639 208 # Printer #2
click 435 241
click 435 271 # Badges
click 805 241
click 805 323 # Tickets
window_shot options-hardware "Harbane Check-In Options"
click 851 717 # Save
gone "Harbane Check-In Options"

choose_sunday_events() { # everything but Child Care, which runs all day
    wait_for "Choose Kiosk Events"
    click 436 580 # Tag All
    click 266 190 # Child Care
    [[ ${1:-} ]] && shot "$1"
    click 907 667 # OK
    wait_for "Verify Staff Counts"
    key Return
}

# The kiosk.
click 143 243 # Start Check In
click 275 313 # Kiosk Self Check In
choose_sunday_events kiosk-events
wait_for "Manage Kiosk Images"
click 880 645 # Continue
wait_for "Self Check-In"
shot kiosk
click 512 409 # Check in with Pass Code
type_text ABC123
key Return
shot kiosk-not-found
sleep 4 # the message goes by itself, and the kiosk asks again
type_text "$(sample_value 'Sample pass code')"
key Return
shot kiosk-letters
type_text "O'B"
wait_for "Check In Kiosk"
shot kiosk-family

# Another program holds the database longer than a station waits: nobody is checked in, and the family tries again.
"$python" -c 'import sqlite3, sys, time
sqlite3.connect(sys.argv[1], isolation_level=None).execute("begin immediate")
time.sleep(10)' "$work/church.hb8db" &
blocker=$!
sleep 1
click 880 722 # Complete Check-In
wait_for "Check-In for Harbane 8"
shot kiosk-check-in-failed
click 734 456 # OK
wait "$blocker"
click 880 722
gone "Check In Kiosk"

# A printer that stopped: the Müllers are checked in, and told so.
cupsdisable Badges
click 512 409
type_text NKM722
key Return
type_text "Mül"
wait_for "Check In Kiosk"
click 880 722
sleep 1.5
shot kiosk-labels-failed
click 734 456 # OK
gone "Check In Kiosk"
cupsenable Badges

click 31 736 # the lock
wait_for "Unlock Kiosk"
window_shot kiosk-unlock "Unlock Kiosk"
xdotool type --delay 40 "$(sample_value 'Kiosk password')"
gone "Self Check-In"

# The staffed desk.
click 511 313 # Staff Check In
choose_sunday_events
wait_for "Staffed Check-In"
type_text "Whit"
key Return
shot staffed-desk
key Escape
wait_for "Close"
click 481 443 # Yes
gone "Staffed Check-In"

# The speed desk.
click 747 313 # Speed Check In
wait_for "Choose Kiosk Events"
click 757 190 # Youth Group
click 907 667 # OK
wait_for "Speed Check In"
xdotool type --delay 15 "*I5100000000000006" # Jürgen's card
sleep 1
shot speed-desk
click 907 717 # Close
gone "Speed Check In"

# Check-out, with the claim ticket of the O'Briens, and a signature for the nursery.
click 186 223 # back
click 143 361 # Start Check Out
click 275 313 # Check Out List View
wait_for "Individuals Checked In"
click 664 66 # Barcode
code=$(sqlite3 "$work/church.hb8db" "select securitycode from cicheckin where hbpersonid = '5100000000000003'")
xdotool type --delay 30 "$code"
sleep 1.5
shot checkout
click 913 66 # Check Out Tagged
wait_for "Confirm Check Out"
click 540 443 # Continue and Check Out
wait_for "Signature"
xdotool mousemove 330 380 mousedown 1
for ((step = 0; step <= 40; ++step)); do
    y=$("$python" -c "import math; print(int(380 - 25 * math.sin($step / 3) - $step * 0.6))")
    xdotool mousemove $((330 + step * 9)) "$y"
done
xdotool mouseup 1
sleep 0.5
window_shot checkout-signature "Signature"
click 384 583 # Continue
gone "Signature"
key alt+F4
gone "Individuals Checked In"
kill "${programs[-1]}"
gone "Harbane Check-In"

# --- A station on MariaDB, whose server goes away -------------------------------------------------------------------

mariadb=$work/mariadb
mkdir -p "$mariadb"
port=$("$python" -c 'import socket; s = socket.socket(); s.bind(("127.0.0.1", 0)); print(s.getsockname()[1])')
# The server reads one statement on each line of it.
printf '%s\n' "create user 'guide'@'127.0.0.1' identified by 'guide';" "grant all on *.* to 'guide'@'127.0.0.1';" \
    >"$mariadb/account.sql"
server_options=(--no-defaults "--datadir=$mariadb/data" "--tmpdir=$mariadb")
[[ $(id -u) -ne 0 ]] || server_options+=(--user=root)
mariadb-install-db "${server_options[@]}" --skip-test-db --skip-name-resolve >"$mariadb/install.log" 2>&1
/usr/sbin/mariadbd "${server_options[@]}" --bind-address=127.0.0.1 "--port=$port" "--socket=$mariadb/socket" \
    --skip-name-resolve "--init-file=$mariadb/account.sql" "--log-error=$mariadb/server.log" \
    >"$mariadb/start.log" 2>&1 &
database_server=$!
helpers+=("$database_server")
export MYSQL_PWD=guide
for ((tries = 0; ; ++tries)); do
    mariadb -h 127.0.0.1 -P "$port" -u guide -e 'select 1' >/dev/null 2>&1 && break
    ((tries < 150)) || { echo "MariaDB did not start: see $mariadb/server.log" >&2; exit 1; }
    sleep 0.2
done
sunday_morning "$root/build/tools/NewDatabase" church --server 127.0.0.1 --port "$port" --user guide --people 300 \
    >"$mariadb/login.txt"

# The station of the first part, with the server in place of the file. Cloudlink enciphers the account for tolmdb.ini.
export APPDATA=$work/mariadb-station
mkdir -p "$APPDATA/Tolmware/CheckInV2"
chmod -R go-rwx "$APPDATA"
cp "$work/settings/Tolmware/CheckInV2/rq2userpref.ini" "$APPDATA/Tolmware/CheckInV2/"
encipher='import ctypes, sys
cloudlink = ctypes.CDLL(sys.argv[1])
cloudlink.GetValue.restype = ctypes.POINTER(ctypes.c_uint16)
answer = cloudlink.GetValue((sys.argv[2] + "\0").encode("utf-16-le"), 0)
text, i = "", 0
while answer[i]:
    text, i = text + chr(answer[i]), i + 1
print(text)'
{
    echo "[HB8DATABASE]"
    echo "SAVED=1"
    echo "RDBMS=1"
    echo "DB=church"
    echo "CURRENT_DB=church"
    echo "SERVER_NAME=$("$python" -c "$encipher" "$bin/libCloudlink.so" 127.0.0.1)"
    echo "USER_NAME=$("$python" -c "$encipher" "$bin/libCloudlink.so" guide)"
    echo "PASSWORD=$("$python" -c "$encipher" "$bin/libCloudlink.so" guide)"
    echo "PORT=$port"
} >"$APPDATA/Tolmware/tolmdb.ini"

start "$bin/DivazAr"
wait_for "Harbane Check-In Login"
type_text admin
key Tab
xdotool type --delay 20 "$(sed -n 's/^Password: //p' "$mariadb/login.txt")"
key Return
gone "Harbane Check-In Login"
click 143 243 # Start Check In
click 275 313 # Kiosk Self Check In
choose_sunday_events
wait_for "Manage Kiosk Images"
click 880 645 # Continue
wait_for "Self Check-In"
click 512 409 # Check in with Pass Code
type_text "$(sample_value 'Sample pass code')"
key Return
type_text "O'B"
wait_for "Check In Kiosk"
kill "$database_server"
wait "$database_server" || true
click 880 722 # Complete Check-In
wait_for "Check-In for Harbane 8" # Check-In Failed
click 734 456 # OK
wait_for "Database Disconnected"
window_shot database-disconnected "Database Disconnected"

