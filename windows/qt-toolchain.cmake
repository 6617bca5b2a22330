# The windows preset's toolchain: the one of the Qt for Windows that ./scripts/windows builds and
# names in VANTOR_WINDOWS_QT. Without it the preset cannot build, and says what to run instead.
if(DEFINED ENV{VANTOR_WINDOWS_QT} AND NOT "$ENV{VANTOR_WINDOWS_QT}" STREQUAL "")
  set(VANTOR_WINDOWS_QT "$ENV{VANTOR_WINDOWS_QT}" CACHE PATH "The Qt for Windows that scripts/windows built" FORCE)
endif()
set(vantor_qt_toolchain "${VANTOR_WINDOWS_QT}/lib/cmake/Qt6/qt.toolchain.cmake")
if(NOT VANTOR_WINDOWS_QT OR NOT EXISTS "${vantor_qt_toolchain}")
  message(FATAL_ERROR "The windows preset builds with the Qt for Windows that ./scripts/windows makes and "
                      "names in VANTOR_WINDOWS_QT. Run ./scripts/windows: it builds that Qt once, then "
                      "configures, builds and tests the Windows program.")
endif()
# Checks the compilers with the same Qt.
list(APPEND CMAKE_TRY_COMPILE_PLATFORM_VARIABLES VANTOR_WINDOWS_QT)
include("${vantor_qt_toolchain}")
