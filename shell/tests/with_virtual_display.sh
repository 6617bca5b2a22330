#!/bin/sh
# Runs a test with an X display of its own, for a platform theme that asks GTK for its settings:
# GTK wants a display even where Qt draws offscreen. The server picks a free display number.
set -eu

folder=$(mktemp -d)
server=
stop() {
    [ -z "$server" ] || kill "$server" 2>/dev/null || true
    rm -rf "$folder"
}
trap stop EXIT

Xvfb -displayfd 3 -nolisten tcp -screen 0 1024x768x24 3>"$folder/display" 2>"$folder/server.log" &
server=$!
while [ ! -s "$folder/display" ]; do
    if ! kill -0 "$server" 2>/dev/null; then
        echo "the virtual display did not start:" >&2
        cat "$folder/server.log" >&2
        exit 1
    fi
    sleep 0.05
done

# GTK on this display alone, not on a desktop's own Wayland or X display.
DISPLAY=:$(cat "$folder/display") GDK_BACKEND=x11 "$@"
