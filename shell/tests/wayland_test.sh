#!/usr/bin/env bash
# Runs the Wayland driver under a headless weston (no display, no GPU: the pixman renderer), then
# checks in weston's own protocol log that every window the driver saw reached the compositor
# with the program's app id, and with the size limits the driver expects: equal for a fixed
# window, apart for one the compositor may resize.
# Usage: wayland_test.sh <driver> <app id> <Qt platform plugin folder>
# Exits 77 (skipped) where weston or Qt's Wayland plugin is missing.
set -euo pipefail

driver=$1
app_id=$2
platforms=$3

source "$(dirname "${BASH_SOURCE[0]}")/weston.sh"
# Its protocol log is what the checks below read; on its 1024 × 768 output the skill sheets do
# not fit, the other tools do.
weston_start "$platforms" --logger-scopes=log,proto

seen=$runtime/seen.tsv
XDG_RUNTIME_DIR=$runtime WAYLAND_DISPLAY=$socket QT_QPA_PLATFORM=wayland VANTOR_WAYLAND_SEEN=$seen \
    timeout 90 "$driver"

# Every toplevel of every client as weston logged the requests it received: its title, app id
# and last size limits, once per toplevel (an id is reused after its destroy). A request reads
# "client 0x55d0c8 rq xdg_toplevel@15.set_title(...)" in weston 10 (Debian 12), and with the
# client's process between in weston 14 (Debian 13): "client 0x55d0c8 (PID 6551) rq ...".
toplevels=$runtime/toplevels.tsv
awk '
function flush(key) {
    if (key in title)
        printf "%s\t%s\t%s\t%s\n", app[key], title[key], lower[key], upper[key]
    delete title[key]; delete app[key]; delete lower[key]; delete upper[key]
}
function argument(text, request) {
    sub("^" request "\\(\"?", "", text)
    sub("\"?\\)$", "", text)
    return text
}
match($0, /client [^ ]+ (\(PID [0-9]+\) )?rq xdg_toplevel@[0-9]+\./) {
    key = substr($0, RSTART, RLENGTH)
    request = substr($0, RSTART + RLENGTH)
    if (request ~ /^set_title\(/) title[key] = argument(request, "set_title")
    else if (request ~ /^set_app_id\(/) app[key] = argument(request, "set_app_id")
    else if (request ~ /^set_min_size\(/) lower[key] = argument(request, "set_min_size")
    else if (request ~ /^set_max_size\(/) upper[key] = argument(request, "set_max_size")
    else if (request ~ /^destroy\(/) flush(key)
}
END { for (key in title) flush(key) }
' "$runtime/weston.log" >"$toplevels"

failures=0
windows=0
while IFS=$'\t' read -r caption kind; do
    windows=$((windows + 1))
    matches=$(awk -F'\t' -v caption="$caption" '$2 == caption' "$toplevels")
    if [ -z "$matches" ]; then
        echo "FAIL: no toplevel titled \"$caption\" reached the compositor" >&2
        failures=$((failures + 1))
        continue
    fi
    while IFS=$'\t' read -r id _ lower upper; do
        if [ "$id" != "$app_id" ]; then
            echo "FAIL: \"$caption\" has the app id \"$id\", not \"$app_id\"" >&2
            failures=$((failures + 1))
        fi
        case $kind in
            fixed) [ "$lower" = "$upper" ] || { echo "FAIL: \"$caption\" may be resized ($lower to $upper)" >&2; failures=$((failures + 1)); } ;;
            resizable) [ "$lower" != "$upper" ] || { echo "FAIL: \"$caption\" is fixed at $upper" >&2; failures=$((failures + 1)); } ;;
        esac
    done <<<"$matches"
done <"$seen"

echo "weston saw $(wc -l <"$toplevels") toplevels; $windows windows checked against them," \
    "$(awk -F'\t' '$2 == "resizable"' "$seen" | sort -u | wc -l) of them resizable"
[ "$windows" -gt 0 ] || { echo "FAIL: the driver noted no window" >&2; exit 1; }
[ "$failures" -eq 0 ]
