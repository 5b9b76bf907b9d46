# Runs PROGRAM, the demo as an install of a build with one of its build
# options set holds it, under EMULATOR where that is given: it must end with
# status 0 and write TRANSCRIPT, each line end of a Windows program's \r\n.
#
# usage: cmake -DPROGRAM=<file> -DTRANSCRIPT=<file> [-DEMULATOR=<command>] -P BuildOptionCheck.cmake
cmake_minimum_required(VERSION 3.21)

execute_process(COMMAND ${EMULATOR} ${PROGRAM} OUTPUT_VARIABLE output COMMAND_ERROR_IS_FATAL ANY)
string(REPLACE "\r\n" "\n" output "${output}")
file(READ ${TRANSCRIPT} expected)
if(NOT output STREQUAL expected)
    message(FATAL_ERROR "${PROGRAM} wrote other than ${TRANSCRIPT}:\n${output}")
endif()
