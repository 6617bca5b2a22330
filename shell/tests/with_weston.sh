#!/usr/bin/env bash
# Runs a test on a headless weston of its own (weston.sh), with weston's debug streams open to
# it, so that the test can read the compositor's scene graph with weston-debug. Exits 77
# (skipped) where weston, weston-debug or Qt's Wayland plugin is missing.
# Usage: with_weston.sh <Qt platform plugin folder> <test> [argument ...]
set -euo pipefail

platforms=$1
shift

source "$(dirname "${BASH_SOURCE[0]}")/weston.sh"
command -v weston-debug >/dev/null 2>&1 || weston_skip "weston-debug is not installed (Debian package weston)"
weston_start "$platforms" --debug

XDG_RUNTIME_DIR=$runtime WAYLAND_DISPLAY=$socket QT_QPA_PLATFORM=wayland "$@"
