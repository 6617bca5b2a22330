# The three helpers every folder uses: a pure core library, a Qt ui library and a test.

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

# vantor_test_environment(<test> <label> <platform>): a label, a timeout and a window system
# without a display (the offscreen platform, perhaps with options) at 100 %.
function(vantor_test_environment test label platform)
  set(runtime_dir "${PROJECT_BINARY_DIR}/test-runtime")
  file(MAKE_DIRECTORY "${runtime_dir}")
  file(CHMOD "${runtime_dir}" DIRECTORY_PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE)
  set_tests_properties(${test} PROPERTIES
    LABELS "${label}"
    TIMEOUT 60
    ENVIRONMENT "QT_QPA_PLATFORM=${platform};XDG_RUNTIME_DIR=${runtime_dir}"
    # Window tests measure pixels at 100 %: a developer's own display scaling must not reach them.
    ENVIRONMENT_MODIFICATION
      "QT_SCALE_FACTOR=unset:;QT_SCREEN_SCALE_FACTORS=unset:;QT_AUTO_SCREEN_SCALE_FACTOR=unset:;QT_ENABLE_HIGHDPI_SCALING=unset:;QT_FONT_DPI=unset:")
endfunction()

# vantor_add_test(<name> SOURCES ... LIBS ... LABEL core|ui): one QtTest executable,
# run by ctest on the offscreen platform so no display is needed.
function(vantor_add_test name)
  cmake_parse_arguments(ARG "" "LABEL" "SOURCES;LIBS" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  target_link_libraries(${name} PRIVATE ${ARG_LIBS} Qt6::Test)
  vantor_warnings(${name})
  add_test(NAME ${name} COMMAND ${name})
  vantor_test_environment(${name} "${ARG_LABEL}" offscreen)
endfunction()
