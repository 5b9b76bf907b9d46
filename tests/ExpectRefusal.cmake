# Runs COMMAND, which must refuse what it is given: end with STATUS and say MESSAGE, a regular expression over its
# standard output and error with each run of blanks and line ends read as one blank, as CMake wraps its messages.
# A refusal turned into a warning fails by its status; a stop for another reason, by its message.
#
# usage: cmake -DSTATUS=<status> -DMESSAGE=<regex> -P ExpectRefusal.cmake -- COMMAND [ARG...]
# or, included: expect_refusal(COMMAND [ARG...]), which also sets output.
cmake_minimum_required(VERSION 3.21)

function(expect_refusal)
    execute_process(COMMAND ${ARGN} RESULT_VARIABLE status OUTPUT_VARIABLE output ERROR_VARIABLE output)
    string(REGEX REPLACE "[ \t\r\n]+" " " flowed "${output}")
    if(NOT status STREQUAL STATUS)
        message(FATAL_ERROR "ended with status ${status}, not ${STATUS}, saying:\n${output}")
    elseif(NOT flowed MATCHES "${MESSAGE}")
        message(FATAL_ERROR "ended with status ${status} but did not say \"${MESSAGE}\":\n${output}")
    endif()
    message(STATUS "ended with status ${status}, saying \"${CMAKE_MATCH_0}\"")
    set(output "${output}" PARENT_SCOPE)
endfunction()

if(NOT CMAKE_SCRIPT_MODE_FILE STREQUAL CMAKE_CURRENT_LIST_FILE)
    return()
endif()
math(EXPR last "${CMAKE_ARGC} - 1")
foreach(index RANGE ${last})
    if(DEFINED command)
        list(APPEND command "${CMAKE_ARGV${index}}")
    elseif(CMAKE_ARGV${index} STREQUAL "--")
        set(command "")
    endif()
endforeach()
if(NOT command OR NOT DEFINED STATUS OR NOT DEFINED MESSAGE)
    message(FATAL_ERROR "usage: cmake -DSTATUS=<status> -DMESSAGE=<regex> -P ExpectRefusal.cmake -- COMMAND [ARG...]")
endif()
expect_refusal(${command})
