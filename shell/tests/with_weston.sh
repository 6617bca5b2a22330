#!/usr/bin/env bash
# Runs a test on a headless weston of its own (no display, no GPU: the pixman renderer), with
# weston's debug streams open to it, so that the test can read the compositor's scene graph
# with weston-debug. Exits 77 (skipped) where weston or Qt's Wayland plugin is missing.
# Usage: with_weston.sh <Qt platform plugin folder> <test> [argument ...]
set -euo pipefail

platforms=$1
shift

skip() {
    echo "SKIP: $*"
    exit 77
}
command -v weston >/dev/null 2>&1 || skip "weston is not installed (Debian package weston)"
command -v weston-debug >/dev/null 2>&1 || skip "weston-debug is not installed (Debian package weston)"
compgen -G "$platforms/libqwayland-*.so" >/dev/null || skip "Qt's Wayland plugin is not installed (Debian package qt6-wayland)"

runtime=$(mktemp -d)
chmod 700 "$runtime"
socket=vantor-test
weston_pid=
finish() {
    if [ -n "$weston_pid" ]; then
        kill "$weston_pid" 2>/dev/null || true
        wait "$weston_pid" 2>/dev/null || true
    fi
    rm -rf "$runtime"
}
trap finish EXIT

XDG_RUNTIME_DIR=$runtime weston --backend=headless-backend.so --use-pixman --width=1024 --height=768 \
    --socket=$socket --no-config --idle-time=0 --debug --log="$runtime/weston.log" &
weston_pid=$!
for _ in $(seq 100); do
    [ -S "$runtime/$socket" ] && break
    kill -0 "$weston_pid" 2>/dev/null || { cat "$runtime/weston.log" >&2; echo "weston did not start" >&2; exit 1; }
    sleep 0.1
done
[ -S "$runtime/$socket" ] || { echo "weston opened no socket within 10 s" >&2; exit 1; }

XDG_RUNTIME_DIR=$runtime WAYLAND_DISPLAY=$socket QT_QPA_PLATFORM=wayland "$@"
