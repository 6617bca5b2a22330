# What every script in scripts/ starts with; sourced, not run. It installs the packages that are
# missing, then configures the build folder of a CMake preset unless that is done already, and
# builds there: build/dev, or build/$VANTOR_PRESET (CI sets ci: warnings as errors and the
# package round trip). Each step does nothing when nothing changed.
#
# Set before sourcing: build_target, the targets to build (separated by blanks; everything, tests
# included, when unset); extra_packages, the packages a script needs besides the build's own;
# packages_only, to install and do nothing else (a script that builds elsewhere calls
# configure_preset itself); extra_packages_only, to install the extra packages alone, not the
# build's own, and do nothing else (a script that builds nothing).

set -euo pipefail

root_dir=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
preset=${VANTOR_PRESET:-dev}
# Every preset builds in build/<its name> (CMakePresets.json).
build_dir="$root_dir/build/$preset"

# Compiler, build tools, Qt 6 Widgets (with its test library, platform plugins and Korean texts)
# and the Korean interface font; the checkers of the desktop entry and the AppStream metainfo; what
# CPack needs for the .deb's dependencies (dpkg-shlibdeps, file); GNOME's platform theme and a
# virtual display for the key tests under it; the styles and the platform theme the look tests
# draw under (Adwaita, qt6ct); Debian's checker of the .deb, for the package test; a window
# manager and the X libraries through which the stacking test reads it and plays the player's
# input (openbox, libx11-dev, libxtst-dev).
packages=(g++ cmake ninja-build qt6-base-dev qt6-translations-l10n fonts-nanum desktop-file-utils appstream dpkg-dev file qt6-gtk-platformtheme xvfb weston qt6-wayland
    adwaita-qt6 qt6ct lintian openbox libx11-dev libxtst-dev)
if [ -n "${extra_packages_only:-}" ]; then
    packages=()
    packages_only=1
fi
packages+=(${extra_packages[@]+"${extra_packages[@]}"})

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

# configure_preset <preset>: configures build/<preset> with that preset, unless it is configured
# already with the presets as they are now (a copy of them is kept there to tell). CMake itself
# configures again when a CMakeLists.txt changes.
configure_preset() {
    local dir="$root_dir/build/$1"
    if [ ! -f "$dir/CMakeCache.txt" ] || ! cmp -s "$root_dir/CMakePresets.json" "$dir/CMakePresets.configured.json"; then
        (cd "$root_dir" && cmake --preset "$1" >/dev/null)
        cp "$root_dir/CMakePresets.json" "$dir/CMakePresets.configured.json"
    fi
}

configure_and_build() {
    configure_preset "$preset"
    local targets=()
    read -ra targets <<<"${build_target:-}"
    cmake --build "$build_dir" ${targets[@]+--target "${targets[@]}"}
}

install_missing_packages
# KDE Plasma's platform theme and its Breeze style, for the look tests under them, where they are
# built for Qt 6: from Plasma 6 on, which needs Qt 6.6 (Debian 13); Debian 12's are for Qt 5.
if [ -z "${extra_packages_only:-}" ] \
    && dpkg --compare-versions "$(dpkg-query -W -f='${Version}' qt6-base-dev 2>/dev/null)" ge 6.6; then
    packages=(plasma-integration kde-style-breeze)
    install_missing_packages
fi
[ -n "${packages_only:-}" ] || configure_and_build
