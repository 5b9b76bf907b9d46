# Runs PROGRAM, under LAUNCHER where given (qemu-user, Wine, valgrind): it must end with status 0, write TRANSCRIPT
# (a Windows program's line ends \r\n read as \n) and, where ERRORS is given, say on standard error what it matches.
#
# usage: cmake -DPROGRAM=<file> -DTRANSCRIPT=<file> [-DLAUNCHER=<command>] [-DERRORS=<regex>] -P <this file>

execute_process(COMMAND ${LAUNCHER} ${PROGRAM} RESULT_VARIABLE status OUTPUT_VARIABLE output ERROR_VARIABLE said)
string(REPLACE "\r\n" "\n" output "${output}")
file(READ ${TRANSCRIPT} expected)
if(NOT status STREQUAL "0" OR NOT output STREQUAL expected OR NOT said MATCHES "${ERRORS}")
    message(FATAL_ERROR "${PROGRAM} ended with ${status}, saying\n${said}\nwhere ${ERRORS} was due, "
        "and wrote\n${output}\nwhere ${TRANSCRIPT} was due")
endif()
message("${said}")
