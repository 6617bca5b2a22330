# The two Windows downloads, made from the installed folder (windows/CMakeLists.txt): a zip to
# unpack anywhere and start vantor.exe, and an installer (NSIS, from the script in
# windows/nsis/) that installs for the player alone, without administrator rights, with a Start
# menu entry and an uninstall entry among the installed programs, upgrades an installation in
# place and changes nothing while Vantor runs from it. Included by VantorPackage.cmake when
# building for Windows.

set(CPACK_GENERATOR ZIP NSIS)
# The folder as it is, at the top of the zip and of the installation.
unset(CPACK_PACKAGING_INSTALL_PREFIX)
# The downloads' name; CPack itself leaves its own variable set to the source package's name.
set(VANTOR_WINDOWS_PACKAGE "Vantor-${PROJECT_VERSION}-windows-x64")
set(CPACK_PACKAGE_FILE_NAME "${VANTOR_WINDOWS_PACKAGE}")
set(CPACK_PACKAGE_INSTALL_DIRECTORY Vantor)
set(CPACK_PACKAGE_INSTALL_REGISTRY_KEY Vantor)
# The zip's top folder; the installer has none of its own (CPACK_PROJECT_CONFIG_FILE).
set(CPACK_INCLUDE_TOPLEVEL_DIRECTORY ON)
set(CPACK_PROJECT_CONFIG_FILE "${PROJECT_SOURCE_DIR}/windows/nsis/generators.cmake")

# The Start menu entry and the uninstall entry take the name the desktop entry gives the program
# on a Korean desktop; the shortcut's description names it as the desktop entry does elsewhere.
file(STRINGS "${PROJECT_SOURCE_DIR}/desktop/vantor.desktop.in" desktop_name ENCODING UTF-8 REGEX "^Name\\[ko\\]=" LIMIT_COUNT 1)
string(REGEX REPLACE "^Name\\[ko\\]=" "" VANTOR_MENU_NAME "${desktop_name}")
file(STRINGS "${PROJECT_SOURCE_DIR}/desktop/vantor.desktop.in" desktop_generic ENCODING UTF-8 REGEX "^GenericName\\[ko\\]=" LIMIT_COUNT 1)
string(REGEX REPLACE "^GenericName\\[ko\\]=" "" generic_name "${desktop_generic}")
set(CPACK_VANTOR_SHORTCUT_DESCRIPTION "Vantor - ${generic_name}")
set(CPACK_NSIS_DISPLAY_NAME "${VANTOR_MENU_NAME}")
set(CPACK_NSIS_MUI_ICON "${PROJECT_SOURCE_DIR}/desktop/icons/vantor.ico")
set(CPACK_NSIS_MUI_UNIICON "${PROJECT_SOURCE_DIR}/desktop/icons/vantor.ico")
set(CPACK_NSIS_URL_INFO_ABOUT "${VANTOR_MAKER_BLOG_ADDRESS}")
# The installer's version information, as the Explorer shows it.
set(CPACK_VANTOR_VERSION_QUAD "${PROJECT_VERSION_MAJOR}.${PROJECT_VERSION_MINOR}.0.0")
set(CPACK_VANTOR_INSTALLER_DESCRIPTION "Vantor ${PROJECT_VERSION} installer")
file(STRINGS "${PROJECT_SOURCE_DIR}/LICENSE" copyright REGEX "^Copyright" LIMIT_COUNT 1)
set(CPACK_VANTOR_COPYRIGHT "${copyright}, MIT License")

# The installer's script, windows/nsis/NSIS.template.in, which CPack takes from the module path
# before its own; the list of the installation's files it includes is written once CPack has
# staged them.
list(PREPEND CMAKE_MODULE_PATH "${PROJECT_SOURCE_DIR}/windows/nsis")
set(CPACK_PRE_BUILD_SCRIPTS "${PROJECT_SOURCE_DIR}/windows/nsis/files.cmake")
