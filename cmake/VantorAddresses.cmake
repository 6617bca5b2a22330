# The four web addresses the suite shows or opens are build settings. Only plain
# http or https addresses are accepted, so nothing else can ever reach a browser.

set(VANTOR_MAKER_BLOG_ADDRESS "https://vantor.example.com"
    CACHE STRING "Maker's blog: shown in the main window and opened by a click")
set(VANTOR_GUILD_CAFE_SHOWN_ADDRESS "cafe.example.com/mintyfox"
    CACHE STRING "Guild web cafe, as the main window shows it")
set(VANTOR_GUILD_CAFE_ADDRESS "https://cafe.example.com/mintyfox"
    CACHE STRING "Guild web cafe, as a click opens it")
set(VANTOR_MONSTER_LEVEL_ARTICLE_ADDRESS "https://vantor.example.com/monster-levels"
    CACHE STRING "Blog article listing monster levels, printed by the penalty calculator")

foreach(setting VANTOR_MAKER_BLOG_ADDRESS VANTOR_GUILD_CAFE_ADDRESS VANTOR_MONSTER_LEVEL_ARTICLE_ADDRESS)
  if(NOT "${${setting}}" MATCHES "^[Hh][Tt][Tt][Pp][Ss]?://[^\"\\\\ \t\r\n]+$")
    message(FATAL_ERROR "${setting} must be an http or https address without blanks, quotes or backslashes: '${${setting}}'")
  endif()
endforeach()
if("${VANTOR_GUILD_CAFE_SHOWN_ADDRESS}" MATCHES "[\"\\\\\r\n]")
  message(FATAL_ERROR "VANTOR_GUILD_CAFE_SHOWN_ADDRESS must not contain quotes, backslashes or line breaks")
endif()
