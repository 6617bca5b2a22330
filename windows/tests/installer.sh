#!/usr/bin/env bash
# The installer as a player runs it, silently, in a Wine prefix of its own that starts empty:
# it asks for no administrator rights, installs into the user's own programs folder with a
# Start menu entry and an uninstall entry of the user's own (none for the machine), and its
# uninstaller takes all of that away again.
# Usage: installer.sh <wine-run> <Wine prefix of wine-run --prefix installer> <installer.exe> <menu name>
set -euo pipefail
wine_run=$1 prefix=$2 installer=$3 name=$4

fail() { echo "installer: $*" >&2; exit 1; }
# The manifest asks Windows to run it as the user who started it.
grep -aq 'level="asInvoker"' "$installer" || fail "the installer asks for elevation"

rm -rf "$prefix"
"$wine_run" --prefix installer "$installer" /S
users="$prefix/drive_c/users"
folder=$(find "$users" -path '*/AppData/Local/Programs/Vantor' -type d | head -n 1)
[ -n "$folder" ] || fail "nothing in the user's programs folder"
for file in vantor.exe Qt6Core.dll Qt6Gui.dll Qt6Widgets.dll platforms/qwindows.dll styles/qwindowsvistastyle.dll \
    LICENSE.txt Uninstall.exe; do
    [ -f "$folder/$file" ] || fail "$file is not installed"
done
menu=$(find "$users" -path "*/Start Menu/Programs/*" -name "$name.lnk" | head -n 1)
[ -n "$menu" ] || fail "no Start menu entry named $name"
uninstall_key='[Software\\Microsoft\\Windows\\CurrentVersion\\Uninstall\\Vantor]'
grep -A12 -F "$uninstall_key" "$prefix/user.reg" | grep -q "^\"DisplayName\"=\"$name\"" ||
    fail "no uninstall entry for the user"
grep -A12 -F "$uninstall_key" "$prefix/user.reg" | grep -q '^"UninstallString"=' || fail "the uninstall entry has no uninstaller"
! grep -qF 'CurrentVersion\\Uninstall\\Vantor]' "$prefix/system.reg" || fail "an uninstall entry for the whole machine"
echo "installed for the user: $folder; Start menu: ${menu#"$users"/}"

"$wine_run" --prefix installer "$folder/Uninstall.exe" /S
[ ! -e "$folder/vantor.exe" ] || fail "vantor.exe is still there after the uninstaller"
[ ! -e "$menu" ] || fail "the Start menu entry is still there after the uninstaller"
! grep -qF "$uninstall_key" "$prefix/user.reg" || fail "the uninstall entry is still there"
echo "uninstalled: program, Start menu entry and uninstall entry gone"
