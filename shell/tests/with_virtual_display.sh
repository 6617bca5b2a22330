#!/bin/sh
# Runs a test with an X display of its own: for a platform theme that asks GTK for its settings
# (GTK wants a display even where Qt draws offscreen), or, with --window-manager, for a test of
# how windows stack, with openbox managing the display. The server picks a free display number.
# Usage: with_virtual_display.sh [--window-manager] <test> [argument ...]
set -eu

window_manager=
if [ "${1:-}" = "--window-manager" ]; then
    window_manager=1
    shift
fi

folder=$(mktemp -d)
server=
manager=
stop() {
    [ -z "$manager" ] || kill "$manager" 2>/dev/null || true
    [ -z "$server" ] || kill "$server" 2>/dev/null || true
    rm -rf "$folder"
}
trap stop EXIT

# Room beside the menu for a window moved out of its way.
screen=1024x768x24
[ -z "$window_manager" ] || screen=1280x1024x24
Xvfb -displayfd 3 -nolisten tcp -screen 0 $screen 3>"$folder/display" 2>"$folder/server.log" &
server=$!
while [ ! -s "$folder/display" ]; do
    if ! kill -0 "$server" 2>/dev/null; then
        echo "the virtual display did not start:" >&2
        cat "$folder/server.log" >&2
        exit 1
    fi
    sleep 0.05
done
display=:$(cat "$folder/display")

if [ -n "$window_manager" ]; then
    # Its own configuration folder, so that no player's openbox settings reach the test; the
    # test waits until the manager has taken the display.
    mkdir "$folder/config"
    DISPLAY=$display XDG_CONFIG_HOME=$folder/config openbox --sm-disable >"$folder/openbox.log" 2>&1 &
    manager=$!
fi

# GTK on this display alone, not on a desktop's own Wayland or X display.
DISPLAY=$display GDK_BACKEND=x11 "$@"
