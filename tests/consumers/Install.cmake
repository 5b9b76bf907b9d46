# Installs the build BUILD into a fresh PREFIX (the install component
# INSTALL_COMPONENT alone, where given), as a user's `cmake --install` does.
# Where FILES_OF names install components (a,b,...), the prefix must then hold
# exactly the files that installed-files.txt lists for them on SYSTEM
# (windows or not-windows), and those that ALSO names (a,b,...). MOVED_TO, if
# given, is where the prefix is then moved, as a user may move an install.
# usage: cmake -DBUILD=B -DPREFIX=P -DSYSTEM=S [-DCONFIG=C] [-DFILES_OF=...] [-DALSO=...]
#        [-DINSTALL_COMPONENT=C] [-DMOVED_TO=M] -P Install.cmake
cmake_minimum_required(VERSION 3.21)

file(REMOVE_RECURSE ${PREFIX} ${MOVED_TO})
set(install ${CMAKE_COMMAND} --install ${BUILD} --prefix ${PREFIX})
if(CONFIG)
    list(APPEND install --config ${CONFIG})
endif()
if(INSTALL_COMPONENT)
    list(APPEND install --component ${INSTALL_COMPONENT})
endif()
execute_process(COMMAND ${install} COMMAND_ERROR_IS_FATAL ANY)

if(FILES_OF)
    string(REPLACE "," ";" components "${FILES_OF}")
    string(REPLACE "," ";" expected "${ALSO}")
    # Each line of installed-files.txt: COMPONENT SYSTEM FILE, or a comment.
    file(STRINGS ${CMAKE_CURRENT_LIST_DIR}/installed-files.txt lines REGEX "^[^#]")
    foreach(line IN LISTS lines)
        if(NOT line MATCHES "^([a-z-]+) +(any|windows|not-windows) +([^ ]+)$")
            message(FATAL_ERROR "installed-files.txt: not COMPONENT SYSTEM FILE: ${line}")
        endif()
        set(file ${CMAKE_MATCH_3})
        if(CMAKE_MATCH_1 IN_LIST components AND CMAKE_MATCH_2 MATCHES "^(any|${SYSTEM})$")
            list(APPEND expected ${file})
        endif()
    endforeach()
    file(GLOB_RECURSE found LIST_DIRECTORIES false RELATIVE ${PREFIX} ${PREFIX}/*)
    list(SORT found)
    list(SORT expected)
    if(NOT found STREQUAL expected)
        message(FATAL_ERROR "${PREFIX} holds:\n  ${found}\nexpected:\n  ${expected}")
    endif()
endif()
if(MOVED_TO)
    file(RENAME ${PREFIX} ${MOVED_TO})
endif()
