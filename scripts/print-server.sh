#!/bin/sh
# Runs a private print server in FOLDER until it is ended. It listens on no network and needs no rights.
#
#   scripts/print-server.sh FOLDER &
#   export CUPS_SERVER=FOLDER/cups.sock
#
# Its printers are Badges and Tickets (labels, 203 dpi) and Office (pages, the default). Every job stays in
# FOLDER/spool as it was sent, and FOLDER/output/NAME holds what a real printer would have received last.
set -eu

[ $# -eq 1 ] || { echo "usage: $0 FOLDER" >&2; exit 2; }
mkdir -p "$1"
folder=$(realpath "$1")
cd "$folder"
mkdir -p cache output ppd spool/tmp state

# Started by root, the server runs its filters as another user, who has to get in.
if [ "$(id -u)" -eq 0 ]; then
    chmod 711 .
else
    chmod 700 .
fi

cat > cups-files.conf <<EOF
ServerRoot $folder
CacheDir $folder/cache
RequestRoot $folder/spool
TempDir $folder/spool/tmp
StateDir $folder/state
AccessLog $folder/access.log
ErrorLog $folder/error.log
PageLog $folder/page.log
Printcap $folder/printcap
FileDevice Yes
EOF

cat > cupsd.conf <<EOF
Listen $folder/cups.sock
Browsing No
WebInterface No
DefaultAuthType None
ErrorPolicy abort-job
PreserveJobFiles Yes
MaxJobs 0
<Policy default>
  JobPrivateValues none
  <Limit All>
    Order deny,allow
  </Limit>
</Policy>
EOF

# add_printer TAG NAME DRIVER
add_printer() {
    cp "drivers/$3" "ppd/$2.ppd"
    cat >> printers.conf <<EOF
<$1 $2>
DeviceURI file://$folder/output/$2
State Idle
Accepting Yes
</$1>
EOF
}

ppdc -l en -d drivers /usr/share/cups/drv/sample.drv
: > printers.conf
add_printer Printer Badges zebra.ppd
add_printer Printer Tickets zebra.ppd
add_printer DefaultPrinter Office generic.ppd

exec /usr/sbin/cupsd -f -c "$folder/cupsd.conf" -s "$folder/cups-files.conf"
