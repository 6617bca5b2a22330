# The four web addresses the suite shows or opens are build settings. Only the addresses the
# program itself opens are accepted (cmake/VantorWebAddress.cmake), so nothing else can ever
# reach a browser, and no address that the build took is refused when the player clicks it.

set(VANTOR_MAKER_BLOG_ADDRESS "https://vantor.example.com"
    CACHE STRING "Maker's blog: shown in the main window and opened by a click")
set(VANTOR_GUILD_CAFE_SHOWN_ADDRESS "cafe.example.com/mintyfox"
    CACHE STRING "Guild web cafe, as the main window shows it")
set(VANTOR_GUILD_CAFE_ADDRESS "https://cafe.example.com/mintyfox"
    CACHE STRING "Guild web cafe, as a click opens it")
set(VANTOR_MONSTER_LEVEL_ARTICLE_ADDRESS "https://vantor.example.com/monster-levels"
    CACHE STRING "Blog article listing monster levels, printed by the penalty calculator")

include(VantorWebAddress)
foreach(setting VANTOR_MAKER_BLOG_ADDRESS VANTOR_GUILD_CAFE_ADDRESS VANTOR_MONSTER_LEVEL_ARTICLE_ADDRESS)
  vantor_is_web_address("${${setting}}" accepted)
  if(NOT accepted)
    # A refused address is quoted, unless it is too long to read in a message.
    string(LENGTH "${${setting}}" length)
    if(length GREATER VANTOR_WEB_ADDRESS_MAX_LENGTH)
      set(given "an address of ${length} bytes")
    else()
      set(given "'${${setting}}'")
    endif()
    message(FATAL_ERROR "${setting} must be an http or https address with a plain host name (labels of at most 63 "
      "bytes, the last not a number) and no blanks, control characters, quotes, \\ < > ^ ` { | } or lone %, "
      "of at most ${VANTOR_WEB_ADDRESS_MAX_LENGTH} bytes; it is ${given}")
  endif()
endforeach()
if("${VANTOR_GUILD_CAFE_SHOWN_ADDRESS}" MATCHES "[\"\\\\\r\n]")
  message(FATAL_ERROR "VANTOR_GUILD_CAFE_SHOWN_ADDRESS must not contain quotes, backslashes or line breaks")
endif()
