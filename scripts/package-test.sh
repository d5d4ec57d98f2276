#!/usr/bin/env bash
# scripts/package-test.sh [PACKAGE.deb]: installs the Debian package in a fresh Debian 12 root and uses it there as an
# ordinary user, with the program folder mounted read-only. The user makes a database with the database maker, checks
# a family in at the kiosk of the real Check-In, whose labels are read back from a print server inside the root, opens
# the report library, and opens the set-up wizard and the converter. Then the package is removed and purged, which must
# leave the user's database and settings as they were.
#
# It needs root (debootstrap, mount, chroot) and Debian's package archive, and takes about two minutes, so CI does not
# run it: run it by hand after changing what is installed, where, or what it depends on. Without PACKAGE it makes one
# with scripts/package.sh. KEEP=1 keeps the root and the logs, and says where they are.
#
# The station is set up as scripts/run.sh sets up its sample, by build-release/tools/SampleStation, which is copied in
# for that and is not part of the package.
set -euo pipefail
cd "$(dirname "$0")/.."

((EUID == 0)) || { echo "$0 needs root: it makes a Debian root with debootstrap and works in it with chroot." >&2; exit 2; }
deb=$(realpath "${1:-$(scripts/package.sh)}")
station=build-release/tools/SampleStation
[[ -x $station ]] || { echo "$station is missing: build it with scripts/build.sh release SampleStation" >&2; exit 2; }

work=$(mktemp -d /var/tmp/harbane-package-test.XXXXXX)
root=$work/root
folder=/opt/harbane-checkin
user=volunteer
home=/home/$user
started=()
main=
passed=0
failed=0

say() { printf '%s  %s\n' "$(date +%T)" "$*"; }

# check TEXT COMMAND...: runs the command and counts whether it succeeded.
check() {
    local text=$1
    shift
    if "$@" >>"$work/checks.log" 2>&1; then
        passed=$((passed + 1))
        say "ok      $text"
    else
        failed=$((failed + 1))
        say "FAILED  $text (see $work/checks.log)"
    fi
}

in_root() { chroot "$root" "$@"; }

# The user has nothing of root's surroundings.
user_command() {
    command=(chroot --userspec="$user:$user" "$root" /usr/bin/env -i HOME="$home" USER="$user" LOGNAME="$user"
        PATH=/usr/local/bin:/usr/bin:/bin LANG=C.UTF-8 XDG_RUNTIME_DIR="/run/user/$uid" DISPLAY="${display:-}"
        CUPS_SERVER=/tmp/print/cups.sock LPDEST=Badges)
}

as_user() {
    local command
    user_command
    "${command[@]}" "$@"
}

# background NAME COMMAND...: starts the command for the user, with its output in NAME.out and NAME.err. The process
# is the command itself, as chroot and env give it their place, so that it can be ended by its id.
background() {
    local name=$1 command
    shift
    user_command
    "${command[@]}" "$@" >"$work/$name.out" 2>"$work/$name.err" &
    started+=($!)
}

finish() {
    local status=$?
    for pid in "${started[@]}"; do
        kill "$pid" 2>/dev/null || true
    done
    for pid in "${started[@]}"; do
        wait "$pid" 2>/dev/null || true
    done
    for mount in "$root$folder" "$root/proc"; do
        ! mountpoint -q "$mount" || umount "$mount"
    done
    if findmnt -rno TARGET | grep -q "^$root"; then
        echo "Something is still mounted in $root; it is left as it is." >&2
    elif [[ ${KEEP:-} == 1 ]]; then
        echo "The root and the logs are in $work."
    else
        rm -rf "$work"
    fi
    exit "$status"
}
trap finish EXIT

# The root takes its packages from where this machine takes its own.
mirror() {
    local uri
    uri=$(sed -n 's/^URIs: *\([^ ]*\).*/\1/p' /etc/apt/sources.list.d/*.sources 2>/dev/null | grep -v security | head -1)
    [[ -n $uri ]] || uri=$(awk '$1 == "deb" && $3 == "bookworm" { print $2; exit }' /etc/apt/sources.list 2>/dev/null)
    echo "${MIRROR:-${uri:?no Debian archive is named in /etc/apt; set MIRROR}}"
}

make_root() {
    debootstrap --variant=minbase bookworm "$root" "$(mirror)" >"$work/debootstrap.log" 2>&1
    cp /etc/resolv.conf "$root/etc/"
    if compgen -G '/etc/apt/sources.list.d/*.sources' >/dev/null; then
        rm -f "$root/etc/apt/sources.list"
        cp /etc/apt/sources.list.d/*.sources "$root/etc/apt/sources.list.d/"
    fi
    # Packages do not start their services in here.
    printf '#!/bin/sh\nexit 101\n' >"$root/usr/sbin/policy-rc.d"
    chmod +x "$root/usr/sbin/policy-rc.d"
    mount -t proc proc "$root/proc"
    in_root useradd --create-home --shell /bin/bash "$user"
    uid=$(in_root id -u "$user")
    # What a desktop session gives its user.
    install -d -m 700 -o "$uid" -g "$(in_root id -g "$user")" "$root/run/user/$uid"
}

apt_in_root() {
    in_root env DEBIAN_FRONTEND=noninteractive apt-get -q -o Acquire::Check-Valid-Until=false "$@" </dev/null \
        >>"$work/apt.log" 2>&1
}

# The windows' ids and titles. A window that closes meanwhile can make wmctrl fail.
windows() { as_user wmctrl -l 2>/dev/null | awk '{ id = $1; $1 = $2 = $3 = ""; sub(/^ +/, ""); print id, $0 }'; }

# listed TITLE: waits until there is a window of that title, and prints its id.
listed() {
    local id tries=0
    while ((tries++ < 300)); do
        id=$(windows | awk -v title="$1" '{ id = $1; sub(/^[^ ]+ /, "") } $0 == title { print id; exit }')
        [[ -z $id ]] || { echo "$id"; return 0; }
        sleep 0.1
    done
    echo "No window \"$1\" came. There are:" >&2
    windows >&2
    as_user xwd -root -silent >"$work/screen.xwd" && echo "The screen is in $work/screen.xwd." >&2
    return 1
}

# window TITLE: waits until a window of that title is ready for input, and prints its id.
window() {
    local id tries=0
    id=$(listed "$1") || return 1
    while ((tries++ < 100)); do
        as_user xdotool windowactivate "$id" 2>/dev/null || true
        if (($(as_user xdotool getwindowfocus 2>/dev/null || echo 0) == id)); then
            echo "$id"
            return 0
        fi
        sleep 0.1
    done
    echo "The window \"$1\" does not take the focus." >&2
    return 1
}

# end TITLE: ends the program that shows the window.
end() {
    local id pid
    id=$(listed "$1") && pid=$(as_user xdotool getwindowpid "$id") && kill "$pid"
}

# gone TITLE: waits until no window has that title.
gone() {
    local tries=0 list
    until list=$(windows) && ! cut -d' ' -f2- <<<"$list" | grep -qxF "$1"; do
        ((tries++ < 300)) || return 1
        sleep 0.1
    done
}

click() { [[ -n $1 ]] && as_user xdotool mousemove --window "$1" "$2" "$3" click 1 && sleep 1; }
type_line() { as_user xdotool type -- "$1" && as_user xdotool key Return && sleep 1.5; }

labels() { find "$root/tmp/print/spool" -name 'd*-001' 2>/dev/null | sort; }

wait_for_labels() {
    local tries=0
    while (($(labels | wc -l) < $1)); do
        ((tries++ < 300)) || return 1
        sleep 0.1
    done
}

labels_name() {
    local text
    text=$(labels | xargs -I{} pdftotext {} -)
    grep -qF "$1" <<<"$text" && grep -q 'CLAIM TICKET' <<<"$text" && grep -q 'ALLERGIES' <<<"$text"
}

# traced NAME PROGRAM: starts the program for the user, and notes in /tmp/NAME.trace what it does with files.
traced() { background "$1" strace -f -qq -o "/tmp/$1.trace" -e trace=%file "$2"; }

# The program of a menu entry, as the desktop would start it.
program_of() { sed -n 's/^Exec=//p' "$root/usr/share/applications/$1"; }

# Writing in the program folder: opening to write or create, and making, renaming or removing names there.
writes_to_program_folder() {
    grep -hE "\"$folder/" "$root"/tmp/*.trace \
        | grep -E 'O_WRONLY|O_RDWR|O_CREAT|^[0-9]+ +(mkdir|rename|unlink|rmdir|link|symlink|chmod|fchmodat|truncate)' \
        | grep -v 'EEXIST' || true
}

entry_is_valid() {
    local entry=$root/usr/share/applications/$1 icon
    in_root desktop-file-validate "/usr/share/applications/$1" || return 1
    [[ -x $root$(sed -n 's/^Exec=//p' "$entry") ]] || return 1
    icon=$(sed -n 's/^Icon=//p' "$entry")
    [[ -f $root/usr/share/icons/hicolor/48x48/apps/$icon.png && -f $root/usr/share/icons/hicolor/scalable/apps/$icon.svg ]]
}

window_class_is() {
    as_user xprop -id "$1" WM_CLASS | grep -qF "\"$2\""
}

user_data() {
    (cd "$root$home" && find church.hb8db .config/Tolmware -type f -print0 | sort -z | xargs -0 sha256sum)
}

say "Package $(basename "$deb"), $(du -k "$deb" | cut -f1) KiB"
say "Making a Debian 12 root in $root"
make_root
say "Installing the package with apt"
cp "$deb" "$root/tmp/"
apt_in_root update
check "apt installs the package and what it depends on" \
    apt_in_root install -y "/tmp/$(basename "$deb")"
say "Installed size: $(in_root dpkg-query -W -f '${Installed-Size}' harbane-checkin) KiB;" \
    "$(in_root dpkg-query -W -f '${db:Status-Abbrev}\n' | grep -c '^ii') packages in the root"

say "Installing the tools of the test: a screen, a window manager, a print server, strace"
apt_in_root install -y --no-install-recommends xvfb openbox wmctrl xdotool x11-utils x11-apps cups cups-client \
    cups-filters cups-ppdc strace desktop-file-utils
cp scripts/print-server.sh "$station" "$root/usr/local/bin/"

check "the menu entry of Check-In is valid, with its program and icons" entry_is_valid harbane-checkin.desktop
check "the menu entry of the set-up wizard is valid, with its program and icons" \
    entry_is_valid harbane-checkin-setup.desktop
mount --bind "$root$folder" "$root$folder"
mount -o remount,bind,ro "$root$folder"
check "the program folder is read-only" in_root sh -c "! touch $folder/probe"

say "The user makes a database"
check "the database maker makes a database with a sample congregation" \
    as_user sh -c "harbane-new-database $home/church.hb8db --people 40 >$home/database.txt"
value() { sed -n "s/^$1: //p" "$root$home/database.txt"; }
password=$(value Password)
family=$(value 'Sample family')
pass_code=$(value 'Sample pass code')
check "the database maker gave a password, a family and its pass code" test -n "$password" -a -n "$family" -a -n "$pass_code"
check "the station is set up" as_user env APPDATA="$home/.config" SampleStation "$folder" "$home/church.hb8db"

say "Starting a print server and a screen in the root"
background print-server print-server.sh /tmp/print
background screen Xvfb -displayfd 1 -nolisten tcp -screen 0 1280x1024x24
tries=0
until [[ -s $work/screen.out ]] && as_user lpstat -p Badges >/dev/null 2>&1; do
    ((tries++ < 300)) || { echo "The print server or the screen did not start: see $work" >&2; exit 1; }
    sleep 0.1
done
display=:$(head -1 "$work/screen.out")
background window-manager openbox --sm-disable
until as_user wmctrl -m >/dev/null 2>&1; do sleep 0.1; done

# Logs in, opens the kiosk on today's event, and checks the sample family in with its pass code. The positions are
# those of the windows' default sizes on this screen.
check_in_family() {
    local events
    traced DivazAr "$(program_of harbane-checkin.desktop)"
    window "Harbane Check-In Login" >/dev/null || return 1
    type_line ADMIN && type_line "$password" && gone "Harbane Check-In Login" || return 1
    main=$(window "Harbane Check-In") || return 1
    # Start Check In, then Kiosk Self Check In.
    as_user xdotool key Return && sleep 1 && as_user xdotool key Return || return 1
    events=$(window "Choose Kiosk Events") && click "$events" 510 108 && click "$events" 909 585 || return 1
    click "$(window "Manage Kiosk Images")" 849 547 || return 1
    click "$(window "Self Check-In")" 640 537 && type_line "$pass_code" && type_line "${family:0:3}" || return 1
    click "$(window "Check In Kiosk")" 1135 977
}

say "Checking the family $family in at the kiosk"
check "an ordinary user logs in to Check-In and checks the family in at the kiosk" check_in_family
check "the main window's class is the one that its menu entry names" \
    window_class_is "$main" "$(sed -n 's/^StartupWMClass=//p' "$root/usr/share/applications/harbane-checkin.desktop")"
check "the kiosk printed badges, a tag and a claim ticket" wait_for_labels 5
check "the labels name the family, its allergies and its claim ticket" labels_name "$family"
say "$(labels | wc -l) labels printed"
end "Harbane Check-In" || true
gone "Harbane Check-In"

# The report library is loaded from the program folder when the Reports tile opens it.
open_reports() {
    traced DivazAr-reports "$(program_of harbane-checkin.desktop)"
    window "Harbane Check-In Login" >/dev/null || return 1
    type_line ADMIN && type_line "$password" && gone "Harbane Check-In Login" || return 1
    window "Harbane Check-In" >/dev/null && as_user xdotool key Right Right Right Return && listed "DivazAr Report Manager"
}
check "Check-In opens the report library" open_reports
end "Harbane Check-In" || true

say "Opening the set-up wizard and the converter"
traced Setwise "$(program_of harbane-checkin-setup.desktop)"
check "the set-up wizard opens its window" listed "Harbane Duvir Iv Ududi Reruza"
end "Harbane Duvir Iv Ududi Reruza" || true
# With no earlier database named, the converter says so in front of its window.
traced Migrata "$folder/Migrata"
check "the converter opens its window" listed "Convert Check-In 1 Database"
end "Convert Check-In 1 Database" || true
sleep 1

writes=$(writes_to_program_folder)
check "no program tried to write in the program folder" test -z "$writes"
[[ -z $writes ]] || printf '%s\n' "$writes" | head -20
errors=$root$home/.config/Tolmware/CheckInV2/errorlog.txt
check "nothing was written to the error log" test ! -s "$errors"
[[ ! -s $errors ]] || cat "$errors"

say "Removing the package"
before=$(user_data)
umount "$root$folder"
check "apt removes the package" apt_in_root remove -y harbane-checkin
check "the programs are gone" test ! -e "$root$folder/DivazAr" -a ! -e "$root/usr/bin/harbane-new-database"
check "removing it left the user's database and settings as they were" test "$(user_data)" = "$before"
check "apt purges the package" apt_in_root purge -y harbane-checkin
check "purging it removed the installation's settings" test ! -e "$root/etc/harbane-checkin"
check "purging it left the user's database and settings as they were" test "$(user_data)" = "$before"

echo "package test: $passed passed, $failed failed"
((failed == 0))
