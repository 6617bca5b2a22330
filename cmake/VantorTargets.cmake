# The three helpers every folder uses: a pure core library, a Qt ui library and a test; and the
# hardening every target of a Linux build gets.

# vantor_hardening(): Debian's hardening flags (those of dpkg-buildflags with hardening=+all), for
# every target that follows, on Linux: the C library's checked calls where the compiler can see
# a buffer's size (they need optimisation, so not in a Debug build such as the sanitizers'), a
# stack protector, and a program whose relocations are all bound at start and then made
# read-only. The compiler may define its own fortify level: this one is Debian's.
function(vantor_hardening)
  if(NOT CMAKE_SYSTEM_NAME STREQUAL "Linux" OR NOT CMAKE_CXX_COMPILER_ID MATCHES "GNU|Clang")
    return()
  endif()
  add_compile_options("$<$<CONFIG:Release,RelWithDebInfo,MinSizeRel>:-U_FORTIFY_SOURCE;-D_FORTIFY_SOURCE=2>"
    -fstack-protector-strong -Wformat -Werror=format-security)
  add_link_options(LINKER:-z,relro LINKER:-z,now)
endfunction()

function(vantor_warnings target)
  # The window tables use designated initializers that leave defaulted members out on
  # purpose; g++ 12 still reports those as missing, so that one warning is off.
  target_compile_options(${target} PRIVATE -Wall -Wextra -Wpedantic -Wno-missing-field-initializers)
  if(VANTOR_WARNINGS_AS_ERRORS)
    target_compile_options(${target} PRIVATE -Werror)
  endif()
endfunction()

# vantor_add_core(<name> SOURCES ... [DEPENDS ...]): standard C++ only, never Qt.
function(vantor_add_core name)
  cmake_parse_arguments(ARG "" "" "SOURCES;DEPENDS" ${ARGN})
  add_library(${name} STATIC ${ARG_SOURCES})
  target_include_directories(${name} PUBLIC "${PROJECT_SOURCE_DIR}")
  target_link_libraries(${name} PUBLIC ${ARG_DEPENDS})
  set_target_properties(${name} PROPERTIES AUTOMOC OFF AUTOUIC OFF AUTORCC OFF)
  vantor_warnings(${name})
endfunction()

# vantor_add_ui(<name> SOURCES ... [DEPENDS ...]): window code on Qt Widgets.
function(vantor_add_ui name)
  cmake_parse_arguments(ARG "" "" "SOURCES;DEPENDS" ${ARGN})
  add_library(${name} STATIC ${ARG_SOURCES})
  target_include_directories(${name} PUBLIC "${PROJECT_SOURCE_DIR}")
  target_link_libraries(${name} PUBLIC ${ARG_DEPENDS} Qt6::Widgets)
  vantor_warnings(${name})
endfunction()

# vantor_test_environment(<test> <label> <platform> [VARIABLE=value ...]): a label, a timeout
# and a window system without a display (the offscreen platform, perhaps with options), at the
# scale the platform's options give and no other.
function(vantor_test_environment test label platform)
  set(runtime_dir "${PROJECT_BINARY_DIR}/test-runtime")
  file(MAKE_DIRECTORY "${runtime_dir}")
  file(CHMOD "${runtime_dir}" DIRECTORY_PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE)
  set(environment "QT_QPA_PLATFORM=${platform}" ${ARGN} "XDG_RUNTIME_DIR=${runtime_dir}")
  if(VANTOR_CORE_TESTS_ONLY AND label STREQUAL "ui")
    set_tests_properties(${test} PROPERTIES DISABLED ON)
  endif()
  set_tests_properties(${test} PROPERTIES
    LABELS "${label}"
    TIMEOUT 60
    ENVIRONMENT "${environment}"
    # Window tests measure pixels at the scale they set: a developer's own display scaling must not reach them.
    ENVIRONMENT_MODIFICATION
      "QT_SCALE_FACTOR=unset:;QT_SCREEN_SCALE_FACTORS=unset:;QT_AUTO_SCREEN_SCALE_FACTOR=unset:;QT_ENABLE_HIGHDPI_SCALING=unset:;QT_FONT_DPI=unset:")
endfunction()

# vantor_add_test(<name> SOURCES ... LIBS ... LABEL core|ui [SCREENS WxH@percent ...]): one
# QtTest executable, run by ctest on the offscreen platform so no display is needed. With
# SCREENS it runs once per screen instead, named <name>_<W>x<H>_<percent>: a screen of W × H
# pixels scaled by percent, described to the platform by a configuration file, and named to
# the test in VANTOR_TEST_SCREEN as its logical size and scale ("683x384@2").
function(vantor_add_test name)
  cmake_parse_arguments(ARG "" "LABEL" "SOURCES;LIBS;SCREENS" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  target_link_libraries(${name} PRIVATE ${ARG_LIBS} Qt6::Test)
  vantor_warnings(${name})
  # A build whose Qt has no offscreen platform (the browser's, VANTOR_CORE_TESTS_ONLY) runs the
  # core tests alone: a window test is built only when asked for by name, and its test is off.
  if(VANTOR_CORE_TESTS_ONLY AND ARG_LABEL STREQUAL "ui")
    set_target_properties(${name} PROPERTIES EXCLUDE_FROM_ALL ON)
  endif()
  if(NOT ARG_SCREENS)
    add_test(NAME ${name} COMMAND ${name})
    vantor_test_environment(${name} ${ARG_LABEL} offscreen)
    return()
  endif()
  foreach(screen IN LISTS ARG_SCREENS)
    if(NOT screen MATCHES "^([0-9]+)x([0-9]+)@([0-9]+)$")
      message(FATAL_ERROR "screen '${screen}' is not WxH@percent")
    endif()
    set(width ${CMAKE_MATCH_1})
    set(height ${CMAKE_MATCH_2})
    set(percent ${CMAKE_MATCH_3})
    # The platform scales by logical dots per inch over 96, as a desktop set to that scale does.
    math(EXPR dpi "96 * ${percent} / 100")
    math(EXPR logical_width "${width} * 100 / ${percent}")
    math(EXPR logical_height "${height} * 100 / ${percent}")
    math(EXPR factor "${percent} / 100")
    set(test_name "${name}_${width}x${height}_${percent}")
    set(config "${CMAKE_CURRENT_BINARY_DIR}/${test_name}.json")
    file(WRITE "${config}" "{\"screens\": [{\"name\": \"${screen}\", \"x\": 0, \"y\": 0, \"width\": ${width}, \"height\": ${height}, \"logicalDpi\": ${dpi}, \"logicalBaseDpi\": 96}]}\n")
    add_test(NAME ${test_name} COMMAND ${name})
    vantor_test_environment(${test_name} ${ARG_LABEL} "offscreen:configfile=${config}"
      "VANTOR_TEST_SCREEN=${logical_width}x${logical_height}@${factor}")
  endforeach()
endfunction()
