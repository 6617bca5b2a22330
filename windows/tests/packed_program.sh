#!/usr/bin/env bash
# The portable zip as a player gets it: unpacked into a new folder and started under Wine on
# the windows platform of a private display, with nothing of the build on its PATH; passes once
# the main window's first frame is on the screen.
# Usage: packed_program.sh <wine-run> <wineserver> <Wine prefix of wine-run --display> <zip>
set -euo pipefail
wine_run=$1 wineserver=$2 prefix=$3 zip=$4

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
(cd "$work" && cmake -E tar xf "$zip")
program=$(find "$work" -name vantor.exe)
[ -n "$program" ] || { echo "no vantor.exe in $zip" >&2; exit 1; }

VANTOR_STARTUP_PROBE=1 QT_QPA_PLATFORM=windows "$wine_run" --display --packed "$program" >"$work/out" 2>"$work/err" &
runner=$!
for _ in $(seq 1 900); do
    grep -q '^first-frame ' "$work/out" && break
    kill -0 "$runner" 2>/dev/null || break
    sleep 0.1
done
shown=0
grep -q '^first-frame ' "$work/out" && shown=1
# The program would run on: end every Wine process of that prefix, the display with them.
WINEPREFIX="$prefix" "$wineserver" -k 2>/dev/null || true
wait "$runner" || true
if [ "$shown" -ne 1 ]; then
    echo "the unpacked vantor.exe showed no first frame; its output:" >&2
    cat "$work/out" "$work/err" >&2
    exit 1
fi
echo "first frame of the unpacked program on the windows platform: $(grep '^first-frame ' "$work/out")"
