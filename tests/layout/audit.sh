#!/usr/bin/env bash
# Runs the layout audit over every view of the screenshot mode at one size and
# compares what it finds with the findings known and accepted for now.
#   audit.sh DEADLINE WxH [--mobile] KNOWN_FILE
# Fails on a finding the list lacks, and on a listed one that no longer occurs
# (a fix landed: trim the list). A line of the list:
#   SHOT | SIZE | KIND | VIEW | CAPTION
# where SIZE is WxH, or WxH-mobile for the phone arrangement. Identical
# findings of one view collapse into one line.
# With AUDIT_PRINT=1 it prints the lines it finds and passes (to renew the list).
set -u
deadline=$1
size=$2
shift 2
mobile=()
label=$size
if [[ ${1:-} == --mobile ]]; then
    mobile=(--mobile)
    label=$size-mobile
    shift
fi
known_file=$1
export QT_QPA_PLATFORM=offscreen

# Every view but the development sheets and demos.
views=$("$deadline" --audit '?' 2>&1 >/dev/null | sed -n 's/.*known: //p' | tr ' ' '\n' |
    grep -Ev '^(kit|cinema|sheet_.*)$' | grep -v '^$')
if [[ -z $views ]]; then
    echo "no views listed by $deadline --audit" >&2
    exit 2
fi

tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
export deadline size tmp
mobile_flag=${mobile[*]:-}
export mobile_flag
# One process a view, four at a time; each leaves its JSON line and exit code.
printf '%s\n' $views | xargs -P 4 -I{} bash -c \
    '"$deadline" --audit "$1" --size "$size" $mobile_flag >"$tmp/$1.json" 2>"$tmp/$1.err"; echo $? >"$tmp/$1.rc"' _ {}

found=$tmp/found
details=$tmp/details
: >"$found"
: >"$details"
broken=0
for v in $views; do
    rc=$(cat "$tmp/$v.rc")
    if [[ $rc != 0 && $rc != 1 ]]; then
        echo "FAILED to audit $v at $label (exit $rc):"
        tail -n 5 "$tmp/$v.err"
        broken=1
        continue
    fi
    [[ $rc == 0 ]] && continue
    # One finding a line; the audit writes the keys in this order.
    sed 's/},{"view":/}\n{"view":/g' "$tmp/$v.json" | sed -nE \
        's/.*"view":"(([^"\\]|\\.)*)","kind":"([a-z_]*)","caption":"(([^"\\]|\\.)*)","rect":(\[[^]]*\]),"detail":"(([^"\\]|\\.)*)".*/\3 | \1 | \4\t\6 \7/p' |
        while IFS=$'\t' read -r head rest; do
            kind=${head%% | *}
            tail=${head#* | }
            line="$v | $label | $kind | $tail"
            echo "$line" >>"$found"
            echo "$line    $rest" >>"$details"
        done
done

sort -u -o "$found" "$found"
if [[ ${AUDIT_PRINT:-} == 1 ]]; then
    cat "$found"
    exit $broken
fi

known=$tmp/known
grep -F " | $label | " "$known_file" | sort -u >"$known" || true
new=$(comm -23 "$found" "$known")
gone=$(comm -13 "$found" "$known")
accepted=$(comm -12 "$found" "$known")
echo "$(printf '%s\n' $views | wc -l) views at $label: $(wc -l <"$found") findings," \
    "$(printf '%s' "$accepted" | grep -c '^') of them known"
if [[ -n $accepted ]]; then
    echo "known, accepted for now:"
    printf '%s\n' "$accepted" | sed 's/^/  /'
fi
status=$broken
if [[ -n $new ]]; then
    echo "NEW findings (mend the view, or list them in $known_file):"
    while IFS= read -r l; do
        grep -F -- "$l    " "$details" | head -n 1 | sed 's/^/  /'
    done <<<"$new"
    status=1
fi
if [[ -n $gone ]]; then
    echo "listed findings that no longer occur (trim $known_file):"
    printf '%s\n' "$gone" | sed 's/^/  /'
    status=1
fi
exit $status
