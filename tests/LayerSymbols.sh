#!/usr/bin/env bash
# Fails when a library needs a symbol that only a library above it defines: the link order of
# the layers then holds by what the code uses, not by care.
#   LayerSymbols.sh NM LIB... (lowest first)
set -euo pipefail
nm=$1
shift
libs=("$@")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
for i in "${!libs[@]}"; do
    # Strong definitions only: inline and template code is weak and may stand in every layer.
    "$nm" -C --defined-only "${libs[$i]}" | awk '$2 ~ /^[TDBR]$/ { $1 = ""; $2 = ""; sub(/^ +/, ""); print }' |
        sort -u >"$work/def$i"
    "$nm" -C -u "${libs[$i]}" | awk '$1 == "U" { $1 = ""; sub(/^ +/, ""); print }' | sort -u >"$work/und$i"
done
status=0
: >"$work/below"
for i in "${!libs[@]}"; do
    sort -u -o "$work/below" "$work/below" "$work/def$i"
    for j in "${!libs[@]}"; do
        if ((j <= i)); then continue; fi
        comm -12 "$work/und$i" "$work/def$j" | comm -23 - "$work/below" >"$work/up"
        if [ -s "$work/up" ]; then
            echo "$(basename "${libs[$i]}") uses what $(basename "${libs[$j]}") above it defines:"
            head -n 20 "$work/up" | sed 's/^/    /'
            status=1
        fi
    done
done
if ((status == 0)); then echo "layers: ${#libs[@]} libraries, no upward use"; fi
exit $status
