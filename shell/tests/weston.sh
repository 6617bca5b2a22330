# Sourced by the scripts of the Wayland tests: a headless weston of the script's own (no display,
# no GPU: the pixman renderer) on a 1024 × 768 output, in a runtime folder of its own, so that its
# socket and log are never a desktop's; it ends with the script.
#
# weston_start <Qt platform plugin folder> [weston option ...]: exits 77 (skipped) where weston
# or Qt's Wayland plugin is missing; otherwise starts weston and waits for its socket, and sets
# runtime (the folder, which holds weston.log) and socket (its name there).

weston_skip() {
    echo "SKIP: $*"
    exit 77
}

weston_pid=
weston_finish() {
    if [ -n "$weston_pid" ]; then
        kill "$weston_pid" 2>/dev/null || true
        wait "$weston_pid" 2>/dev/null || true
    fi
    [ -z "${runtime:-}" ] || rm -rf "$runtime"
}

weston_start() {
    local platforms=$1
    shift
    command -v weston >/dev/null 2>&1 || weston_skip "weston is not installed (Debian package weston)"
    compgen -G "$platforms/libqwayland-*.so" >/dev/null ||
        weston_skip "Qt's Wayland plugin is not installed (Debian package qt6-wayland)"

    runtime=$(mktemp -d)
    chmod 700 "$runtime"
    socket=vantor-test
    trap weston_finish EXIT
    XDG_RUNTIME_DIR=$runtime weston --backend=headless-backend.so --use-pixman --width=1024 --height=768 \
        --socket=$socket --no-config --idle-time=0 --log="$runtime/weston.log" "$@" &
    weston_pid=$!
    for _ in $(seq 100); do
        [ -S "$runtime/$socket" ] && return 0
        kill -0 "$weston_pid" 2>/dev/null || { cat "$runtime/weston.log" >&2; echo "weston did not start" >&2; exit 1; }
        sleep 0.1
    done
    echo "weston opened no socket within 10 s" >&2
    exit 1
}
