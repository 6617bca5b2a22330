# Which addresses the suite hands to a browser: one rule, which CMake applies to the address
# settings when configuring and the program (shell/link_launch.cpp) before every launch, from
# the same bytes: the pattern is written into the program by configure_file.
#
# An http or https address whose host is a plain host name (letters, digits and hyphens, in
# labels between dots; no user, port or bracketed address), optionally followed, after "/", "?"
# or "#", by any characters but blanks, control characters and " < > \ ^ ` { | }, with "%" only
# as the start of a two-digit hexadecimal escape; characters beyond ASCII (a Hangul path) pass
# as they are. At most 2,000 bytes. That is what every way the program starts a browser takes
# as it is: as the opener's one argument, between the quotes of Windows' command line, and as
# an address the toolkit parses strictly.
#
# The pattern keeps to what CMake's regular expressions and ECMAScript read alike: classes in
# [] (a backslash inside one written twice, "[.]" for a dot), groups, alternatives, ? * + and
# the two anchors, at most nine groups.

string(ASCII 1 2 3 4 5 6 7 8 9 10 11 12 13 14 15 16 17 18 19 20 21 22 23 24 25 26 27 28 29 30 31 127
       _vantor_control_characters)
set(_vantor_host_label "[A-Za-z0-9]([-A-Za-z0-9]*[A-Za-z0-9])?")
set(_vantor_address_character "[^${_vantor_control_characters} \"%<>\\\\^`{|}]")
set(VANTOR_WEB_ADDRESS_PATTERN
    "^[Hh][Tt][Tt][Pp][Ss]?://${_vantor_host_label}([.]${_vantor_host_label})*([/?#](${_vantor_address_character}|%[0-9A-Fa-f][0-9A-Fa-f])*)?$")
set(VANTOR_WEB_ADDRESS_MAX_LENGTH 2000)

# vantor_is_web_address(<address> <result variable>): TRUE when the rule accepts the address.
function(vantor_is_web_address address result)
  string(LENGTH "${address}" length)
  if(length LESS_EQUAL VANTOR_WEB_ADDRESS_MAX_LENGTH AND "${address}" MATCHES "${VANTOR_WEB_ADDRESS_PATTERN}")
    set(${result} TRUE PARENT_SCOPE)
  else()
    set(${result} FALSE PARENT_SCOPE)
  endif()
endfunction()

# The pattern as the bytes of a C++ character array ('\x5e', '\x5b', ...), so that control
# characters and backslashes reach the program exactly as CMake matched with them.
string(HEX "${VANTOR_WEB_ADDRESS_PATTERN}" _vantor_pattern_hex)
string(REGEX REPLACE "([0-9a-f][0-9a-f])" "'\\\\x\\1', " VANTOR_WEB_ADDRESS_PATTERN_BYTES "${_vantor_pattern_hex}")
