#!/usr/bin/env bash
# scripts/soak.sh [--full] [--without-lock] [--seconds N] [--keep] [--build-folder DIR]
#
# Sixteen stations on a MariaDB server and four on one SQLite file check the same families in and out at once, while
# stations are killed and started again, the server is restarted and the SQLite file's disk fills up. When they have
# stopped, both databases are held against what the stations were told, by SQL of the soak's own. See docs/soak.md.
#
#   (nothing)        the short form that the tests run: 600 people, 30 seconds, a few faults of each kind
#   --full           10,000 family check-ins, 200 stations killed, the server restarted and the disk filled thrice
#   --without-lock   shows that the checker catches a fault: each MariaDB station holds a write lock of its own
#   --seconds N      how long the short form runs
#   --keep           keep the folder with the databases, journals and logs
#   --build-folder   take the programs from there, as they are (the tests do); else they are built
# SOAK_SEED repeats a run's choices, as far as the timing of the stations allows.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
arguments=("$@")

full=0 withoutLock=0 keep=0 seconds=30 buildFolder=
while (($#)); do
    case $1 in
    --full) full=1 ;;
    --without-lock) withoutLock=1 ;;
    --keep) keep=1 ;;
    --seconds) seconds=$2 && shift ;;
    --build-folder) buildFolder=$(realpath "$2") && shift ;;
    *) sed -n '2,/^set/{/^#/s/^# \{0,1\}//p}' "$0" >&2 && exit 2 ;;
    esac
    shift
done

if [[ -z $buildFolder ]]; then
    preset=${PRESET:-debug}
    "$root/scripts/build.sh" "$preset" SoakStation NewDatabase </dev/null >&2
    buildFolder=$root/build
    [[ $preset == debug ]] || buildFolder=$root/build-$preset
fi
station=$buildFolder/tests/SoakStation
newDatabase=$buildFolder/tools/NewDatabase

# The SQLite file goes on a small file system of the soak's own, which it fills. Mounting one without being root
# takes a namespace of our own, which the machine may not allow.
fillDisk=1
if [[ -z ${SOAK_IN_NAMESPACE:-} ]]; then
    if unshare --user --map-root-user --mount true 2>/dev/null; then
        exec env SOAK_IN_NAMESPACE=1 unshare --user --map-root-user --mount \
            "$0" "${arguments[@]}" --build-folder "$buildFolder"
    fi
    echo "soak: this machine lets us mount no file system, so the SQLite file's disk is not filled." >&2
    fillDisk=0
fi
((!withoutLock)) || fillDisk=0

seed=${SOAK_SEED:-$RANDOM}
RANDOM=$seed
if ((full)); then
    people=35000 checkInsPerStation=500 kills=200 serverRestarts=3 diskFills=3 seconds=3600
else
    people=600 checkInsPerStation=0 kills=4 serverRestarts=1 diskFills=1
fi
((!withoutLock)) || kills=0 serverRestarts=0 diskFills=0
((fillDisk)) || diskFills=0

work=$(mktemp -d "${TMPDIR:-/tmp}/harbane-soak-XXXXXX")
declare -A pid=() life=() killed=()
serverPid=
verdict=1 reachedEnd=0
finish() {
    ((reachedEnd)) || { echo "soak: stopped early:" && tail -5 "$work/shell.log"; } >&3
    for name in "${!pid[@]}"; do
        kill -KILL "${pid[$name]}" 2>/dev/null || true
    done
    if [[ -n $serverPid ]]; then
        kill -TERM "$serverPid" 2>/dev/null && wait "$serverPid" 2>/dev/null || true
    fi
    if ((verdict == 0 && !keep)); then
        umount "$work/small" 2>/dev/null || true
        rm -rf "$work"
    else
        echo "soak: the databases, journals and logs are in $work" >&3
    fi
}
trap finish EXIT

# What the shell itself says of the stations that it kills goes to a log; what the soak says, to fd 3.
exec 3>&2 2>>"$work/shell.log"
say() { printf 'soak: %s\n' "$*" >&3; }
say "seed $seed, in $work"

# MariaDB, on loopback, in the soak's folder

port=$(/usr/bin/python3 -c 'import socket; s = socket.socket(); s.bind(("127.0.0.1", 0)); print(s.getsockname()[1])')
password=$(head -c 18 /dev/urandom | base64 | tr -dc 'A-Za-z0-9')
serverOptions=(--no-defaults "--datadir=$work/mariadb/data" "--tmpdir=$work/mariadb" --innodb-log-file-size=16M
    --innodb-use-native-aio=0)
(($(id -u))) || serverOptions+=(--user=root)
mkdir -p "$work/mariadb"
mariadb-install-db "${serverOptions[@]}" --skip-test-db --skip-name-resolve >"$work/mariadb/install.log" 2>&1
cat >"$work/mariadb/account.sql" <<EOF
create user if not exists soak@'127.0.0.1' identified by '$password';
grant all on *.* to soak@'127.0.0.1';
EOF
chmod 600 "$work/mariadb/account.sql"

onServer() { MYSQL_PWD=$password mariadb --protocol=tcp -h 127.0.0.1 -P "$port" -u soak -N -B "$@"; }

startServer() {
    /usr/sbin/mariadbd "${serverOptions[@]}" --bind-address=127.0.0.1 "--port=$port" --skip-name-resolve \
        "--socket=$work/mariadb/socket" "--init-file=$work/mariadb/account.sql" \
        "--log-error=$work/mariadb/errors.log" &
    serverPid=$!
    for ((i = 0; i < 1200; i++)); do
        onServer -e 'do 1' 2>/dev/null && return
        kill -0 "$serverPid" 2>/dev/null || break
        sleep 0.1
    done
    say "MariaDB did not start:" && tail -20 "$work/mariadb/errors.log" >&3
    exit 1
}

restartServer() {
    # Every other time it crashes, which tests what the server had committed; otherwise it shuts down in order.
    local signal=$1
    kill "-$signal" "$serverPid"
    { wait "$serverPid"; } 2>/dev/null || true
    startServer
}

startServer

# The two databases, with the same families

say "making two databases of $people people"
mariadbArguments=(--mariadb "127.0.0.1:$port/church" --user soak)
MYSQL_PWD=$password "$newDatabase" church --server 127.0.0.1 --port "$port" --user soak --people "$people" \
    --password-stdin <<<"soak-administrator" >/dev/null

sqlite=$work/church.hb8db
if ((!withoutLock)); then
    "$newDatabase" "$work/made.hb8db" --people "$people" --password-stdin <<<"soak-administrator" >/dev/null
    if ((fillDisk)); then
        mkdir "$work/small"
        # Room for what the soak writes, and not much more.
        size=$(($(stat -c %s "$work/made.hb8db") / 1024 + (full ? 65536 : 16384)))
        mount -t tmpfs -o "size=${size}k" tmpfs "$work/small"
        sqlite=$work/small/church.hb8db
    fi
    mv "$work/made.hb8db" "$sqlite"
fi

# Runs a program in the station's own folders. It becomes the process that runs it, so that `&` gives the program's pid.
withStation() {
    local name=$1 && shift
    APPDATA=$work/stations/$name/settings TEMP=$work/stations/$name/temp SOAK_DB_PASSWORD=$password exec "$@"
}

for name in prepare M{01..16} S{1..4}; do mkdir -p "$work/stations/$name/settings" "$work/stations/$name/temp"; done
(withStation prepare "$station" prepare "${mariadbArguments[@]}" "$work/adults-mariadb.txt")
onServer church <"$root/tests/soak/before.sql"
if ((!withoutLock)); then
    (withStation prepare "$station" prepare --sqlite "$sqlite" "$work/adults-sqlite.txt")
    sqlite3 -bail "$sqlite" <"$root/tests/soak/before.sql"
fi

# The stations

stations=()
for i in $(seq -w 1 16); do stations+=("M$i"); done
((withoutLock)) || for i in 1 2 3 4; do stations+=("S$i"); done

begun=$SECONDS
deadline=$((SECONDS + seconds))
crashes=0

# Starts a station once more, unless it has done its share or the time is up.
startStation() {
    local name=$1
    local journal=$work/journals/$name.tsv
    local count=()
    if ((checkInsPerStation)); then
        local attempted
        attempted=$(grep -c $'^checkin\t[^\t]*\tbegin' "$journal" 2>/dev/null || true)
        ((attempted < checkInsPerStation)) || return 0
        count=(--count $((checkInsPerStation - attempted)))
    fi
    ((deadline - SECONDS > 1)) || return 0

    local database=("${mariadbArguments[@]}")
    [[ $name == S* ]] && database=(--sqlite "$sqlite")
    ((withoutLock)) && database+=(--without-lock)
    life[$name]=$((${life[$name]:-0} + 1))
    (withStation "$name" "$station" run "${database[@]}" --name "$name" --life "${life[$name]}" \
        --journal "$journal" --adults "$work/adults-$([[ $name == S* ]] && echo sqlite || echo mariadb).txt" \
        --seconds $((deadline - SECONDS)) "${count[@]}" --seed $((seed * 1000 + ${life[$name]} * 50 + 10#${name:1})) \
        >>"$work/stations/$name/output.txt" 2>&1) &
    pid[$name]=$!
}

# Sees to the stations that have ended: those that were killed start again.
reap() {
    for name in "${!pid[@]}"; do
        kill -0 "${pid[$name]}" 2>/dev/null && continue
        local status=0
        { wait "${pid[$name]}"; } 2>/dev/null || status=$?
        unset "pid[$name]"
        if [[ -n ${killed[$name]:-} ]]; then
            unset "killed[$name]"
            startStation "$name"
        elif ((status != 0)); then
            crashes=$((crashes + 1))
            say "station $name ended by itself with status $status:" && { tail -3 "$work/stations/$name/output.txt" >&3 || true; }
            # Three times is enough to show that it will not go on.
            ((crashes > 3)) || startStation "$name"
        fi
    done
}

mkdir -p "$work/journals"
for name in "${stations[@]}"; do startStation "$name"; done
say "${#stations[@]} stations at work"

# The faults, spread over the run: the short form knows how long it takes, the full one does not.
killsDone=0 restartsDone=0 fillsDone=0
nextKill() {
    if ((full)); then
        echo "$SECONDS"
    else
        echo $((begun + (killsDone + 1) * seconds / (kills + 2)))
    fi
}
dueKill=$(nextKill)
# Whether the next of `planned` faults is due, of which `done` are done.
faultDue() { # kind done planned
    local done=$2 planned=$3 later=0
    ((done < planned)) || return 1
    [[ $1 == fill ]] && later=1
    if ((full)); then
        # The SQLite stations are done first, so their disk fills early.
        ((killsDone >= (done + 1) * kills / (planned + 1) / (later ? 4 : 1)))
    else
        ((SECONDS - begun >= (done + 1) * seconds / (planned + 1) + later * seconds / 8))
    fi
}

while ((${#pid[@]})); do
    sleep 0.2
    reap
    # The full run kills at every turn, a few stations a second, or they would be done before the 200th.
    if ((killsDone < kills && SECONDS >= dueKill && ${#pid[@]})); then
        names=("${!pid[@]}")
        victim=${names[RANDOM % ${#names[@]}]}
        # Some time into its work, so that it dies in the middle of something.
        ((full)) || sleep "0.$((RANDOM % 10))"
        if kill -KILL "${pid[$victim]}" 2>/dev/null; then
            killed[$victim]=1
            killsDone=$((killsDone + 1))
        fi
        dueKill=$(nextKill)
    fi
    if faultDue restart "$restartsDone" "$serverRestarts"; then
        restartsDone=$((restartsDone + 1))
        say "restarting MariaDB"
        restartServer "$( ((restartsDone % 2)) && echo KILL || echo TERM)"
    fi
    if faultDue fill "$fillsDone" "$diskFills"; then
        fillsDone=$((fillsDone + 1))
        say "filling the SQLite file's disk"
        dd if=/dev/zero of="$work/small/filler" bs=64k 2>/dev/null || true
        sleep 2
        rm -f "$work/small/filler"
    fi
done
say "the stations stopped after $((SECONDS - begun)) s; $killsDone killed, MariaDB restarted $restartsDone times," \
    "the disk filled $fillsDone times"

# The checker

# Its tables go into the databases too.
((!fillDisk)) || mount -o remount,size=4g "$work/small"

journalRows() { awk -f "$root/tests/soak/journal.awk" "$@"; }

# Prints the faults that the checker finds, and returns how many there are.
report() {
    local label=$1 output=$2
    awk -F'\t' -v label="$label" '
        $1 == "summary" { printf "%s: %s, %s: %s\n", label, $2, $3, $4; next }
        { count[$1]++; if (count[$1] <= 3) example[$1] = example[$1] "\n      " $2 "  " $3 }
        END {
            for (fault in count) { printf "%s: FAULT %s (%d times)%s\n", label, fault, count[fault], example[fault]; n += count[fault] }
            if (!n) printf "%s: no fault found\n", label
            exit n > 0
        }' "$output"
}

faults=0
{ journalRows "$work"/journals/M*.tsv && cat "$root/tests/soak/check.sql"; } | onServer church >"$work/check-mariadb.tsv"
report MariaDB "$work/check-mariadb.tsv" || faults=1
if ((!withoutLock)); then
    { journalRows "$work"/journals/S*.tsv && cat "$root/tests/soak/check.sql"; } |
        sqlite3 -bail -separator $'\t' "$sqlite" >"$work/check-sqlite.tsv"
    report SQLite "$work/check-sqlite.tsv" || faults=1
    integrity=$(sqlite3 "$sqlite" 'pragma integrity_check')
    [[ $integrity == ok ]] || { say "the SQLite file is damaged: $integrity" && faults=1; }
fi
((crashes == 0)) || { say "$crashes times a station ended by itself" && faults=1; }
# The small file system goes with the namespace.
if ((fillDisk && (faults || keep))); then cp "$sqlite" "$work/church-after.hb8db"; fi

verdict=$faults reachedEnd=1
exit $verdict
