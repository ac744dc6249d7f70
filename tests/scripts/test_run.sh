#!/usr/bin/env bash
# scripts/run on a stand-in program folder (KQ_RUN_BIN): the client hands over to the
# updater, which starts the client again, with the delays of each case. The run must
# last until the last of them has ended, the local server (the real one) must serve the
# client until then on the ports of the folder's server list and web addresses, and be
# stopped at the end.
#
#   test_run.sh <scripts/run> <kqserver program>
set -uo pipefail
run=$1
server=$2
work=$(mktemp -d "${TMPDIR:-/tmp}/kq-scripts-run.XXXXXX")
trap 'rm -rf "$work"' EXIT
failures=0
fail() {
  echo "FAIL [$case_name]: $*" >&2
  [ -f "$dir/events" ] && sed 's/^/  event: /' "$dir/events" >&2
  failures=$((failures + 1))
}
listening() {
  (exec 3<>"/dev/tcp/127.0.0.1/$1") 2>/dev/null
}
# A port nothing listens on, not one of those taken already.
taken=" "
free_port() {
  local p
  while :; do
    p=$((20000 + RANDOM % 40000))
    case "$taken" in *" $p "*) continue ;; esac
    listening "$p" || break
  done
  taken="$taken$p "
  echo "$p"
}

# The stand-in programs. The client without arguments starts the updater and ends after
# $linger s; the updater starts the client with -NP after $update s and ends $uplinger s
# later; that client stays $stay s and notes whether the server's game port and web pages
# answer before it ends. As the real ones, each passes on to the next only its standard
# descriptors (the web engine marks the others close-on-exec).
bin=$work/stand-ins
mkdir -p "$bin"
cat >"$bin/KQGo" <<'STUB'
#!/usr/bin/env bash
dir=$(cd "$(dirname "$0")" && pwd)
. "$dir/../timing"
if [ "${1:-}" = "-NP" ]; then
  echo "client -NP starts" >>"$dir/../events"
  sleep "$stay"
  if (exec 3<>"/dev/tcp/127.0.0.1/$game_port") 2>/dev/null; then s=up; else s=down; fi
  if (exec 3<>"/dev/tcp/127.0.0.1/$web_port") 2>/dev/null; then w=up; else w=down; fi
  echo "server $s, pages $w" >>"$dir/../events"
  echo "client -NP ends" >>"$dir/../events"
else
  echo "client starts the updater" >>"$dir/../events"
  (
    . "$dir/../only-standard"
    exec "$dir/KQGoUpGrade" </dev/null
  ) &
  sleep "$linger"
fi
STUB
cat >"$bin/KQGoUpGrade" <<'STUB'
#!/usr/bin/env bash
dir=$(cd "$(dirname "$0")" && pwd)
. "$dir/../timing"
sleep "$update"
echo "updater starts the client" >>"$dir/../events"
(
  . "$dir/../only-standard"
  exec "$dir/KQGo" -NP </dev/null
) &
sleep "$uplinger"
STUB
# closes every descriptor of the shell above the standard three
cat >"$work/only-standard" <<'STUB'
for fd in /proc/$BASHPID/fd/*; do
  fd=${fd##*/}
  [ "$fd" -gt 2 ] && eval "exec $fd>&-" 2>/dev/null
done
true
STUB
cat >"$bin/kqserver" <<STUB
#!/usr/bin/env bash
printf '%s\n' "\$*" >"\$(dirname "\$0")/../server.args"
exec "$server" "\$@"
STUB
chmod +x "$bin/KQGo" "$bin/KQGoUpGrade" "$bin/kqserver"

# linger update uplinger stay: name
# (each hand-over lasts some seconds: longer than a look through the running processes
# takes on a busy machine)
cases=(
  "0 3 0 2:the client ends at once, the updater is slow to start the client"
  "0 0 0 4:the updater ends as soon as it has started the client"
  "2 0.5 2 1.5:each program lingers after starting the next one"
)
n=0
for c in "${cases[@]}"; do
  read -r linger update uplinger stay <<<"${c%%:*}"
  case_name=${c#*:}
  # each case in a folder of its own: a stand-in left running by a failed case cannot
  # write into the next one
  n=$((n + 1))
  dir=$work/case$n
  mkdir -p "$dir"
  cp -a "$bin" "$dir/bin"
  cp "$work/only-standard" "$dir/only-standard"
  game_port=$(free_port)
  udp_port=$(free_port)
  web_port=$(free_port)
  printf 'linger=%s update=%s uplinger=%s stay=%s game_port=%s web_port=%s\n' \
    "$linger" "$update" "$uplinger" "$stay" "$game_port" "$web_port" >"$dir/timing"
  dots() { echo "$1" | tr . -; }
  printf '[TEST]\r\nSERVERCOUNT=1\r\nSEVADDRESS1_1=%s\r\nSEVPORT1_1=%s\r\nSEVUDPPORT1_1=%s\r\nUPSEVADDR1=%s\r\nUPSEVPORT1=%s\r\n' \
    "$(dots 127.0.0.1)" "$game_port" "$udp_port" "$(dots 10.0.0.1)" "$(free_port)" >"$dir/bin/servnet.ini"
  printf '[NETURL]\r\nNTURL_HOME=http://%s:%s/\r\nNTURL_USREG=http://%s:%s/register\r\n' \
    "$(dots 127.0.0.1)" "$web_port" "$(dots 127.0.0.1)" "$web_port" >"$dir/bin/lgntur.ini"

  KQ_RUN_BIN=$dir/bin "$run" >"$dir/run.out" 2>&1
  status=$?
  # what the run left when it returned
  events=$(cat "$dir/events" 2>/dev/null)
  if listening "$game_port"; then server_after=up; else server_after=down; fi

  [ "$status" -eq 0 ] || fail "scripts/run ended with $status: $(cat "$dir/run.out")"
  case "$events" in
  *"client -NP ends"*) ;;
  *) fail "the run ended before the client the updater started" ;;
  esac
  case "$events" in
  *"server up, pages up"*) ;;
  *) fail "the client the updater started did not find the server and its pages" ;;
  esac
  args=$(cat "$dir/server.args" 2>/dev/null)
  case " $args " in
  *" --web-port $web_port "*) ;;
  *) fail "the server was not given the web port of the addresses: $args" ;;
  esac
  [ "$server_after" = down ] || fail "the server still listens after the run"
done
[ "$failures" -eq 0 ] && echo "scripts/run: all cases passed"
exit $((failures > 0))
