# The sub-commands "qvn-cli help" lists and those the manual page describes
# must be the same, in the same order.
execute_process(COMMAND ${QVN_CLI} help OUTPUT_VARIABLE help RESULT_VARIABLE rc)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "qvn-cli help failed")
endif()
string(REGEX MATCHALL "\n  [a-z][a-z-]*" listed "${help}")
string(REPLACE "\n  " "" listed "${listed}")

file(READ ${PAGE} page)
string(REGEX MATCHALL "\\.TP\n\\.B [a-z][a-z\\\\-]*" described "${page}")
string(REPLACE ".TP\n.B " "" described "${described}")
string(REPLACE "\\-" "-" described "${described}")

if(NOT listed STREQUAL described)
  message(FATAL_ERROR "qvn-cli help lists [${listed}] but the manual page describes [${described}]")
endif()
list(LENGTH listed n)
if(n EQUAL 0)
  message(FATAL_ERROR "no sub-command found in qvn-cli help")
endif()
