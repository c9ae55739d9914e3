#!/usr/bin/env bash
# The audit script's comparison with the list of known findings, on a stand-in
# for the game: each case is a known list, extra views, the exit wanted and a
# line the output must hold.
here=$(cd "$(dirname "$0")" && pwd)
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
cut='alpha | 9x9 | cut_text | alpha_view | say \"hi\"'
lap='alpha | 9x9 | overlap | alpha_view | a | b'
phone='alpha | 9x9-mobile | overlap | alpha_view | a | b'
stale='beta | 9x9 | overlap | beta_view | gone'
# name ; known lines (\n between) ; extra views ; mobile ; exit ; output holds
cases=(
    "all known;$cut\n$lap;;no;0;known, accepted for now"
    "a new finding, with its detail;$cut;;no;1;NEW findings.*overlaps"
    "a stale line;$cut\n$lap\n$stale;;no;1;no longer occur"
    "lines of other sizes are not this size's;$cut\n$lap\n$phone;;no;0;2 findings, 2 of them known"
    "the phone arrangement's own label;$phone;;yes;1;NEW findings.*9x9-mobile | cut_text"
    "a view that fails to audit;$cut\n$lap;broken;no;1;FAILED to audit broken"
    "no view listed;;none;no;2;no views listed"
)
fail=0
for c in "${cases[@]}"; do
    IFS=';' read -r name known extra mobile want holds <<<"$c"
    printf '%b\n' "$known" >"$tmp/known"
    args=(9x9)
    [[ $mobile == yes ]] && args+=(--mobile)
    out=$(FAKE_EXTRA=$extra bash "$here/audit.sh" "$here/fake_deadline.sh" "${args[@]}" "$tmp/known" 2>&1)
    got=$?
    if [[ $got != "$want" ]] || ! tr '\n' ' ' <<<"$out" | grep -q -- "$holds"; then
        echo "FAIL: $name (exit $got, wanted $want; output should hold \"$holds\"):"
        echo "$out" | sed 's/^/    /'
        fail=1
    else
        echo "ok: $name"
    fi
done
exit $fail
