# The browser preset's toolchain: the one of the browser Qt that ./scripts/browser builds and names
# in VANTOR_BROWSER_QT (which chains on to emscripten's). Without it the preset cannot build, and
# says what to run instead.
if(DEFINED ENV{VANTOR_BROWSER_QT} AND NOT "$ENV{VANTOR_BROWSER_QT}" STREQUAL "")
  # Another Qt than the one this folder was configured with: CMake forgets where it found the old
  # one's packages.
  if(DEFINED CACHE{VANTOR_BROWSER_QT} AND NOT "$CACHE{VANTOR_BROWSER_QT}" STREQUAL "$ENV{VANTOR_BROWSER_QT}")
    get_cmake_property(cached CACHE_VARIABLES)
    foreach(variable IN LISTS cached)
      if(variable MATCHES "^Qt6.*_DIR$")
        unset(${variable} CACHE)
      endif()
    endforeach()
  endif()
  set(VANTOR_BROWSER_QT "$ENV{VANTOR_BROWSER_QT}" CACHE PATH "The browser Qt that scripts/browser built" FORCE)
endif()
set(vantor_qt_toolchain "${VANTOR_BROWSER_QT}/lib/cmake/Qt6/qt.toolchain.cmake")
if(NOT VANTOR_BROWSER_QT OR NOT EXISTS "${vantor_qt_toolchain}")
  message(FATAL_ERROR "The browser preset builds with the browser Qt that ./scripts/browser makes and "
                      "names in VANTOR_BROWSER_QT. Run ./scripts/browser: it builds that Qt once, then "
                      "configures, builds and tests the page.")
endif()
# Qt finds Debian's emscripten through the emsdk folder kept with it (browser/qt.sh).
set(ENV{EMSDK} "${VANTOR_BROWSER_QT}/emsdk")
list(APPEND CMAKE_TRY_COMPILE_PLATFORM_VARIABLES VANTOR_BROWSER_QT)
include("${vantor_qt_toolchain}")
