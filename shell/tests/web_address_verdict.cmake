# cmake -P web_address_verdict.cmake: prints "accepted" or "refused", the build's verdict on the
# address in the environment variable VANTOR_ADDRESS (any bytes an environment can carry).
# The policies of the build, which configures with them.
cmake_minimum_required(VERSION 3.25)
include("${CMAKE_CURRENT_LIST_DIR}/../../cmake/VantorWebAddress.cmake")
vantor_is_web_address("$ENV{VANTOR_ADDRESS}" accepted)
if(accepted)
  message(NOTICE "accepted")
else()
  message(NOTICE "refused")
endif()
