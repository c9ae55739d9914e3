#!/usr/bin/env bash
# One game per save folder: while one runs on DIR, a second (playing, with
# --save-dir DIR, driving, or deadline-sim) says the game is already open and
# exits 1; once the first ends, or is killed, the folder is free again. A lock
# no live game holds never keeps the player out, and is never read when it is
# not a regular file.
#   lock_test.sh GAME SIM
set -euo pipefail
game="$1"
sim="$2"
tmp="$(mktemp -d)"
holder=""
cleanup() { [ -n "$holder" ] && kill "$holder" 2>/dev/null; rm -rf "$tmp"; }
trap cleanup EXIT
export QT_QPA_PLATFORM=offscreen
fail() { echo "FAIL: $*" >&2; exit 1; }
dir="$tmp/saves"

# The first game: a driver (or the headless driver) that waits on its input.
mkfifo "$tmp/in"
hold() {
  local cmd=("$game" --drive)
  [ "${1:-}" = sim ] && cmd=("$sim")
  "${cmd[@]}" --save-dir "$dir" <"$tmp/in" >/dev/null 2>&1 &
  holder=$!
  exec 3>"$tmp/in"
  for _ in $(seq 100); do [ -e "$dir/save.lock" ] && return; sleep 0.1; done
  fail "no lock in $dir"
}
release() {
  exec 3>&-
  wait "$holder"
  holder=""
}
refused() {  # refused WHAT CMD...
  local what="$1" rc=0
  shift
  timeout 20 "$@" --save-dir "$dir" </dev/null >/dev/null 2>"$tmp/err" || rc=$?
  [ "$rc" -eq 1 ] || fail "$what beside a running game gave $rc"
  grep -q "已经打开" "$tmp/err" || fail "$what beside a running game said: $(cat "$tmp/err")"
}

hold
refused "a second game (--startup-time)" "$game" --startup-time
refused "a second game (--drive)" "$game" --drive
refused "deadline-sim" "$sim"
release
[ ! -e "$dir/save.lock" ] || fail "the lock outlived its game"
"$game" --startup-time --save-dir "$dir" >/dev/null 2>&1 || fail "play after the first ended"

# The headless driver holds the folder against the game as well.
hold sim
refused "the game beside deadline-sim" "$game" --startup-time
release
[ ! -e "$dir/save.lock" ] || fail "deadline-sim's lock outlived it"

# A game killed outright leaves its lock behind; the next start takes it over.
hold
kill -9 "$holder"
wait "$holder" 2>/dev/null || true
holder=""
exec 3>&-
[ -e "$dir/save.lock" ] || fail "the killed game's lock is gone (nothing tested)"
"$game" --startup-time --save-dir "$dir" >/dev/null 2>&1 || fail "play after a kill"

# Locks no live game holds. Each row: a name, how to plant it, and whether the
# start keeps it aside (an unreadable one) or takes it over (a readable one).
dead="$(sh -c 'echo $$')"  # a process that has ended
printf 'precious' >"$tmp/victim"
plant() {
  local lock="$dir/save.lock"
  case "$1" in
    empty) : >"$lock" ;;
    garbage) head -c 300 /dev/urandom >"$lock" ;;
    folder) mkdir -p "$lock/inside" ;;
    link) ln -s "$tmp/victim" "$lock" ;;
    fifo) mkfifo "$lock" ;;
    zero) ln -s /dev/zero "$lock" ;;
    other-host) printf '%s\ndeadline\nsome-other-host\n' "$$" >"$lock" ;;
    dead-owner) printf '%s\ndeadline\n%s\n' "$dead" "$(hostname)" >"$lock" ;;
  esac
}
rows="empty:aside garbage:aside folder:aside link:aside fifo:aside zero:aside other-host:gone dead-owner:gone"
for row in $rows; do
  name="${row%%:*}" want="${row#*:}"
  for who in game sim; do
    rm -rf "$dir"
    mkdir -p "$dir"
    plant "$name"
    [ -e "$dir/save.lock" ] || [ -L "$dir/save.lock" ] || fail "$name: nothing planted"
    cp -a "$dir/save.lock" "$tmp/planted" 2>/dev/null || true
    rc=0
    if [ "$who" = game ]; then
      timeout 30 "$game" --startup-time --save-dir "$dir" >/dev/null 2>"$tmp/err" || rc=$?
    else
      echo '["get","day"]' | timeout 30 "$sim" --save-dir "$dir" >"$tmp/out" 2>"$tmp/err" || rc=$?
      grep -q '"ok":true' "$tmp/out" || fail "$name: deadline-sim answered $(cat "$tmp/out")"
    fi
    [ "$rc" -eq 0 ] || fail "$name ($who): the start gave $rc: $(head -c 300 "$tmp/err")"
    [ ! -e "$dir/save.lock" ] && [ ! -L "$dir/save.lock" ] || fail "$name ($who): the lock outlived the start"
    aside="$dir/save_lock_damaged_1"
    if [ "$want" = aside ]; then
      [ -e "$aside" ] || [ -L "$aside" ] || fail "$name ($who): not kept aside"
      case "$name" in
        empty | garbage) cmp -s "$aside" "$tmp/planted" || fail "$name ($who): not kept as it was" ;;
        folder) [ -d "$aside/inside" ] || fail "$name ($who): the folder was not kept whole" ;;
        link | zero) [ -L "$aside" ] || fail "$name ($who): the link was not kept" ;;
        fifo) [ -p "$aside" ] || fail "$name ($who): the FIFO was not kept" ;;
      esac
    else
      [ ! -e "$aside" ] || fail "$name ($who): a readable lock was kept aside"
    fi
    [ "$(cat "$tmp/victim")" = precious ] || fail "$name ($who): the link's target was written"
    rm -rf "$tmp/planted"
  done
done
echo ok
