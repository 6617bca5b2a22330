# The Windows build. Cross-built here with MinGW-w64 (see scripts/windows), every test program
# runs under Wine through windows/wine-run, configured here before any target exists so that
# each test takes it as its emulator. Included only when building for Windows.

# The icon and version information are a Windows resource.
enable_language(RC)

# The compiler's runtime, which every program of a MinGW build needs beside it.
set(VANTOR_WINDOWS_RUNTIME)
if(MINGW)
  foreach(dll libstdc++-6.dll libgcc_s_seh-1.dll libwinpthread-1.dll)
    execute_process(COMMAND "${CMAKE_CXX_COMPILER}" -print-file-name=${dll}
                    OUTPUT_VARIABLE path OUTPUT_STRIP_TRAILING_WHITESPACE)
    if(NOT IS_ABSOLUTE "${path}" OR NOT EXISTS "${path}")
      message(FATAL_ERROR "${CMAKE_CXX_COMPILER} has no ${dll}")
    endif()
    file(REAL_PATH "${path}" path)
    list(APPEND VANTOR_WINDOWS_RUNTIME "${path}")
  endforeach()
endif()

if(NOT CMAKE_CROSSCOMPILING)
  return()
endif()

# Qt's Korean texts, which the downloads carry and the tests load beside them: Debian's
# translation, from the package qt6-translations-l10n.
find_file(VANTOR_QT_KOREAN_TRANSLATION qtbase_ko.qm PATHS /usr/share/qt6/translations
          NO_CMAKE_FIND_ROOT_PATH NO_DEFAULT_PATH)
if(NOT VANTOR_QT_KOREAN_TRANSLATION)
  message(FATAL_ERROR "qtbase_ko.qm not found: install the package qt6-translations-l10n (scripts/windows does)")
endif()

find_program(VANTOR_WINE NAMES wine64 wine PATHS /usr/lib/wine NO_DEFAULT_PATH)
find_program(VANTOR_WINE NAMES wine64 wine)
find_program(VANTOR_WINESERVER NAMES wineserver64 wineserver PATHS /usr/lib/wine NO_DEFAULT_PATH)
find_program(VANTOR_WINESERVER NAMES wineserver64 wineserver)
if(NOT VANTOR_WINE OR NOT VANTOR_WINESERVER)
  message(FATAL_ERROR "The Windows build runs its tests under Wine: install the package wine64 (scripts/windows does)")
endif()

# Folders as a Windows program sees them: the root of the machine is Wine's drive Z:.
function(vantor_wine_path out)
  set(paths)
  foreach(path IN LISTS ARGN)
    string(REPLACE "/" "\\" path "Z:${path}")
    list(APPEND paths "${path}")
  endforeach()
  list(JOIN paths ";" joined)
  set(${out} "${joined}" PARENT_SCOPE)
endfunction()

get_target_property(qt_core_dll Qt6::Core IMPORTED_LOCATION_RELEASE)
get_filename_component(qt_bin_dir "${qt_core_dll}" DIRECTORY)
set(runtime_dirs "${qt_bin_dir}")
foreach(dll IN LISTS VANTOR_WINDOWS_RUNTIME)
  get_filename_component(dir "${dll}" DIRECTORY)
  list(APPEND runtime_dirs "${dir}")
endforeach()
list(REMOVE_DUPLICATES runtime_dirs)
vantor_wine_path(VANTOR_WINE_PATH ${runtime_dirs})

# The Korean interface font, which the offscreen platform reads from a folder on Windows.
find_file(VANTOR_INTERFACE_FONT NanumBarunGothic.ttf PATHS /usr/share/fonts/truetype/nanum /usr/share/fonts
          PATH_SUFFIXES truetype/nanum NO_CMAKE_FIND_ROOT_PATH NO_DEFAULT_PATH)
if(NOT VANTOR_INTERFACE_FONT)
  message(FATAL_ERROR "NanumBarunGothic.ttf not found: install the package fonts-nanum")
endif()
get_filename_component(VANTOR_FONT_DIR "${VANTOR_INTERFACE_FONT}" DIRECTORY)
vantor_wine_path(VANTOR_FONT_DIR "${VANTOR_FONT_DIR}")

set(VANTOR_WINE_PREFIX "${PROJECT_BINARY_DIR}/wine/prefix")
set(VANTOR_WINE_RUN_NOTE "from windows/wine-run.in")
configure_file("${PROJECT_SOURCE_DIR}/windows/wine-run.in" "${PROJECT_BINARY_DIR}/wine-run" @ONLY
               FILE_PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
set(VANTOR_WINE_RUN "${PROJECT_BINARY_DIR}/wine-run")
set(CMAKE_CROSSCOMPILING_EMULATOR "${VANTOR_WINE_RUN}")
