# Installs the build BUILD (the install component INSTALL_COMPONENT alone,
# where given), as a user's `cmake --install` does, and moves the install to
# PREFIX, as a user may. Where FILES_OF names install components (a,b,...), it
# must hold exactly the files that installed-files.txt lists for them, on
# Windows where WINDOWS is true, and those that ALSO names (a,b,...).
# usage: cmake -DBUILD=B -DPREFIX=P [-DCONFIG=C] [-DWINDOWS=ON] [-DFILES_OF=...] [-DALSO=...]
#        [-DINSTALL_COMPONENT=C] -P Install.cmake
cmake_minimum_required(VERSION 3.21)

set(installed ${PREFIX}-before-moving)
file(REMOVE_RECURSE ${installed} ${PREFIX})
set(install ${CMAKE_COMMAND} --install ${BUILD} --prefix ${installed})
if(CONFIG)
    list(APPEND install --config ${CONFIG})
endif()
if(INSTALL_COMPONENT)
    list(APPEND install --component ${INSTALL_COMPONENT})
endif()
execute_process(COMMAND ${install} COMMAND_ERROR_IS_FATAL ANY)

if(FILES_OF)
    set(system not-windows)
    if(WINDOWS)
        set(system windows)
    endif()
    string(REPLACE "," ";" components "${FILES_OF}")
    string(REPLACE "," ";" expected "${ALSO}")
    file(STRINGS ${CMAKE_CURRENT_LIST_DIR}/installed-files.txt lines REGEX "^[^#]")
    foreach(line IN LISTS lines)
        if(NOT line MATCHES "^([a-z-]+) +(any|windows|not-windows) +([^ ]+)$")
            message(FATAL_ERROR "installed-files.txt: not COMPONENT SYSTEM FILE: ${line}")
        endif()
        set(file ${CMAKE_MATCH_3})
        if(CMAKE_MATCH_1 IN_LIST components AND CMAKE_MATCH_2 MATCHES "^(any|${system})$")
            list(APPEND expected ${file})
        endif()
    endforeach()
    file(GLOB_RECURSE found LIST_DIRECTORIES false RELATIVE ${installed} ${installed}/*)
    list(SORT found)
    list(SORT expected)
    if(NOT found STREQUAL expected)
        message(FATAL_ERROR "the install holds:\n  ${found}\nexpected:\n  ${expected}")
    endif()
endif()
file(RENAME ${installed} ${PREFIX})
