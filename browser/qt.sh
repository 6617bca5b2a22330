# The Qt that Vantor's browser build links: Debian's own qtbase source, the very version the
# machine's Linux Qt comes from, with Debian's patches, built with Debian's emscripten into a
# static Core, Gui, Widgets, OpenGL (the page draws through WebGL) and Test for WebAssembly,
# without threads, nothing else. Built once and kept in the user's cache, in a folder named by
# the Qt version and a digest of the compiler and of this recipe; a second run finds it there,
# and a run that comes while another builds it waits for that one (a lock beside it).
# Sourced by scripts/browser after prepare.sh ($root_dir); sets browser_qt to the installed Qt.

# The source comes as the Windows build's does (apt-get source with a private source list), and
# the Qt is kept in the cache as that one is.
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

# The browser Qt from the source folder $1, in the work folder $2 with $3 jobs, into $browser_qt.
browser_qt_build() {
    local source=$1 work=$2 jobs=$3
    # The emsdk folder is kept with the Qt: its CMake files load emscripten's toolchain from there.
    browser_qt_emsdk "$browser_qt/emsdk"
    export EMSDK="$browser_qt/emsdk"
    qt_logged "$work/configure.log" cmake -S "$source" -B "$work/build" -G Ninja -Wno-dev \
        -DCMAKE_TOOLCHAIN_FILE="$EMSDK/upstream/emscripten/cmake/Modules/Platform/Emscripten.cmake" \
        -DCMAKE_INSTALL_PREFIX="$browser_qt" \
        "${browser_qt_flags[@]}"
    qt_logged "$work/build.log" cmake --build "$work/build" --parallel "$jobs"
    qt_logged "$work/install.log" cmake --install "$work/build"
}

# Sets browser_qt; builds it first when the cache has none. $1: build jobs.
browser_qt_ensure() {
    local key
    key=$(browser_qt_key)
    browser_qt="$browser_qt_cache/$key"
    qt_ensure_cached "Qt for the browser" "$browser_qt" browser_qt_build "$1"
}
