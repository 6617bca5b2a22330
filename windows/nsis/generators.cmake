# Read by CPack for each download it makes: the installer is the folder's contents alone (NSIS
# installs into a folder of the player's choice), the zip holds the folder itself.
if(CPACK_GENERATOR STREQUAL "NSIS")
  set(CPACK_INCLUDE_TOPLEVEL_DIRECTORY OFF)
endif()
