# The browser build. Built with emscripten against the Qt that scripts/browser builds (see
# browser/qt.sh), it makes the page in browser/ and runs the core tests under node through
# browser/run-in-node.js, set here before any target exists so that each test takes it as its
# emulator. Included only when building for the browser.

# What emscripten's C++ library lacks of what the suite uses, put before every C++ source.
string(APPEND CMAKE_CXX_FLAGS " -include \"${PROJECT_SOURCE_DIR}/browser/standard_library_gaps.h\"")

# Its Qt has the browser's platform alone, no offscreen one for the window tests.
set(VANTOR_CORE_TESTS_ONLY ON)

find_program(VANTOR_NODE NAMES node nodejs)
if(NOT VANTOR_NODE)
  message(FATAL_ERROR "The browser build runs its tests under node: install the package nodejs (scripts/browser does)")
endif()
set(CMAKE_CROSSCOMPILING_EMULATOR "${VANTOR_NODE};${PROJECT_SOURCE_DIR}/browser/run-in-node.js")

# What the page's loader reaches in a running program: its files, to put the font in, and its
# environment, for the probe (browser/page.html.in). Read by Qt as it finishes each program.
set(QT_WASM_EXTRA_EXPORTED_METHODS "FS,ENV,addRunDependency,removeRunDependency")
