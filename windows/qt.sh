# The Qt that Vantor's Windows build links: Debian's own qtbase source, the very version the
# machine's Linux Qt comes from, with Debian's patches, cross-built with MinGW-w64 into a shared
# Core, Gui, Widgets and Test with the windows and offscreen platforms and the windowsvista
# style, nothing else. Built once and kept in the user's cache, in a folder named by the Qt
# version, the compiler's version and a digest of this recipe; a second run finds it there.
# Sourced by scripts/windows after prepare.sh ($root_dir); sets windows_qt to the installed Qt.

windows_triple=x86_64-w64-mingw32
windows_qt_cache="${XDG_CACHE_HOME:-$HOME/.cache}/vantor/windows-qt"

# What is built. Host tools (moc, rcc, uic) and the host's CMake files come from the Linux Qt.
windows_qt_flags=(
    -DCMAKE_BUILD_TYPE=Release
    -DBUILD_SHARED_LIBS=ON
    -DQT_HOST_PATH=/usr
    -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake
    -DQT_BUILD_EXAMPLES=OFF
    -DQT_BUILD_TESTS=OFF
    -DQT_BUILD_BENCHMARKS=OFF
    # No OpenGL of any kind, no Vulkan; Direct2D off, so DirectWrite 3 too: GDI draws the text.
    -DINPUT_opengl=no
    -DFEATURE_opengl=OFF
    -DFEATURE_opengl_dynamic=OFF
    -DFEATURE_dynamicgl=OFF
    -DFEATURE_vulkan=OFF
    -DFEATURE_direct2d=OFF
    -DFEATURE_directwrite3=OFF
    # Debian's source has no tablet library for Windows.
    -DFEATURE_tabletevent=OFF
    # Modules the suite does not use.
    -DFEATURE_dbus=OFF
    -DFEATURE_sql=OFF
    -DFEATURE_androiddeployqt=OFF
    -DFEATURE_network=OFF
    -DFEATURE_xml=OFF
    -DFEATURE_printsupport=OFF
    -DFEATURE_concurrent=OFF
    -DFEATURE_zstd=OFF
    -DFEATURE_jpeg=OFF
    -DFEATURE_gif=OFF
    -DFEATURE_ico=OFF
)

# The Debian version of the Linux Qt (e.g. 6.4.2+dfsg-10): the Windows Qt is built from that.
windows_qt_version() {
    dpkg-query -W -f='${Version}' qt6-base-dev
}

# Raised whenever a step below changes what lands in the cache, so that a new Qt is built.
windows_qt_recipe=1

# Run in a command substitution, where set -e does not reach: every query that can fail is
# checked here, so that a failed one stops the script instead of naming a wrong cache.
windows_qt_key() {
    local version compiler mingw digest
    version=$(windows_qt_version) || return 1
    compiler=$("$windows_triple-g++-posix" -dumpfullversion) || return 1
    mingw=$(dpkg-query -W -f='${Version}' g++-mingw-w64-x86-64-posix) || return 1
    digest=$({
        echo "recipe $windows_qt_recipe"
        echo "$compiler $mingw"
        printf '%s\n' "${windows_qt_flags[@]}"
        cat "$root_dir/windows/mingw-w64-x86_64.cmake"
    } | sha256sum | cut -c1-12) || return 1
    echo "$(tr '+~:' '---' <<<"$version")-$digest"
}

# A private apt setup for one download: the machine's own binary sources as source sources,
# with their keys, and a state and cache folder of its own. The machine's apt is left as it was.
windows_qt_source_list() {
    local apt_dir=$1
    mkdir -p "$apt_dir/sources.list.d" "$apt_dir/state/lists/partial" "$apt_dir/cache/archives/partial"
    : >"$apt_dir/sources.list"
    if [ -f /etc/apt/sources.list ]; then
        sed -n -E 's/^[[:space:]]*deb[[:space:]]/deb-src /p' /etc/apt/sources.list >>"$apt_dir/sources.list"
    fi
    local list
    for list in /etc/apt/sources.list.d/*.list; do
        [ -f "$list" ] && sed -n -E 's/^[[:space:]]*deb[[:space:]]/deb-src /p' "$list" >>"$apt_dir/sources.list"
    done
    # deb822 files: every stanza whose types include deb, with the types set to deb-src.
    local sources
    for sources in /etc/apt/sources.list.d/*.sources; do
        [ -f "$sources" ] || continue
        awk 'BEGIN { RS = ""; ORS = "\n\n" }
             {
                 n = split($0, lines, "\n"); out = ""; binary = 0; enabled = 1
                 for (i = 1; i <= n; i++) {
                     line = lines[i]
                     if (line ~ /^[Tt]ypes:/ && line ~ /[[:space:]]deb([[:space:]]|$)/) { binary = 1; line = "Types: deb-src" }
                     if (line ~ /^[Ee]nabled:[[:space:]]*[Nn]o/) enabled = 0
                     out = out line "\n"
                 }
                 if (binary && enabled) printf "%s\n", out
             }' "$sources" >>"$apt_dir/sources.list.d/private.sources"
    done
}

windows_qt_apt() {
    local apt_dir=$1
    shift
    local sandbox=()
    # As root apt downloads as its own user, who cannot write into a private folder.
    [ "$(id -u)" -eq 0 ] && sandbox=(-o APT::Sandbox::User=root)
    apt-get -q -o Dir::Etc::SourceList="$apt_dir/sources.list" -o Dir::Etc::SourceParts="$apt_dir/sources.list.d" \
        -o Dir::State="$apt_dir/state" -o Dir::Cache="$apt_dir/cache" -o Debug::NoLocking=1 \
        "${sandbox[@]}" "$@"
}

# Downloads and unpacks (Debian's patches applied) qtbase into $1; echoes the source folder.
windows_qt_fetch() {
    local work=$1
    local apt_dir="$work/apt"
    windows_qt_source_list "$apt_dir"
    if [ ! -s "$apt_dir/sources.list" ] && [ ! -s "$apt_dir/sources.list.d/private.sources" ]; then
        echo "scripts/windows: this machine's apt has no deb sources to take qt6-base's source from" >&2
        return 1
    fi
    local version
    version=$(windows_qt_version) || return 1
    windows_qt_apt "$apt_dir" update >&2 || return 1
    (cd "$work" && windows_qt_apt "$apt_dir" source "qt6-base=$version" >&2) || return 1
    local source
    source=$(find "$work" -maxdepth 1 -type d -name 'qt6-base-*' | head -n 1)
    [ -n "$source" ] || { echo "scripts/windows: apt-get source gave no qt6-base folder" >&2; return 1; }
    echo "$source"
}

# Runs a command with its output in a log file, and shows the end of the log should it fail.
# $1: the log; the rest, the command.
qt_logged() {
    local log=$1
    shift
    "$@" >"$log" 2>&1 || { tail -n 40 "$log" >&2; return 1; }
}

# Makes sure the cache folder $2 holds a complete Qt: built once, from Debian's qtbase source, by
# the function $3, which is given the source folder, a work folder of its own and the build jobs
# $4, and installs into $2. One build of a Qt at a time: a second run (another worktree, say)
# waits for the first, then finds its Qt in the cache. $1 names the Qt in the messages.
qt_ensure_cached() {
    local label=$1 prefix=$2 build=$3 jobs=$4
    if [ -f "$prefix/.complete" ]; then
        echo "$label: $prefix (cached)"
        return 0
    fi
    mkdir -p "$(dirname "$prefix")"
    exec 8>"$prefix.lock"
    flock 8
    if [ -f "$prefix/.complete" ]; then
        exec 8>&-
        echo "$label: $prefix (cached, built meanwhile)"
        return 0
    fi
    echo "$label: building into $prefix with $jobs jobs"
    local started=$SECONDS
    local work="$prefix.work"
    rm -rf "$prefix" "$work"
    mkdir -p "$prefix" "$work"
    local source
    source=$(windows_qt_fetch "$work")
    "$build" "$source" "$work" "$jobs"
    # The licence travels with every copy of the program.
    cp "$source/LICENSES/LGPL-3.0-only.txt" "$prefix/LICENSE.LGPL3" 2>/dev/null ||
        cp "$source/LICENSE.LGPL3" "$prefix/LICENSE.LGPL3"
    rm -rf "$work"
    echo "$(date -u +%FT%TZ) built in $((SECONDS - started)) s with $jobs jobs" >"$prefix/.complete"
    exec 8>&-
    echo "$label: built in $((SECONDS - started)) s, $(du -sh "$prefix" | cut -f1)"
}

# The Windows Qt from the source folder $1, in the work folder $2 with $3 jobs, into $windows_qt.
windows_qt_build() {
    local source=$1 work=$2 jobs=$3
    # The toolchain file is kept with the Qt: its own toolchain file loads it from there.
    cp "$root_dir/windows/mingw-w64-x86_64.cmake" "$windows_qt/mingw-w64-x86_64.cmake"
    qt_logged "$work/configure.log" cmake -S "$source" -B "$work/build" -G Ninja -Wno-dev \
        -DCMAKE_TOOLCHAIN_FILE="$windows_qt/mingw-w64-x86_64.cmake" \
        -DCMAKE_INSTALL_PREFIX="$windows_qt" \
        "${windows_qt_flags[@]}"
    qt_logged "$work/build.log" cmake --build "$work/build" --parallel "$jobs"
    qt_logged "$work/install.log" cmake --install "$work/build"
    # Stripped once here: every copy of the program and every test takes them from here.
    find "$windows_qt/bin" "$windows_qt/plugins" -name '*.dll' -exec "$windows_triple-strip" --strip-unneeded {} +
}

# Sets windows_qt; builds it first when the cache has none. $1: build jobs.
windows_qt_ensure() {
    local key
    key=$(windows_qt_key)
    windows_qt="$windows_qt_cache/$key"
    qt_ensure_cached "Qt for Windows" "$windows_qt" windows_qt_build "$1"
}
