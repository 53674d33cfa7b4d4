#!/usr/bin/env bash
# Runs every fuzz target for a bounded time, seeded from the game's own data files.
# Usage: run.sh BUILD_DIR SECONDS
set -euo pipefail
build=$1
seconds=$2
root=$(cd "$(dirname "$0")/../.." && pwd)
status=0
pids=()
names=()
for bin in "$build"/tests/fuzz/fuzz_*; do
    [ -x "$bin" ] || continue
    name=$(basename "$bin")
    corpus=$(mktemp -d)
    # Seeds: the data files of the kind this target reads, listed in its .seeds file (globs).
    if [ -f "$root/tests/fuzz/$name.seeds" ]; then
        while IFS= read -r pattern; do
            [ -n "$pattern" ] || continue
            for f in $root/$pattern; do [ -f "$f" ] && cp "$f" "$corpus/" ; done
        done <"$root/tests/fuzz/$name.seeds"
    fi
    log="$build/$name.log"
    "$bin" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 -print_final_stats=0 \
        -artifact_prefix="$build/$name-" "$corpus" >"$log" 2>&1 &
    pids+=($!)
    names+=("$name")
done
for i in "${!pids[@]}"; do
    if wait "${pids[$i]}"; then
        echo "fuzz ${names[$i]}: ok"
    else
        echo "fuzz ${names[$i]}: FAILED"
        tail -n 60 "$build/${names[$i]}.log"
        status=1
    fi
done
exit $status
