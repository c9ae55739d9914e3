#!/usr/bin/env bash
# One game per save folder: while one runs on DIR, a second (playing, with
# --save-dir DIR, or driving) says the game is already open and exits 1; once
# the first ends, or is killed, the folder is free again.
#   lock_test.sh GAME
set -euo pipefail
game="$1"
tmp="$(mktemp -d)"
holder=""
cleanup() { [ -n "$holder" ] && kill "$holder" 2>/dev/null; rm -rf "$tmp"; }
trap cleanup EXIT
export QT_QPA_PLATFORM=offscreen
fail() { echo "FAIL: $*" >&2; exit 1; }
dir="$tmp/saves"

# The first game: a driver that waits on its input.
mkfifo "$tmp/in"
hold() {
  "$game" --drive --save-dir "$dir" <"$tmp/in" >/dev/null 2>&1 &
  holder=$!
  exec 3>"$tmp/in"
  for _ in $(seq 100); do [ -e "$dir/save.lock" ] && return; sleep 0.1; done
  fail "no lock in $dir"
}
hold

for mode in "--startup-time" "--drive"; do
  rc=0
  "$game" $mode --save-dir "$dir" </dev/null >/dev/null 2>"$tmp/err" || rc=$?
  [ "$rc" -eq 1 ] || fail "a second game ($mode) gave $rc"
  grep -q "已经打开" "$tmp/err" || fail "a second game ($mode) said: $(cat "$tmp/err")"
done

exec 3>&-
wait "$holder"
holder=""
[ ! -e "$dir/save.lock" ] || fail "the lock outlived its game"
"$game" --startup-time --save-dir "$dir" >/dev/null 2>&1 || fail "play after the first ended"

# A game killed outright leaves its lock behind; the next start takes it over.
hold
kill -9 "$holder"
wait "$holder" 2>/dev/null || true
holder=""
exec 3>&-
[ -e "$dir/save.lock" ] || fail "the killed game's lock is gone (nothing tested)"
"$game" --startup-time --save-dir "$dir" >/dev/null 2>&1 || fail "play after a kill"
echo ok
