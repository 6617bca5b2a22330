#!/usr/bin/env bash
# The installer as a player runs it, silently, in a Wine prefix of its own that starts empty: it
# asks for no administrator rights and carries its version information; it installs into the
# user's own programs folder with one Start menu entry among the programs and an uninstall entry
# of the user's own (none for the machine) as Windows reads it. While Vantor runs from the
# installation, neither the installer (an upgrade) nor the uninstaller changes anything, and
# both end with an error; once it is closed, an upgrade writes the installation anew in place,
# taking away what Vantor 0.5's installer left besides, and the uninstaller takes it all away.
# Usage: installer.sh <wine-run> <wineserver> <Wine prefix of wine-run --prefix installer>
#                     <installer.exe> <menu name> <version> <the build Qt's platforms folder, as Windows names it>
set -euo pipefail
wine_run=$1 wineserver=$2 prefix=$3 installer=$4 name=$5 version=$6 platforms=$7

fail() { echo "installer: $*" >&2; exit 1; }
in_prefix() { "$wine_run" --prefix installer "$@"; }
# The program alone, not whatever else runs in the prefix.
in_prefix_alone() { "$wine_run" --prefix installer --no-wait "$@"; }

# The manifest asks Windows to run it as the user who started it.
grep -aq 'level="asInvoker"' "$installer" || fail "the installer asks for elevation"
strings -el "$installer" | grep -qx "Vantor $version installer" || fail "the installer has no version information"

rm -rf "$prefix"
in_prefix "$installer" /S
users="$prefix/drive_c/users"
folder=$(find "$users" -path '*/AppData/Local/Programs/Vantor' -type d | head -n 1)
[ -n "$folder" ] || fail "nothing in the user's programs folder"
for file in vantor.exe Qt6Core.dll Qt6Gui.dll Qt6Widgets.dll platforms/qwindows.dll styles/qwindowsvistastyle.dll \
    translations/qtbase_ko.qm LICENSE.txt LICENSE.Qt.txt LICENSE.GPL-3.txt THIRD-PARTY.txt Uninstall.exe; do
    [ -f "$folder/$file" ] || fail "$file is not installed"
done
programs=$(find "$users" -path '*/Start Menu/Programs' -type d | head -n 1)
menu="$programs/$name.lnk"
[ -f "$menu" ] || fail "no Start menu entry named $name among the programs"
folders=$(find "$programs" -mindepth 2 -name '*.lnk')
[ -z "$folders" ] || fail "shortcuts in a Start menu folder: $folders"
echo "installed for the user: ${folder#"$users"/}; Start menu: ${menu#"$users"/}"

# The uninstall entry as Windows' settings read it, one value a line; nothing without one.
uninstall_key='HKCU\Software\Microsoft\Windows\CurrentVersion\Uninstall\Vantor'
entry() {
    rm -f "$prefix/drive_c/entry.reg"
    in_prefix_alone reg export "$uninstall_key" 'C:\entry.reg' /y >/dev/null 2>&1 || return 0
    iconv -f UTF-16 -t UTF-8 "$prefix/drive_c/entry.reg" | tr -d '\r' | grep '^"' | sort
}
# The folder as Windows names it, and as the registry file escapes it.
windows_folder='C:\'$(echo "${folder#"$prefix/drive_c/"}" | tr '/' '\\')
escaped=${windows_folder//\\/\\\\}
kilobytes=$(find "$folder" -type f ! -name Uninstall.exe -printf '%s\n' | awk '{ s += $1 } END { print int((s + 1023) / 1024) }')
expected=$(sort <<EOF
"DisplayIcon"="$escaped\\\\vantor.exe,0"
"DisplayName"="$name"
"DisplayVersion"="$version"
"EstimatedSize"=dword:$(printf '%08x' "$kilobytes")
"InstallLocation"="$escaped"
"NoModify"=dword:00000001
"NoRepair"=dword:00000001
"Publisher"="Quolmet"
"QuietUninstallString"="\\"$escaped\\\\Uninstall.exe\\" /S"
"UninstallString"="\\"$escaped\\\\Uninstall.exe\\""
"URLInfoAbout"="https://vantor.example.com"
"VersionMajor"=dword:$(printf '%08x' "${version%%.*}")
"VersionMinor"=dword:$(printf '%08x' "${version#*.}")
EOF
)
check_entry() {
    diff <(echo "$expected") <(entry) >&2 || fail "$1: the uninstall entry is not as Windows reads it (< expected, > found)"
    ! grep -qF 'CurrentVersion\\Uninstall\\Vantor]' "$prefix/system.reg" || fail "$1: an uninstall entry for the whole machine"
    ! grep -qF '[Software\\Quolmet' "$prefix/user.reg" || fail "$1: a key of the maker's is left in the registry"
}
check_entry "installed"
echo "the uninstall entry: $(entry | tr '\n' ' ')"

# Every file and shortcut of the installation with the time of its last change, and the entry.
state() {
    find "$folder" "$programs" -printf '%P %s %C@\n' | sort
    entry
}

# Vantor running from the installation, as a player left it open.
program_out=$(mktemp)
trap 'rm -f "$program_out"' EXIT
program=
start_program() {
    : >"$program_out"
    # Its window drawn offscreen (the prefix has no display): with the build's offscreen platform,
    # the program's own files loaded from the installation.
    VANTOR_STARTUP_PROBE=1 QT_QPA_PLATFORM=offscreen QT_QPA_PLATFORM_PLUGIN_PATH="$platforms" \
        "$wine_run" --prefix installer --no-wait --packed "$folder/vantor.exe" >"$program_out" 2>&1 &
    program=$!
    for _ in $(seq 1 600); do
        grep -q '^first-frame ' "$program_out" && return 0
        kill -0 "$program" 2>/dev/null || break
        sleep 0.1
    done
    cat "$program_out" >&2
    fail "the installed vantor.exe did not start"
}
stop_program() {
    WINEPREFIX="$prefix" "$wineserver" -k 2>/dev/null || true
    wait "$program" 2>/dev/null || true
}
# The uninstaller runs on from a copy of itself: waits until that copy has ended.
wait_for_uninstaller_copy() {
    for _ in $(seq 1 300); do
        in_prefix_alone winedbg --command "info proc" 2>/dev/null | grep -q "'Un_A.exe'" || return 0
        sleep 0.2
    done
    fail "the uninstaller's copy did not end"
}

start_program
# The installer writes this file first: an installer that went on regardless would write it anew.
echo "a file of an older version" >"$folder/LICENSE.GCC-runtime.txt"
before=$(state)
unchanged() {
    diff <(echo "$before") <(state) >&2 || fail "$1 with Vantor running changed the installation"
}
status=0
in_prefix_alone "$installer" /S || status=$?
[ "$status" -ne 0 ] || fail "the installer over a running Vantor ended without an error"
unchanged "the installer"
echo "the installer over the running program: exit $status, nothing changed"
# In place, as a script that wants its exit runs it; as Windows' settings run it, the
# uninstaller hands over to a copy of itself and that copy stops.
status=0
in_prefix_alone "$folder/Uninstall.exe" /S "_?=$windows_folder" || status=$?
[ "$status" -ne 0 ] || fail "the uninstaller beside a running Vantor ended without an error"
unchanged "the uninstaller"
in_prefix_alone "$folder/Uninstall.exe" /S
wait_for_uninstaller_copy
unchanged "the uninstaller's copy"
echo "the uninstaller with the program running: exit $status in place, nothing changed"
stop_program

# Closed, the upgrade goes through in place, and takes away what Vantor 0.5's installer left
# besides: a Start menu folder with the program's and the uninstaller's shortcuts, the folder's
# name in the entry, and the maker's key holding the installation's folder.
old_menu="$programs/Vantor"
mkdir -p "$old_menu"
touch "$old_menu/Vantor.lnk" "$old_menu/Uninstall.lnk"
in_prefix_alone reg add "$uninstall_key" /v StartMenu /d Vantor /f >/dev/null
in_prefix_alone reg add 'HKCU\Software\Quolmet\Vantor' /ve /d "$windows_folder" /f >/dev/null
in_prefix_alone reg add 'HKCU\Software\Quolmet\Vantor' /v 'Start Menu Folder' /d Vantor /f >/dev/null
in_prefix "$installer" /S
! grep -q "a file of an older version" "$folder/LICENSE.GCC-runtime.txt" || fail "the upgrade left a file of the older version"
[ -f "$menu" ] || fail "no Start menu entry after the upgrade"
[ ! -e "$old_menu" ] || fail "the upgrade left Vantor 0.5's Start menu folder"
check_entry "upgraded"
echo "upgraded in place: files written anew, the Start menu entry and the uninstall entry as installed, 0.5's folder and key gone"

# Closed, the uninstaller takes everything away.
in_prefix "$folder/Uninstall.exe" /S
[ ! -e "$folder" ] || fail "the uninstaller left $(find "$folder" | head -n 5)"
[ ! -e "$menu" ] || fail "the Start menu entry is still there after the uninstaller"
[ -z "$(entry)" ] || fail "the uninstall entry is still there"
! grep -qF '[Software\\Quolmet' "$prefix/user.reg" || fail "a key of the maker's is left in the registry"
echo "uninstalled: the program's folder, the Start menu entry and the uninstall entry gone"
