#!/usr/bin/env bash
# Stands in for `deadline --audit NAME --size WxH [--mobile]` in the audit
# script's own test: "alpha" has two findings (one twice), "beta" none, "kit"
# one (a development sheet the script leaves out), "broken" crashes.
[[ $1 == --audit ]] || exit 3
case $2 in
alpha)
    echo '[{"view":"alpha_view","kind":"cut_text","caption":"say \"hi\"","rect":[1.0,2.0,3.0,4.0],"detail":"needs 30 high, has 20"},{"view":"alpha_view","kind":"overlap","caption":"a | b","rect":[0,0,1,1],"detail":"overlaps \"c\""},{"view":"alpha_view","kind":"overlap","caption":"a | b","rect":[5,5,1,1],"detail":"overlaps \"d\""}]'
    exit 1 ;;
beta) echo '[]'; exit 0 ;;
kit) echo '[{"view":"kit","kind":"overlap","caption":"x","rect":[0,0,1,1],"detail":"d"}]'; exit 1 ;;
broken) echo 'Segmentation fault' >&2; exit 139 ;;
*) [[ ${FAKE_EXTRA:-} == none ]] && exit 2
   echo "unknown view \"$2\"; known: alpha beta kit ${FAKE_EXTRA:-}" >&2; exit 2 ;;
esac
