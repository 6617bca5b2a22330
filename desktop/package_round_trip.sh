#!/usr/bin/env bash
# Checks Vantor's .deb with lintian, installs it on this machine as a player would, finds the
# program, its desktop entry and its icon where the desktop looks for them, starts the installed
# program offscreen until its main window is painted, and purges the package again: afterwards no
# file of it is left and the system's package list is as before. Needs root; skipped (exit 77) where it cannot run.
# Usage: package_round_trip.sh <build folder> <cmake> <cpack> <application id> <icon size>...
set -euo pipefail

build_dir=$1
cmake=$2
cpack=$3
app_id=$4
shift 4
icon_sizes=("$@")
[ ${#icon_sizes[@]} -gt 0 ] || { echo "no icon sizes given" >&2; exit 2; }
work="$build_dir/package-test"
# Present while this build's package may be installed: an earlier run that was killed before it
# could purge leaves it behind, and the next run purges first.
marker="$work/installed-by-this-test"

skip() {
    echo "SKIPPED: $*"
    exit 77
}
fail() {
    echo "FAILED: $*" >&2
    exit 1
}

[ "$(id -u)" -eq 0 ] || skip "the package round trip installs Vantor for the whole system and needs root; run ctest as root for it"
command -v dpkg-query >/dev/null && command -v apt-get >/dev/null \
    || skip "this system has no dpkg and apt-get to install a .deb with"
command -v flock >/dev/null || skip "flock (package util-linux) is missing"

mkdir -p "$work"
# One round trip at a time on this machine, whichever build folder it comes from: a lock on the
# package database's folder, which leaves no lock file behind (dpkg's own locks are on files).
# This wait and those for dpkg's locks are bounded so that together they end before ctest's
# timeout for this test (desktop/CMakeLists.txt): ctest kills a test that overruns outright,
# with no chance to purge.
exec 9</var/lib/dpkg
flock --timeout 300 9 || fail "another package round trip has held the lock for five minutes"

installed() { dpkg-query -W -f='${db:Status-Abbrev}' vantor 2>/dev/null | grep -q '^.i'; }
present() { dpkg-query -W -f='${db:Status-Abbrev}' vantor 2>/dev/null | grep -q '^.[^n]'; }
purge() {
    DEBIAN_FRONTEND=noninteractive apt-get purge -y -qq -o DPkg::Lock::Timeout=120 vantor >/dev/null
}

if present; then
    if [ -e "$marker" ]; then
        echo "Purging the package an interrupted earlier run left installed"
        purge
        rm -f "$marker"
    else
        skip "a vantor package is already installed on this machine, not by this test; the round trip will not replace it"
    fi
fi

# Where the desktop looks: the program on the PATH, the entry and the icon under the data folders.
standard_path=/usr/local/sbin:/usr/local/bin:/usr/sbin:/usr/bin:/sbin:/bin
data_dirs=${XDG_DATA_DIRS:-/usr/local/share:/usr/share}
find_data() {
    local dir
    IFS=: read -ra dirs <<<"$data_dirs"
    for dir in "${dirs[@]}"; do
        [ -f "$dir/$1" ] && { echo "$dir/$1"; return 0; }
    done
    return 1
}
# A Vantor installed otherwise (cmake --install under /usr/local) would be found in place of the
# package's.
if other=$(PATH=$standard_path command -v vantor) || other=$(find_data "applications/$app_id.desktop"); then
    skip "$other is already installed, not by a package; the round trip would find it instead of the package's"
fi

package_list() { dpkg-query -W -f='${binary:Package} ${Version} ${db:Status-Abbrev}\n' | sort; }
package_list >"$work/packages-before"

# The package, from the program as it is now (CPack only packs what is built; it installs the
# build into its own staging folder under $work, so the build folder's other files are not
# touched).
"$cmake" --build "$build_dir" --target vantor >"$work/build.log" 2>&1 \
    || { cat "$work/build.log" >&2; fail "the program does not build"; }
rm -f "$work"/vantor_*.deb
"$cpack" --config "$build_dir/CPackConfig.cmake" -B "$work" >"$work/cpack.log" 2>&1 \
    || { cat "$work/cpack.log" >&2; fail "cpack could not build the package"; }
debs=("$work"/vantor_*.deb)
deb=${debs[0]}
[ -f "$deb" ] || fail "cpack made no vantor_*.deb in $work"
depends=$(dpkg-deb --field "$deb" Depends)
echo "Package: $deb"
echo "Depends: $depends"
[[ $depends == *fonts-nanum* ]] || fail "the package does not depend on fonts-nanum"
[[ $depends == *libqt6widgets6* ]] || fail "the package's dependencies were not computed from the binary (no libqt6widgets6)"
# Debian's own checks of a package: no error, warning or informational tag, and the pedantic
# ones shown.
command -v lintian >/dev/null || fail "lintian is not installed (Debian package lintian; ./scripts/prepare.sh installs it)"
verdict=0
findings=$(lintian --display-info --pedantic --fail-on error,warning,info "$deb" 2>&1) || verdict=$?
findings=$(grep -v '^running with root privileges' <<<"$findings" || true)
[ "$verdict" -eq 0 ] || fail "lintian finds fault with the package:"$'\n'"$findings"
echo "lintian: ${findings:-no tags}"
dpkg-deb --contents "$deb" | awk '$1 !~ /^d/ { sub(/^\./, "", $NF); print $NF }' >"$work/package-files"

# Installing must change nothing but Vantor itself: everything it needs is on a machine that
# built it.
plan=$(apt-get install --simulate --no-install-recommends "$deb" 2>&1) || { echo "$plan" >&2; fail "apt-get cannot install the package"; }
others=$(echo "$plan" | awk '$1 == "Inst" && $2 != "vantor" { print $2 }')
[ -z "$others" ] || fail "installing the package would also install: $others"

run_dir=$(mktemp -d)
cleanup() {
    local status=$?
    if [ -n "${program_pid:-}" ]; then kill "$program_pid" 2>/dev/null || true; fi
    if present; then
        purge || echo "could not purge vantor; remove it with: apt-get purge vantor" >&2
    fi
    if ! present; then rm -f "$marker"; fi
    rm -rf "$run_dir"
    exit "$status"
}
trap cleanup EXIT
trap 'exit 1' INT TERM HUP

touch "$marker"
DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends -o DPkg::Lock::Timeout=120 "$deb" >/dev/null
installed || fail "the package did not install"

program=$(PATH=$standard_path command -v vantor) \
    || fail "no vantor on the PATH after installing"
dpkg-query -S "$program" >/dev/null 2>&1 || fail "$program is not the package's"
entry=$(find_data "applications/$app_id.desktop") || fail "no desktop entry applications/$app_id.desktop in $data_dirs"
icon_name=$(sed -n 's/^Icon=//p' "$entry")
[ "$icon_name" = "$app_id" ] || fail "the desktop entry's icon is '$icon_name', not $app_id"
icons=("icons/hicolor/scalable/apps/$icon_name.svg")
for size in "${icon_sizes[@]}"; do
    icons+=("icons/hicolor/${size}x${size}/apps/$icon_name.png")
done
for icon in "${icons[@]}"; do
    find_data "$icon" >/dev/null || fail "no icon $icon in $data_dirs"
done
find_data "metainfo/$app_id.metainfo.xml" >/dev/null || fail "no metainfo/$app_id.metainfo.xml in $data_dirs"
exec_line=$(sed -n 's/^Exec=//p' "$entry")
echo "Installed: $program, $entry, icon $icon_name"

# Started as the desktop starts it, from the entry's command line (which has no field codes).
mkdir -m 700 "$run_dir/runtime"
read -ra command <<<"$exec_line"
PATH=$standard_path QT_QPA_PLATFORM=offscreen \
    VANTOR_STARTUP_PROBE=1 XDG_RUNTIME_DIR="$run_dir/runtime" \
    "${command[@]}" >"$run_dir/out" 2>"$run_dir/err" &
program_pid=$!
for ((tenth = 0; tenth < 300; ++tenth)); do
    grep -q '^first-frame ' "$run_dir/out" && break
    kill -0 "$program_pid" 2>/dev/null || break
    sleep 0.1
done
if ! grep -q '^first-frame ' "$run_dir/out"; then
    cat "$run_dir/err" >&2
    fail "the installed program showed no main window within 30 seconds"
fi
kill "$program_pid"
wait "$program_pid" 2>/dev/null || true
program_pid=
echo "The installed program painted its main window"

purge
present && fail "the package is still known to dpkg after purging"
left=()
while read -r file; do
    [ -e "$file" ] && left+=("$file")
done <"$work/package-files"
[ ${#left[@]} -eq 0 ] || fail "purging left these files behind: ${left[*]}"
package_list >"$work/packages-after"
diff "$work/packages-before" "$work/packages-after" >&2 || fail "the package list differs from the one before the round trip"
echo "Purged: none of its $(wc -l <"$work/package-files") files is left, and the package list is as before"
