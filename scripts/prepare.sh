# Shared by scripts/run and scripts/test: installs what is missing, then configures and builds.
# Sourced, not run; both steps do nothing when nothing changed. A script that needs one target
# only sets build_target before sourcing this; otherwise everything is built, tests included.
# A script that builds elsewhere, or nothing, sets packages_only, and extra_packages for what it
# adds.

set -euo pipefail

root_dir=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build_dir="$root_dir/build/dev"

# Compiler, build tools, Qt 6 Widgets (with its test library and platform plugins) and the
# Korean interface font; the checkers of the desktop entry and the AppStream metainfo; what
# CPack needs for the .deb's dependencies (dpkg-shlibdeps, file); GNOME's platform theme and a
# virtual display for the key tests under it.
packages=(g++ cmake ninja-build qt6-base-dev fonts-nanum desktop-file-utils appstream dpkg-dev file qt6-gtk-platformtheme xvfb
    ${extra_packages[@]+"${extra_packages[@]}"})

install_missing_packages() {
    local missing=()
    local package
    for package in "${packages[@]}"; do
        if ! dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q 'install ok installed'; then
            missing+=("$package")
        fi
    done
    [ ${#missing[@]} -eq 0 ] && return 0

    if ! command -v apt-get >/dev/null 2>&1; then
        echo "Vantor needs these packages, and this system has no apt-get to install them: ${missing[*]}" >&2
        exit 1
    fi
    local sudo=()
    if [ "$(id -u)" -ne 0 ]; then
        if ! command -v sudo >/dev/null 2>&1; then
            echo "Vantor needs these packages; install them as root: apt-get install ${missing[*]}" >&2
            exit 1
        fi
        sudo=(sudo)
    fi
    echo "Installing ${missing[*]}"
    # A new machine may still be running its first automatic upgrade: wait for its lock rather
    # than fail at the first install.
    local wait_for_lock=(-o DPkg::Lock::Timeout=600)
    "${sudo[@]}" apt-get "${wait_for_lock[@]}" update -qq
    DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get "${wait_for_lock[@]}" install -y -qq --no-install-recommends \
        "${missing[@]}" >/dev/null
}

configure_and_build() {
    # CI builds with warnings as errors; a newcomer's newer compiler should not stop them.
    local werror=OFF
    [ "${CI:-}" = "true" ] && werror=ON
    if ! grep -qs "^VANTOR_WARNINGS_AS_ERRORS:BOOL=$werror\$" "$build_dir/CMakeCache.txt"; then
        (cd "$root_dir" && cmake --preset dev -DVANTOR_WARNINGS_AS_ERRORS=$werror >/dev/null)
    fi
    cmake --build "$build_dir" ${build_target:+--target "$build_target"}
}

install_missing_packages
[ -n "${packages_only:-}" ] || configure_and_build
