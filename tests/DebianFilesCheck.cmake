# The gzip-compressed files that configuring made for the Debian packages (the
# changelog and, with the demo, its manual page) hold no file name and no time
# in their headers, so that the packages come out the same from every build.
#
# Expects: FOLDER (debian/ of the build) and EXPECTED (the names of the files
# that must be there).
cmake_minimum_required(VERSION 3.21)

file(GLOB compressed RELATIVE ${FOLDER} ${FOLDER}/*.gz)
list(SORT compressed)
list(SORT EXPECTED)
if(NOT compressed STREQUAL EXPECTED)
    message(FATAL_ERROR "${FOLDER} holds the compressed files [${compressed}], not [${EXPECTED}]")
endif()
foreach(file IN LISTS compressed)
    # The header: the magic number, the method (8, deflate), the flags and the
    # modification time, four bytes of it.
    file(READ ${FOLDER}/${file} header LIMIT 8 HEX)
    if(NOT header MATCHES "^1f8b08(..)(........)$")
        message(FATAL_ERROR "${FOLDER}/${file} does not begin as a gzip file: ${header}")
    endif()
    set(time ${CMAKE_MATCH_2})
    math(EXPR named "0x${CMAKE_MATCH_1} & 0x08")
    if(named OR NOT time STREQUAL "00000000")
        message(FATAL_ERROR "${FOLDER}/${file}'s gzip header holds a file name (flags "
            "0x${CMAKE_MATCH_1}) or a time (0x${time}); it must hold neither")
    endif()
endforeach()
string(REPLACE ";" ", " compressed "${compressed}")
message("${compressed}: no file name and no time in their gzip headers")
