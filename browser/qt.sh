# The Qt that Vantor's browser build links: Debian's own qtbase source, the very version the
# machine's Linux Qt comes from, with Debian's patches, built with Debian's emscripten into a
# static Core, Gui, Widgets, OpenGL (the page draws through WebGL) and Test for WebAssembly,
# without threads, nothing else. Built once and kept in the user's cache, in a folder named by
# the Qt version and a digest of the compiler and of this recipe; a second run finds it there,
# and a run that comes while another builds it waits for that one (a lock in the cache).
# Sourced by scripts/browser after prepare.sh ($root_dir); sets browser_qt to the installed Qt.

# The source comes as the Windows build's does: apt-get source with a private source list.
source "$root_dir/windows/qt.sh"

browser_qt_cache="${XDG_CACHE_HOME:-$HOME/.cache}/vantor/browser-qt"

# What is built. Host tools (moc, rcc, uic) and the host's CMake files come from the Linux Qt.
browser_qt_flags=(
    -DQT_QMAKE_TARGET_MKSPEC=wasm-emscripten
    -DCMAKE_BUILD_TYPE=Release
    -DBUILD_SHARED_LIBS=OFF
    -DQT_HOST_PATH=/usr
    -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake
    -DQT_BUILD_EXAMPLES=OFF
    -DQT_BUILD_TESTS=OFF
    -DQT_BUILD_BENCHMARKS=OFF
    # One thread: threads in a page need a server that sends cross-origin isolation headers,
    # which a plain static host does not.
    -DFEATURE_thread=OFF
    -DFEATURE_opengl=ON
    # Modules the suite does not use.
    -DFEATURE_dbus=OFF
    -DFEATURE_sql=OFF
    -DFEATURE_network=OFF
    -DFEATURE_xml=OFF
    -DFEATURE_printsupport=OFF
    -DFEATURE_concurrent=OFF
    -DFEATURE_zstd=OFF
    -DFEATURE_jpeg=OFF
    -DFEATURE_gif=OFF
    -DFEATURE_ico=OFF
)

# Raised whenever a step below changes what lands in the cache, so that a new Qt is built.
browser_qt_recipe=1

# Run in a command substitution, where set -e does not reach: every query that can fail is
# checked here, so that a failed one stops the script instead of naming a wrong cache.
browser_qt_key() {
    local version compiler digest
    version=$(windows_qt_version) || return 1
    compiler=$(dpkg-query -W -f='${Version}\n' emscripten clang-14 lld-14 binaryen) || return 1
    digest=$({
        echo "recipe $browser_qt_recipe"
        echo "$compiler"
        printf '%s\n' "${browser_qt_flags[@]}"
        declare -f browser_qt_emsdk
    } | sha256sum | cut -c1-12) || return 1
    echo "$(tr '+~:' '---' <<<"$version")-$digest"
}

# Qt finds emscripten through an emsdk folder (EMSDK): its .emscripten names the emscripten folder
# inside it, whose emcc Qt runs and whose CMake toolchain file the builds load. Debian's
# emscripten has no such folder, so one is made in $1 that points at it: its files in
# /usr/share/emscripten, its commands in /usr/bin.
browser_qt_emsdk() {
    local emsdk=$1
    local emscripten="$emsdk/upstream/emscripten"
    mkdir -p "$emscripten"
    echo "EMSCRIPTEN_ROOT = emsdk_path + '/upstream/emscripten'" >"$emsdk/.emscripten"
    local entry
    for entry in /usr/share/emscripten/* /usr/share/emscripten/.emscripten; do
        ln -sfn "$entry" "$emscripten/"
    done
    ln -sfn /usr/bin/emcc "$emscripten/emcc"
    ln -sfn /usr/bin/em++ "$emscripten/em++"
}

# emcc runs JavaScript tools of its own that need Debian's node modules (node-acorn), which a node
# from elsewhere does not look for.
export NODE_PATH="/usr/share/nodejs${NODE_PATH:+:$NODE_PATH}"

# Sets browser_qt; builds it first when the cache has none. $1: build jobs.
browser_qt_ensure() {
    local jobs=$1
    local key
    key=$(browser_qt_key)
    browser_qt="$browser_qt_cache/$key"
    if [ -f "$browser_qt/.complete" ]; then
        echo "Qt for the browser: $browser_qt (cached)"
        return 0
    fi
    mkdir -p "$browser_qt_cache"
    # One build at a time; a run that waited finds the Qt the other one built.
    exec {browser_qt_lock}>"$browser_qt.lock"
    if ! flock -n "$browser_qt_lock"; then
        echo "Qt for the browser: waiting for the build of $browser_qt that another run has started"
        flock "$browser_qt_lock"
    fi
    if [ -f "$browser_qt/.complete" ]; then
        exec {browser_qt_lock}>&-
        echo "Qt for the browser: $browser_qt (built meanwhile)"
        return 0
    fi
    echo "Qt for the browser: building into $browser_qt with $jobs jobs"
    local started=$SECONDS
    rm -rf "$browser_qt"
    mkdir -p "$browser_qt"
    local work="$browser_qt.work"
    rm -rf "$work"
    mkdir -p "$work"
    # The emsdk folder is kept with the Qt: its CMake files load emscripten's toolchain from there.
    browser_qt_emsdk "$browser_qt/emsdk"
    local source
    source=$(windows_qt_fetch "$work")
    EMSDK="$browser_qt/emsdk" cmake -S "$source" -B "$work/build" -G Ninja -Wno-dev \
        -DCMAKE_TOOLCHAIN_FILE="$browser_qt/emsdk/upstream/emscripten/cmake/Modules/Platform/Emscripten.cmake" \
        -DCMAKE_INSTALL_PREFIX="$browser_qt" \
        "${browser_qt_flags[@]}" >"$work/configure.log" 2>&1 ||
        { tail -n 40 "$work/configure.log" >&2; return 1; }
    echo "Qt for the browser: configured in $((SECONDS - started)) s"
    EMSDK="$browser_qt/emsdk" cmake --build "$work/build" --parallel "$jobs" >"$work/build.log" 2>&1 ||
        { tail -n 40 "$work/build.log" >&2; return 1; }
    cmake --install "$work/build" >"$work/install.log" 2>&1 ||
        { tail -n 40 "$work/install.log" >&2; return 1; }
    # The licence travels with every copy of the page.
    cp "$source/LICENSES/LGPL-3.0-only.txt" "$browser_qt/LICENSE.LGPL3" 2>/dev/null ||
        cp "$source/LICENSE.LGPL3" "$browser_qt/LICENSE.LGPL3"
    rm -rf "$work"
    echo "$(date -u +%FT%TZ) built in $((SECONDS - started)) s with $jobs jobs" >"$browser_qt/.complete"
    exec {browser_qt_lock}>&-
    echo "Qt for the browser: built in $((SECONDS - started)) s, $(du -sh "$browser_qt" | cut -f1)"
}
