# Run by CPack after it has staged the folder of a download (CPACK_PRE_BUILD_SCRIPTS): for the
# installer, lists that folder's files and subfolders as NSIS macros, so that the installer and
# the uninstaller know every file of an installation, to find the ones in use before they change
# any, to write them and to remove them; and its size, for the uninstall entry.
if(NOT CPACK_GENERATOR STREQUAL "NSIS")
  return()
endif()

file(GLOB_RECURSE files LIST_DIRECTORIES false RELATIVE "${CPACK_TEMPORARY_DIRECTORY}" "${CPACK_TEMPORARY_DIRECTORY}/*")
file(GLOB_RECURSE entries LIST_DIRECTORIES true RELATIVE "${CPACK_TEMPORARY_DIRECTORY}" "${CPACK_TEMPORARY_DIRECTORY}/*")
set(folders ${entries})
if(files)
  list(REMOVE_ITEM folders ${files})
endif()
list(SORT files)
# Deepest first, so that each is empty when the uninstaller removes it.
list(SORT folders ORDER DESCENDING)

set(bytes 0)
set(file_lines "")
foreach(file IN LISTS files)
  file(SIZE "${CPACK_TEMPORARY_DIRECTORY}/${file}" size)
  math(EXPR bytes "${bytes} + ${size}")
  string(REPLACE "/" "\\" file "${file}")
  string(APPEND file_lines "  !insertmacro \${DO} \"${file}\"\n")
endforeach()
set(folder_lines "")
foreach(folder IN LISTS folders)
  string(REPLACE "/" "\\" folder "${folder}")
  string(APPEND folder_lines "  !insertmacro \${DO} \"${folder}\"\n")
endforeach()
# Windows counts an installation's size in kilobytes.
math(EXPR kilobytes "(${bytes} + 1023) / 1024")

file(WRITE "${CPACK_TOPLEVEL_DIRECTORY}/vantor_files.nsh"
  "; The files of the installation, written by windows/nsis/files.cmake.\n"
  "!define VANTOR_SIZE_KB ${kilobytes}\n"
  "!macro VantorFiles DO\n${file_lines}!macroend\n"
  "!macro VantorFolders DO\n${folder_lines}!macroend\n")
