# Fails unless each of README.md's ```cmake file=P and ```cpp file=P blocks is
# the file of the fixed projects here that it stands for, and each fixed file
# that the README shows is shown. A block for app/CMakeLists.txt, which the
# README gives once for each way, is WAY/app/CMakeLists.txt for the ways in
# the README's order; one for app/tests/NAME is frameworks/NAME; any other P is
# WAY/P for every WAY that has it. One change is made to a block before it is
# compared: FetchContent's GIT_REPOSITORY R and GIT_TAG become SOURCE_DIR R.
# pkg-config's project is CMake's way to the file the README's command reads.
# usage: cmake -DREADME=README.md -P ReadmeSnippets.cmake
cmake_minimum_required(VERSION 3.21)

set(here ${CMAKE_CURRENT_LIST_DIR})
set(ways_in_readme find_package FetchContent add_subdirectory export)
file(GLOB_RECURSE shown RELATIVE ${here} ${here}/*/app/* ${here}/*/consumer/*)
list(REMOVE_ITEM shown pkg-config/app/CMakeLists.txt)
file(GLOB stringmakers RELATIVE ${here} ${here}/frameworks/*Holders.h)
list(APPEND shown ${stringmakers})
set(faults)

file(READ ${README} rest)
while(rest MATCHES "\n```(cmake|cpp) file=([^\n]*)\n")
    set(path ${CMAKE_MATCH_2})
    string(FIND "${rest}" "${CMAKE_MATCH_0}" start)
    string(LENGTH "${CMAKE_MATCH_0}" length)
    math(EXPR start "${start} + ${length}")
    string(SUBSTRING "${rest}" ${start} -1 rest)
    string(FIND "${rest}" "```" end)
    string(SUBSTRING "${rest}" 0 ${end} block)
    string(SUBSTRING "${rest}" ${end} -1 rest)
    string(REGEX REPLACE "GIT_REPOSITORY ([^\n]*)\n *GIT_TAG [^\n)]*" "SOURCE_DIR \\1" block "${block}")
    if(path STREQUAL "app/CMakeLists.txt")
        list(POP_FRONT ways_in_readme way)
        set(files ${way}/app/CMakeLists.txt)
    elseif(path MATCHES "^app/tests/(.*)")
        set(files frameworks/${CMAKE_MATCH_1})
    else()
        file(GLOB files RELATIVE ${here} ${here}/*/${path})
    endif()
    if(NOT files)
        string(APPEND faults "\n  README.md's block ${path} is no fixed project's file")
    endif()
    foreach(file IN LISTS files)
        list(REMOVE_ITEM shown ${file})
        if(NOT EXISTS ${here}/${file})
            string(APPEND faults "\n  README.md's block ${path} stands for ${file}, which is not here")
            continue()
        endif()
        file(READ ${here}/${file} fixed)
        if(NOT fixed STREQUAL block)
            string(APPEND faults "\n  README.md's block ${path} is not ${file}:\n${block}")
        endif()
    endforeach()
endwhile()
foreach(file IN LISTS shown)
    string(APPEND faults "\n  ${file} has no block in README.md")
endforeach()
if(faults)
    message(FATAL_ERROR "README.md's snippets and the fixed projects differ:${faults}")
endif()
