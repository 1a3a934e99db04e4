#!/usr/bin/env bash
# Runs a command with a private, throw-away PostgreSQL 15 server:
#   scripts/with-postgres.sh COMMAND [ARGS...]
# The server lives in a temporary folder, listens on 127.0.0.1 on a free port (its unix socket
# in the same folder), and is stopped and removed when the command ends, also on failure or
# interruption. The command sees CATCORP_TEST_PG, a libpq URL of an empty database.
# The exit status is the command's.
set -euo pipefail

if [ $# -eq 0 ]; then
  echo "usage: $0 COMMAND [ARGS...]" >&2
  exit 2
fi

PGBIN=${PGBIN:-/usr/lib/postgresql/15/bin}
if [ ! -x "$PGBIN/initdb" ] || [ ! -x "$PGBIN/pg_ctl" ]; then
  echo "with-postgres: PostgreSQL 15 not found in $PGBIN (scripts/install-deps.sh installs it)" >&2
  exit 1
fi

tmp=$(mktemp -d /tmp/catcorp-pg.XXXXXX)
data="$tmp/data"

# PostgreSQL refuses to run as root: run its programs as the postgres user, which must own
# the folder.
as_pg() {
  if [ "$(id -u)" -eq 0 ]; then
    runuser -u postgres -- "$@"
  else
    "$@"
  fi
}
if [ "$(id -u)" -eq 0 ]; then
  chown postgres:postgres "$tmp"
fi
chmod 700 "$tmp"

started=0
cleanup() {
  local status=$?
  if [ "$started" -eq 1 ]; then
    as_pg "$PGBIN/pg_ctl" -D "$data" -m fast -w stop >/dev/null 2>&1 || true
  fi
  rm -rf "$tmp"
  exit "$status"
}
trap cleanup EXIT
trap 'exit 130' INT
trap 'exit 143' TERM

port_free() {
  ! (exec 3<>"/dev/tcp/127.0.0.1/$1") 2>/dev/null
}

as_pg "$PGBIN/initdb" -D "$data" -U postgres --auth=trust -E UTF8 --no-locale >"$tmp/initdb.log" 2>&1 || {
  cat "$tmp/initdb.log" >&2
  exit 1
}

# A port can be taken between the check and the start: try a few.
for attempt in 1 2 3 4 5 6 7 8; do
  port=$(( (RANDOM % 20000) + 30000 ))
  port_free "$port" || continue
  if as_pg "$PGBIN/pg_ctl" -D "$data" -l "$tmp/server.log" -w -t 30 \
      -o "-p $port -k $tmp -c listen_addresses=127.0.0.1 -c max_connections=200" start >/dev/null 2>&1; then
    started=1
    break
  fi
done
if [ "$started" -ne 1 ]; then
  echo "with-postgres: the server did not start:" >&2
  cat "$tmp/server.log" >&2 || true
  exit 1
fi

as_pg "$PGBIN/createdb" -h "$tmp" -p "$port" -U postgres catcorp_test

export CATCORP_TEST_PG="postgresql://postgres@127.0.0.1:$port/catcorp_test"
echo "with-postgres: PostgreSQL on 127.0.0.1:$port ($CATCORP_TEST_PG)" >&2

set +e
"$@"
status=$?
set -e
exit "$status"
