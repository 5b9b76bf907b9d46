# What `cmake --install` puts under the prefix: the headers, the CMake package and the license (component
# "library"), the pkg-config file ("pkgconfig"), the demo ("demo") and its manual page ("manual"); on Windows,
# LICENSE.txt and README.txt, with Windows line ends, for the pkg-config file and the manual page
# ("windows-documents"). What only the Debian packages hold is VitrinePackaging.cmake's.
include(GNUInstallDirs)
include(CMakePackageConfigHelpers)

# Where the bare header names were asked for, the installed package offers them too.
set(VITRINE_INSTALL_INCLUDE_DIRS ${CMAKE_INSTALL_INCLUDEDIR})
set(VITRINE_PKGCONFIG_DIR ${CMAKE_INSTALL_DATADIR}/pkgconfig)
set(VITRINE_PC_CFLAGS "-I\${includedir}")
if(VITRINE_BARE_INCLUDES)
    list(APPEND VITRINE_INSTALL_INCLUDE_DIRS ${CMAKE_INSTALL_INCLUDEDIR}/vitrine)
    string(APPEND VITRINE_PC_CFLAGS " -I\${includedir}/vitrine")
endif()

install(TARGETS vitrine_holders EXPORT VitrineTargets
    INCLUDES DESTINATION ${VITRINE_INSTALL_INCLUDE_DIRS})

# Header-only, so the package is the same for every architecture.
set(VITRINE_PACKAGE_DIR ${CMAKE_INSTALL_DATADIR}/cmake/Vitrine)
configure_package_config_file(cmake/VitrineConfig.cmake.in
    ${PROJECT_BINARY_DIR}/VitrineConfig.cmake
    INSTALL_DESTINATION ${VITRINE_PACKAGE_DIR})
write_basic_package_version_file(${PROJECT_BINARY_DIR}/VitrineConfigVersion.cmake
    VERSION ${VITRINE_PACKAGE_VERSION}
    COMPATIBILITY SameMajorVersion
    ARCH_INDEPENDENT)

# vitrine_install_library(COMPONENT [EXCLUDE_FROM_ALL]): the headers and the CMake package, in COMPONENT; each
# install of them adds its own form of the license.
function(vitrine_install_library component)
    install(DIRECTORY holders/include/vitrine DESTINATION ${CMAKE_INSTALL_INCLUDEDIR}
        COMPONENT ${component} ${ARGN})
    install(EXPORT VitrineTargets NAMESPACE Vitrine:: DESTINATION ${VITRINE_PACKAGE_DIR}
        COMPONENT ${component} ${ARGN})
    install(FILES
        ${PROJECT_BINARY_DIR}/VitrineConfig.cmake
        ${PROJECT_BINARY_DIR}/VitrineConfigVersion.cmake
        DESTINATION ${VITRINE_PACKAGE_DIR}
        COMPONENT ${component} ${ARGN})
endfunction()

vitrine_install_library(library)
if(WIN32)
    configure_file(LICENSE ${PROJECT_BINARY_DIR}/docs/LICENSE.txt @ONLY NEWLINE_STYLE CRLF)
    install(FILES ${PROJECT_BINARY_DIR}/docs/LICENSE.txt DESTINATION . COMPONENT library)
else()
    install(FILES LICENSE DESTINATION ${CMAKE_INSTALL_DATAROOTDIR}/doc/vitrine COMPONENT library)
endif()

# vitrine_write_pkgconfig_file(FILE PREFIX): the pkg-config file FILE of PREFIX; an absolute include folder as it is.
function(vitrine_write_pkgconfig_file file prefix)
    set(VITRINE_PC_PREFIX ${prefix})
    if(IS_ABSOLUTE "${CMAKE_INSTALL_INCLUDEDIR}")
        set(VITRINE_PC_INCLUDEDIR ${CMAKE_INSTALL_INCLUDEDIR})
    else()
        set(VITRINE_PC_INCLUDEDIR "\${prefix}/${CMAKE_INSTALL_INCLUDEDIR}")
    endif()
    configure_file(${PROJECT_SOURCE_DIR}/cmake/vitrine.pc.in ${file} @ONLY)
endfunction()

# The pkg-config file finds the prefix from its own folder, so that the install can be moved; where that folder
# is absolute, the prefix is the one configured.
if(NOT WIN32)
    if(IS_ABSOLUTE "${VITRINE_PKGCONFIG_DIR}")
        set(VITRINE_PC_PREFIX ${CMAKE_INSTALL_PREFIX})
    else()
        file(RELATIVE_PATH VITRINE_PC_UP_TO_PREFIX /${VITRINE_PKGCONFIG_DIR} /)
        string(REGEX REPLACE "/$" "" VITRINE_PC_UP_TO_PREFIX ${VITRINE_PC_UP_TO_PREFIX})
        set(VITRINE_PC_PREFIX "\${pcfiledir}/${VITRINE_PC_UP_TO_PREFIX}")
    endif()
    vitrine_write_pkgconfig_file(${PROJECT_BINARY_DIR}/vitrine.pc ${VITRINE_PC_PREFIX})
    install(FILES ${PROJECT_BINARY_DIR}/vitrine.pc DESTINATION ${VITRINE_PKGCONFIG_DIR}
        COMPONENT pkgconfig)
endif()

# The manual page, with the version, the day (SOURCE_DATE_EPOCH's where set, as tools/release sets it, else
# today's) and where a plain install's reader finds the README: in the sources.
string(TIMESTAMP VITRINE_RELEASE_DATE "%Y-%m-%d" UTC)
if(NOT WIN32)
    set(VITRINE_MANUAL_README "\\%README.md at the top of the source tree, and of the source archive
\\%vitrine\\-${VITRINE_VERSION}.tar.gz,")
    configure_file(driver/vitrine-demo.1.in ${PROJECT_BINARY_DIR}/docs/vitrine-demo.1 @ONLY)
else()
    # A Windows zip's readme, with Windows line ends, its title underlined.
    set(VITRINE_WINDOWS_TITLE "vitrine-demo ${VITRINE_VERSION} for Windows")
    string(LENGTH "${VITRINE_WINDOWS_TITLE}" length)
    string(REPEAT "=" ${length} VITRINE_WINDOWS_TITLE_RULE)
    configure_file(cmake/windows-readme.txt ${PROJECT_BINARY_DIR}/docs/README.txt @ONLY
        NEWLINE_STYLE CRLF)
    install(FILES ${PROJECT_BINARY_DIR}/docs/README.txt DESTINATION . COMPONENT windows-documents)
endif()

if(NOT VITRINE_BUILD_DEMO)
    return()
endif()

install(TARGETS vitrine-demo RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR} COMPONENT demo)
if(NOT WIN32)
    install(FILES ${PROJECT_BINARY_DIR}/docs/vitrine-demo.1 DESTINATION ${CMAKE_INSTALL_MANDIR}/man1
        COMPONENT manual)
endif()
