# The two Windows downloads, made from the installed folder (windows/CMakeLists.txt): a zip to
# unpack anywhere and start vantor.exe, and an installer (NSIS) that installs for the player
# alone, without administrator rights, with a Start menu entry and an uninstaller listed among
# the installed programs. Included by VantorPackage.cmake when building for Windows.

set(CPACK_GENERATOR ZIP NSIS)
# The folder as it is, at the top of the zip and of the installation.
unset(CPACK_PACKAGING_INSTALL_PREFIX)
# The downloads' name; CPack itself leaves its own variable set to the source package's name.
set(VANTOR_WINDOWS_PACKAGE "Vantor-${PROJECT_VERSION}-windows-x64")
set(CPACK_PACKAGE_FILE_NAME "${VANTOR_WINDOWS_PACKAGE}")
set(CPACK_PACKAGE_INSTALL_DIRECTORY Vantor)
set(CPACK_PACKAGE_INSTALL_REGISTRY_KEY Vantor)
set(CPACK_INCLUDE_TOPLEVEL_DIRECTORY ON)

# The Start menu entry takes the name the desktop entry gives the program.
file(STRINGS "${PROJECT_SOURCE_DIR}/desktop/vantor.desktop.in" desktop_name REGEX "^Name=" LIMIT_COUNT 1)
string(REGEX REPLACE "^Name=" "" VANTOR_MENU_NAME "${desktop_name}")
set(CPACK_PACKAGE_EXECUTABLES vantor "${VANTOR_MENU_NAME}")
set(CPACK_NSIS_EXECUTABLES_DIRECTORY .)
set(CPACK_NSIS_DISPLAY_NAME "${VANTOR_MENU_NAME}")
# The installer's title and the Start menu folder.
set(CPACK_NSIS_PACKAGE_NAME "${VANTOR_MENU_NAME}")
set(CPACK_NSIS_INSTALLED_ICON_NAME vantor.exe)
set(CPACK_NSIS_MUI_ICON "${PROJECT_SOURCE_DIR}/desktop/icons/vantor.ico")
set(CPACK_NSIS_MUI_UNIICON "${PROJECT_SOURCE_DIR}/desktop/icons/vantor.ico")
set(CPACK_NSIS_URL_INFO_ABOUT "${VANTOR_MAKER_BLOG_ADDRESS}")
set(CPACK_NSIS_ENABLE_UNINSTALL_BEFORE_INSTALL ON)
set(CPACK_NSIS_MUI_FINISHPAGE_RUN vantor.exe)
# Per user: the user's own programs folder, and CMake's installer script changed to ask for no
# elevation and to write its shortcuts and its uninstall entry for the current user only.
set(CPACK_NSIS_INSTALL_ROOT "$LOCALAPPDATA\\\\Programs")
set(template "${CMAKE_ROOT}/Modules/Internal/CPack/NSIS.template.in")
file(READ "${template}" nsis)
foreach(change
    "RequestExecutionLevel admin|RequestExecutionLevel user"
    "SetShellVarContext all|SetShellVarContext current"
    "HKLM \"Software\\Microsoft\\Windows\\CurrentVersion\\Uninstall|SHCTX \"Software\\Microsoft\\Windows\\CurrentVersion\\Uninstall")
  string(REPLACE "|" ";" change "${change}")
  list(GET change 0 from)
  list(GET change 1 to)
  string(FIND "${nsis}" "${from}" found)
  if(found EQUAL -1)
    message(FATAL_ERROR "${template} no longer holds '${from}': check the per-user installer")
  endif()
  string(REPLACE "${from}" "${to}" nsis "${nsis}")
endforeach()
# A 64-bit installer for the 64-bit program: it runs wherever the program does, Wine without its
# 32-bit half included.
# After the template's first line, which begins with its byte order mark.
string(FIND "${nsis}" "\n" first_line_end)
math(EXPR rest_begin "${first_line_end} + 1")
string(SUBSTRING "${nsis}" 0 ${rest_begin} first_line)
string(SUBSTRING "${nsis}" ${rest_begin} -1 rest)
set(nsis "${first_line}Target amd64-unicode\n${rest}")
set(nsis_template_dir "${PROJECT_BINARY_DIR}/nsis-template")
file(WRITE "${nsis_template_dir}/NSIS.template.in" "${nsis}")
# CPack takes a template of that name from the module path before its own.
list(PREPEND CMAKE_MODULE_PATH "${nsis_template_dir}")
