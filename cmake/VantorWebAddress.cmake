# Which addresses the suite hands to a browser: one rule, which CMake applies to the address
# settings when configuring (vantor_is_web_address below) and the program again before every
# launch (isWebAddress in shell/link_launch.cpp, a single pass of its own over the bytes).
# shell_data_test holds the two to the same verdict on a table of addresses.
#
# An http or https address whose host is a plain host name: labels of letters, digits and
# hyphens, neither starting nor ending with a hyphen, of at most 63 bytes each, between dots,
# the last of them not a number (all digits, or 0x and hexadecimal digits), which browsers and
# the toolkit read as an IPv4 address ("https://2130706433/" is 127.0.0.1); no user, port or
# bracketed address. Optionally followed, after "/", "?" or "#", by any characters but blanks,
# control characters and " < > \ ^ ` { | }, with "%" only as the start of a two-digit
# hexadecimal escape; characters beyond ASCII (a Hangul path) pass as they are. At most 2,000
# bytes. That is what every way the program starts a browser takes as it is: as the opener's
# one argument, between the quotes of Windows' command line, and as an address the toolkit
# parses strictly.

set(VANTOR_WEB_ADDRESS_MAX_LENGTH 2000)
set(_vantor_longest_host_label 63)

string(ASCII 1 2 3 4 5 6 7 8 9 10 11 12 13 14 15 16 17 18 19 20 21 22 23 24 25 26 27 28 29 30 31 127
       _vantor_control_characters)
set(_vantor_host_label "[A-Za-z0-9]([-A-Za-z0-9]*[A-Za-z0-9])?")
set(_vantor_address_character "[^${_vantor_control_characters} \"%<>\\\\^`{|}]")
# The host is the first group.
set(_vantor_web_address_pattern
    "^[Hh][Tt][Tt][Pp][Ss]?://(${_vantor_host_label}([.]${_vantor_host_label})*)([/?#](${_vantor_address_character}|%[0-9A-Fa-f][0-9A-Fa-f])*)?$")

# vantor_is_web_address(<address> <result variable>): TRUE when the rule accepts the address.
function(vantor_is_web_address address result)
  set(${result} FALSE PARENT_SCOPE)
  # The length first, in an if() of its own: if() evaluates every operand of an AND, and CMake's
  # regular expressions recurse once per character they repeat over, so a match over a longer
  # address (60,000 bytes) would overflow CMake's own stack.
  string(LENGTH "${address}" length)
  if(length GREATER VANTOR_WEB_ADDRESS_MAX_LENGTH)
    return()
  endif()
  if(NOT "${address}" MATCHES "${_vantor_web_address_pattern}")
    return()
  endif()
  # A host holds no ";", so its labels split into a list.
  string(REPLACE "." ";" labels "${CMAKE_MATCH_1}")
  foreach(label IN LISTS labels)
    string(LENGTH "${label}" label_length)
    if(label_length GREATER _vantor_longest_host_label)
      return()
    endif()
  endforeach()
  list(GET labels -1 last_label)
  if(last_label MATCHES "^[0-9]+$")
    return()
  endif()
  if(last_label MATCHES "^0[Xx][0-9A-Fa-f]*$")
    return()
  endif()
  set(${result} TRUE PARENT_SCOPE)
endfunction()
