#!/usr/bin/env bash
# cmake --install into a temporary prefix, then the installed game started from
# another folder: it finds its tables and pictures (its title matches the build
# folder's own), answers --version and --help, and its menu entry validates.
#   install_test.sh BUILD_DIR
set -euo pipefail
build="$(cd "$1" && pwd)"
tmp="$(mktemp -d)"
trap 'rm -rf "$tmp"' EXIT
export QT_QPA_PLATFORM=offscreen
unset DEADLINE_RES_DIR

cmake --install "$build" --prefix "$tmp/prefix" >/dev/null
game="$tmp/prefix/bin/deadline"
share="$tmp/prefix/share"
fail() { echo "FAIL: $*" >&2; exit 1; }

[ -x "$game" ] || fail "no installed binary"
for f in deadline/data/orders.json deadline/assets/title_base.jpg \
         deadline/assets/music/bgm_lemon_soda.wav applications/deadline.desktop; do
  [ -s "$share/$f" ] || fail "missing $f"
done
for s in 16 24 32 48 64 128 256 512; do
  icon="$share/icons/hicolor/${s}x${s}/apps/deadline.png"
  [ -s "$icon" ] || fail "missing icon $s"
  file "$icon" | grep -q "$s x $s" || fail "icon $s is not ${s}x$s: $(file "$icon")"
done

command -v desktop-file-validate >/dev/null || fail "desktop-file-validate missing (scripts/deps.sh)"
desktop-file-validate "$share/applications/deadline.desktop" || fail "desktop entry does not validate"
grep -qx "Exec=$game" "$share/applications/deadline.desktop" || fail "Exec is not the installed binary"

mkdir "$tmp/elsewhere"
cd "$tmp/elsewhere"
"$game" --shot title "$tmp/installed.png" --size 640x360 >/dev/null 2>"$tmp/err" ||
  { cat "$tmp/err" >&2; fail "installed --shot title"; }
"$build/src/deadline" --shot title "$tmp/built.png" --size 640x360 >/dev/null 2>&1
cmp -s "$tmp/installed.png" "$tmp/built.png" || fail "the installed title differs from the build's"

version="$("$game" --version)"
[ "$version" = "$("$build/src/deadline" --version)" ] || fail "version $version"
"$game" --help | grep -q -- "--save-dir" || fail "--help does not list --save-dir"
rc=0
"$game" --no-such-option 2>"$tmp/usage" || rc=$?
[ "$rc" -eq 2 ] && grep -q "^usage:" "$tmp/usage" || fail "an unknown option gave $rc"
echo "installed and started from $tmp/prefix"
