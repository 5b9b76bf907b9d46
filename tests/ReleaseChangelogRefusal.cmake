# Writes a copy of what tools/release reads before it builds anything (the
# project's CMake files, the holders, the manual page's template and the
# tools), with CHANGELOG, its lines joined by "|", as its CHANGELOG.md, into
# WORK_DIR/sources; then runs the command after "--", tools/release on that
# copy, as ExpectRefusal.cmake does: it must end with STATUS and say MESSAGE.
#
# usage: cmake -DSOURCE_DIR=<dir> -DWORK_DIR=<dir> -DCHANGELOG=<lines> -DSTATUS=<status>
#        -DMESSAGE=<regex> -P ReleaseChangelogRefusal.cmake -- COMMAND [ARG...]
cmake_minimum_required(VERSION 3.21)

file(REMOVE_RECURSE ${WORK_DIR})
foreach(part IN ITEMS CMakeLists.txt LICENSE cmake holders driver tools)
    file(COPY ${SOURCE_DIR}/${part} DESTINATION ${WORK_DIR}/sources)
endforeach()
string(REPLACE "|" "\n" changelog "${CHANGELOG}\n")
file(WRITE ${WORK_DIR}/sources/CHANGELOG.md "${changelog}")
include(${CMAKE_CURRENT_LIST_DIR}/ExpectRefusal.cmake)
