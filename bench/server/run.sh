#!/usr/bin/env bash
# Load benchmark of the backend service: the load generator plays many players against a private
# catcorp-server on SQLite and on PostgreSQL, and fetches a static file from a private nginx in
# the same run (the ceiling of this machine's HTTP; wrk measures nginx too). Loopback only;
# every server started here is stopped on exit. Prints a Markdown table for docs/performance.md,
# then the figures of the held-connection floods (catcorp-floodgen, slowhttptest).
#   bench/server/run.sh [BUILD]      BENCH_SECONDS (default 5), BENCH_CONNECTIONS (default 64)
#   CATCORP_BENCH_PG=postgresql://... uses that database instead of a private one.
set -euo pipefail
BUILD=${1:-build}
SELF=$(realpath "$0")
cd "$(dirname "$SELF")/../.."
# The PostgreSQL runs need a server: run the whole benchmark under a private, throw-away one.
if [ -z "${CATCORP_BENCH_PG:-}" ] && [ -z "${CATCORP_BENCH_UNDER_PG:-}" ] && [ -x scripts/with-postgres.sh ] &&
  [ -x "${PGBIN:-/usr/lib/postgresql/15/bin}/initdb" ]; then
  export CATCORP_BENCH_UNDER_PG=1
  exec bash scripts/with-postgres.sh bash "$SELF" "$BUILD"
fi
PGURL=${CATCORP_BENCH_PG:-${CATCORP_BENCH_UNDER_PG:+${CATCORP_TEST_PG:-}}}
SERVER=$BUILD/server/catcorp-server
LOADGEN=$BUILD/bench/server/catcorp-loadgen
SECS=${BENCH_SECONDS:-5}
CONN=${BENCH_CONNECTIONS:-64}
for f in "$SERVER" "$LOADGEN"; do
  [ -x "$f" ] || { echo "missing $f: build the project first" >&2; exit 1; }
done

LOAD_BEFORE=$(cut -d' ' -f1-3 /proc/loadavg)
TMP=$(mktemp -d /tmp/catcorp-bench.XXXXXX)
chmod 755 "$TMP"
PIDS=()
cleanup() {
  for p in "${PIDS[@]}"; do kill "$p" 2>/dev/null || true; done
  wait 2>/dev/null || true
  rm -rf "$TMP"
}
trap cleanup EXIT

free_port() {  # a loopback port nothing listens on (for nginx, which cannot pick its own)
  local port
  for _ in $(seq 1 50); do
    port=$(( (RANDOM % 12000) + 20000 ))  # below the ephemeral ports of the clients
    if ! (exec 3<>"/dev/tcp/127.0.0.1/$port") 2>/dev/null; then echo "$port"; return 0; fi
  done
  return 1
}
wait_http() {  # port path
  for _ in $(seq 1 200); do
    curl -fs -o /dev/null "http://127.0.0.1:$1$2" && return 0
    sleep 0.05
  done
  echo "nothing answers on port $1" >&2
  return 1
}

ROWS=()
declare -A SAVE_RPS READ_RPS
record() {  # label, RESULT line of the load generator
  local line=$2
  local rps p50 p99 errors starved
  rps=$(sed -n 's/.* rps=\([0-9.]*\).*/\1/p' <<<"$line")
  starved=$(sed -n 's/.* starved=\([0-9]*\).*/\1/p' <<<"$line")
  p50=$(sed -n 's/.* p50_ms=\([0-9.]*\).*/\1/p' <<<"$line")
  p99=$(sed -n 's/.* p99_ms=\([0-9.]*\).*/\1/p' <<<"$line")
  errors=$(sed -n 's/.* errors=\([0-9]*\).*/\1/p' <<<"$line")
  ROWS+=("| $1 | $rps | $p50 | $p99 | $errors | ${starved:-0} |")
}

run_server() {  # label, description, extra flags...
  local label=$1 description=$2
  shift 2
  mkdir -p "$TMP/data-$label"
  rm -f "$TMP/port"
  "$SERVER" "$@" --listen 127.0.0.1:0 --port-file "$TMP/port" --data-dir "$TMP/data-$label" \
    --quiet >"$TMP/server-$label.log" 2>&1 &
  local pid=$!
  PIDS+=("$pid")
  for _ in $(seq 1 200); do [ -s "$TMP/port" ] && break; sleep 0.05; done
  local port
  port=$(cat "$TMP/port")
  wait_http "$port" /healthz
  local out line
  out=$("$LOADGEN" --port "$port" --connections "$CONN" --seconds "$SECS" --label "$label") || true
  echo "$out"
  line=$(tail -1 <<<"$out")
  record "catcorp-server, $description" "$line"
  SAVE_RPS[$label]=$(sed -n 's/.* rps=\([0-9.]*\).*/\1/p' <<<"$line")
  out=$("$LOADGEN" --mode read --port "$port" --connections "$CONN" --seconds "$SECS" \
    --label "$label-read") || true
  echo "$out"
  line=$(tail -1 <<<"$out")
  record "catcorp-server, $description, read path" "$line"
  READ_RPS[$label]=$(sed -n 's/.* rps=\([0-9.]*\).*/\1/p' <<<"$line")
  kill "$pid"
  wait "$pid" 2>/dev/null || true
}

run_service() {  # label, description, extra flags... (the service library without HTTP)
  local label=$1 description=$2
  shift 2
  mkdir -p "$TMP/svc-$label"
  local out line
  out=$("$LOADGEN" --mode service --data-dir "$TMP/svc-$label" "$@" --connections "$CONN" \
    --seconds "$SECS" --label "svc-$label") || true
  echo "$out"
  line=$(tail -1 <<<"$out")
  record "service library without HTTP, $description" "$line"
}

# 1. catcorp-server on SQLite: as shipped, then with commits synced at checkpoints instead of
#    at every commit; then the service library alone (no HTTP), to tell the storage's share
#    from the network's.
echo '{"durability": "normal"}' >"$TMP/sqlite-tuned.json"
echo '{"sqliteShards": 1}' >"$TMP/sqlite-one.json"
echo '{"sqliteShards": 4}' >"$TMP/sqlite-shards.json"
echo '{"poolSize": 32}' >"$TMP/pg-tuned.json"
run_server sqlite "SQLite, defaults"
run_server sqlite-one "SQLite, one file (sqliteShards 1)" --config "$TMP/sqlite-one.json"
run_server sqlite-tuned "SQLite, durability normal" --config "$TMP/sqlite-tuned.json"
run_service sqlite "SQLite, defaults (one file)"
run_service sqlite-shards "SQLite, sqliteShards 4" --config "$TMP/sqlite-shards.json"
run_service sqlite-tuned "SQLite, durability normal" --config "$TMP/sqlite-tuned.json"

# 2. catcorp-server on PostgreSQL.
if [ -n "$PGURL" ]; then
  run_server postgresql "PostgreSQL, defaults" --db "$PGURL"
  run_server postgresql-tuned "PostgreSQL, poolSize 32" --config "$TMP/pg-tuned.json" --db "$PGURL"
  run_service postgresql "PostgreSQL, poolSize 32" --config "$TMP/pg-tuned.json" --db "$PGURL"
else
  echo "no PostgreSQL (scripts/with-postgres.sh or CATCORP_BENCH_PG): skipped" >&2
fi

# 3. nginx serving a static file of the size of a typical answer.
mkdir -p "$TMP/www" "$TMP/nginx"
head -c 200 /dev/zero | tr '\0' 'x' | sed 's/^/{"serverTime":1766000000000,"pad":"/; s/$/"}/' >"$TMP/www/answer.json"
chmod -R a+rX "$TMP/www"
NGPORT=$(free_port)
cat >"$TMP/nginx/nginx.conf" <<CONF
worker_processes auto;
pid $TMP/nginx/nginx.pid;
error_log $TMP/nginx/error.log;
daemon off;
events { worker_connections 4096; }
http {
  access_log off;
  client_body_temp_path $TMP/nginx/body;
  proxy_temp_path $TMP/nginx/proxy;
  fastcgi_temp_path $TMP/nginx/fastcgi;
  uwsgi_temp_path $TMP/nginx/uwsgi;
  scgi_temp_path $TMP/nginx/scgi;
  keepalive_requests 1000000;
  server {
    listen 127.0.0.1:$NGPORT;
    root $TMP/www;
  }
}
CONF
nginx -c "$TMP/nginx/nginx.conf" -p "$TMP/nginx" &
PIDS+=("$!")
wait_http "$NGPORT" /answer.json
out=$("$LOADGEN" --port "$NGPORT" --mode static --path /answer.json --connections "$CONN" \
  --seconds "$SECS" --label nginx) || true
echo "$out"
line=$(tail -1 <<<"$out")
record "nginx, static file (same load generator)" "$line"
NGINX_RPS=$(sed -n 's/.* rps=\([0-9.]*\).*/\1/p' <<<"$line")
if command -v wrk >/dev/null; then
  out=$(wrk -t 4 -c "$CONN" -d "${SECS}s" --latency "http://127.0.0.1:$NGPORT/answer.json")
  rps=$(awk '/^Requests\/sec:/ {printf "%.0f", $2}' <<<"$out")
  to_ms() { awk '{v=$1; if (v ~ /us$/) {sub(/us$/,"",v); v/=1000} else if (v ~ /ms$/) {sub(/ms$/,"",v)} else if (v ~ /s$/) {sub(/s$/,"",v); v*=1000}; printf "%.3f", v}'; }
  p50=$(awk '$1=="50%" {print $2}' <<<"$out" | to_ms)
  p99=$(awk '$1=="99%" {print $2}' <<<"$out" | to_ms)
  echo "wrk nginx: rps=$rps p50_ms=$p50 p99_ms=$p99"
  ROWS+=("| nginx, static file (wrk -t4) | $rps | $p50 | $p99 | 0 | 0 |")
fi

# 4. The disk under the save path: how long one small durable write takes here, from one file
#    and from four at once (catcorp-server's shards), and what that allows at best. A client
#    that waits for each answer is answered at best in nginx's own time per request plus one
#    sync of the journal, plus on average half of the sync already running when its save
#    arrives (a file's syncs run one after another): CONN / (CONN / nginx + 1.5 sync).
SYNCPROBE=$BUILD/bench/server/catcorp-syncprobe
SYNC_LINES=()
if [ -x "$SYNCPROBE" ]; then
  for probe in "overwrite 1" "append 1" "overwrite 4"; do
    read -r mode files <<<"$probe"
    line=$("$SYNCPROBE" --dir "$TMP" --mode "$mode" --files "$files" --seconds 2 | tail -1) || continue
    echo "$line"
    us=$(sed -n 's/.* sync_us=\([0-9.]*\).*/\1/p' <<<"$line")
    per_s=$(sed -n 's/.* syncs_per_s=\([0-9.]*\).*/\1/p' <<<"$line")
    bound=$(awk -v c="$CONN" -v n="${NGINX_RPS:-0}" -v s="$us" \
      'BEGIN {if (n > 0) printf "%.0f", c / (c / n + 1.5 * s / 1e6); else print "?"}')
    SYNC_LINES+=("$mode, $files file(s) at once: one sync ${us} us, ${per_s} syncs a second in all; best save path at $CONN connections $bound requests/s ($(awk -v a="$bound" -v b="${NGINX_RPS:-0}" 'BEGIN {if (b > 0 && a != "?") printf "%.2f", a / b; else print "?"}')x nginx)")
  done
fi

# 5. Held connections: 10,000 idle and 1,000 slow-header ones while fresh players log in and
#    save (catcorp-floodgen), then slowhttptest's slow-header and slow-body attacks with 1,000
#    connections for 30 s, with the default deadlines and with deadlines longer than the attack
#    (so that it holds its connections the whole time). The server's memory is read meanwhile.
FLOODGEN=$BUILD/bench/server/catcorp-floodgen
FLOODS=()
start_flood_server() {  # label, extra flags...
  local label=$1
  shift
  mkdir -p "$TMP/flood-$label"
  rm -f "$TMP/port"
  "$SERVER" "$@" --listen 127.0.0.1:0 --port-file "$TMP/port" --data-dir "$TMP/flood-$label" \
    --quiet >"$TMP/flood-$label.log" 2>&1 &
  FLOOD_PID=$!
  PIDS+=("$FLOOD_PID")
  for _ in $(seq 1 200); do [ -s "$TMP/port" ] && break; sleep 0.05; done
  FLOOD_PORT=$(cat "$TMP/port")
  wait_http "$FLOOD_PORT" /healthz
}
rss_kb() { awk '/^VmRSS:/ {print $2}' "/proc/$1/status" 2>/dev/null || echo "?"; }
ulimit -n "$(ulimit -Hn)" 2>/dev/null || true
if [ -x "$FLOODGEN" ]; then
  start_flood_server floodgen
  out=$("$FLOODGEN" --port "$FLOOD_PORT" --pid "$FLOOD_PID" --idle 10000 --slow 1000 \
    --samples 40 --seconds 20) || true
  echo "$out"
  FLOODS+=("catcorp-floodgen, 10000 idle + 1000 slow-header: $(tail -1 <<<"$out" | sed 's/^RESULT //')")
  kill "$FLOOD_PID"
fi
echo '{"headerTimeoutSeconds": 60, "bodyTimeoutSeconds": 60}' >"$TMP/long-deadlines.json"
if command -v slowhttptest >/dev/null; then
  for mode in H B; do
    for deadlines in default long; do
      if [ "$deadlines" = long ]; then
        start_flood_server "slow$mode-$deadlines" --config "$TMP/long-deadlines.json"
      else
        start_flood_server "slow$mode-$deadlines"
      fi
      url="http://127.0.0.1:$FLOOD_PORT/healthz"
      if [ "$mode" = B ]; then url="http://127.0.0.1:$FLOOD_PORT/v1/userdata"; fi
      (cd "$TMP" && timeout 60 slowhttptest -c 1000 "-$mode" -i 3 -r 500 -t POST -s 8192 -x 24 \
        -p 3 -l 30 -u "$url" -g -o "$TMP/slow$mode-$deadlines" >"$TMP/slow$mode-$deadlines.log" 2>&1) &
      spid=$!
      sleep 8
      rss=$(rss_kb "$FLOOD_PID")
      wait "$spid" || true
      csv="$TMP/slow$mode-$deadlines.csv"
      secs=$(($(wc -l <"$csv") - 1))
      down=$(awk -F, 'NR>1 && $5==0' "$csv" | wc -l)
      held=$(awk -F, 'NR>1 {if ($4>m) m=$4} END {print m+0}' "$csv")
      name=$([ "$mode" = H ] && echo slow-header || echo slow-body)
      FLOODS+=("slowhttptest $name, 1000 connections, $deadlines deadlines: ran $secs s, unavailable in $down s, at most $held connected, server RSS at 8 s ${rss} kB")
      kill "$FLOOD_PID"
    done
  done
else
  echo "no slowhttptest (scripts/install-deps.sh installs it): skipped" >&2
fi

echo
echo "$(date -u '+%Y-%m-%d %H:%M UTC'), $(nproc) cores ($(grep -m1 'model name' /proc/cpuinfo | cut -d: -f2 | sed 's/^ *//')), load average $LOAD_BEFORE before the run (other work on the machine), $CONN connections, ${SECS} s after 1 s warm-up"
echo
echo "| Target | Requests/s | p50 ms | p99 ms | Errors | Starved connections |"
echo "|---|---:|---:|---:|---:|---:|"
printf '%s\n' "${ROWS[@]}"
echo
ratio() { awk -v a="${1:-0}" -v b="${2:-0}" 'BEGIN {if (b > 0) printf "%.2f", a / b; else print "?"}'; }
echo "Ratios to nginx (same load generator, this run): save path $(ratio "${SAVE_RPS[sqlite]:-}" "${NGINX_RPS:-}")x (target 0.5), read path $(ratio "${READ_RPS[sqlite]:-}" "${NGINX_RPS:-}")x (target 0.8); PostgreSQL save path $(ratio "${SAVE_RPS[postgresql]:-}" "${NGINX_RPS:-}")x, read path $(ratio "${READ_RPS[postgresql]:-}" "${NGINX_RPS:-}")x"
echo
printf -- '- %s\n' "${FLOODS[@]}"
if [ ${#SYNC_LINES[@]} -gt 0 ]; then
  echo
  echo "Durable writes on this disk (catcorp-syncprobe, 4 KiB write + fdatasync):"
  printf -- '- %s\n' "${SYNC_LINES[@]}"
fi
