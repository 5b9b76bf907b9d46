# What `cmake --install` puts under the prefix: the headers, the CMake package
# and pkg-config file that find them, and the license (components "library"
# and "license"); where the demo is built, the program, its manual page, the
# license and the changelog (component "demo").
include(GNUInstallDirs)
include(CMakePackageConfigHelpers)

# Where the bare header names were asked for, the installed package offers them too.
set(VITRINE_INSTALL_INCLUDE_DIRS ${CMAKE_INSTALL_INCLUDEDIR})
set(VITRINE_PC_CFLAGS "-I\${includedir}")
if(VITRINE_BARE_INCLUDES)
    list(APPEND VITRINE_INSTALL_INCLUDE_DIRS ${CMAKE_INSTALL_INCLUDEDIR}/vitrine)
    string(APPEND VITRINE_PC_CFLAGS " -I\${includedir}/vitrine")
endif()

install(TARGETS vitrine_holders EXPORT VitrineTargets
    INCLUDES DESTINATION ${VITRINE_INSTALL_INCLUDE_DIRS})
install(DIRECTORY holders/include/vitrine DESTINATION ${CMAKE_INSTALL_INCLUDEDIR}
    COMPONENT library)

# Header-only, so the package is the same for every architecture.
set(VITRINE_PACKAGE_DIR ${CMAKE_INSTALL_DATADIR}/cmake/Vitrine)
install(EXPORT VitrineTargets NAMESPACE Vitrine:: DESTINATION ${VITRINE_PACKAGE_DIR}
    COMPONENT library)
configure_package_config_file(cmake/VitrineConfig.cmake.in
    ${PROJECT_BINARY_DIR}/VitrineConfig.cmake
    INSTALL_DESTINATION ${VITRINE_PACKAGE_DIR})
write_basic_package_version_file(${PROJECT_BINARY_DIR}/VitrineConfigVersion.cmake
    COMPATIBILITY SameMajorVersion
    ARCH_INDEPENDENT)
install(FILES
    ${PROJECT_BINARY_DIR}/VitrineConfig.cmake
    ${PROJECT_BINARY_DIR}/VitrineConfigVersion.cmake
    DESTINATION ${VITRINE_PACKAGE_DIR}
    COMPONENT library)

configure_file(cmake/vitrine.pc.in ${PROJECT_BINARY_DIR}/vitrine.pc @ONLY)
install(FILES ${PROJECT_BINARY_DIR}/vitrine.pc DESTINATION ${CMAKE_INSTALL_DATADIR}/pkgconfig
    COMPONENT library)

# The license, under the name Debian gives it. The Debian packages, made from
# the library and demo components alone, hold it in folders of their own names.
install(FILES LICENSE DESTINATION ${CMAKE_INSTALL_DATAROOTDIR}/doc/vitrine RENAME copyright
    COMPONENT license)

# gzip-compressed copies, made at configure time, of the files installed that
# way. gzip -n records no time stamp, so the packages come out the same each time.
find_program(VITRINE_GZIP gzip)
function(vitrine_compress source output)
    get_filename_component(name ${output} NAME_WLE)
    set(plain ${PROJECT_BINARY_DIR}/docs/${name})
    configure_file(${source} ${plain} @ONLY)
    if(VITRINE_GZIP)
        execute_process(COMMAND ${VITRINE_GZIP} -9 -n -c ${plain}
            OUTPUT_FILE ${PROJECT_BINARY_DIR}/docs/${output}
            COMMAND_ERROR_IS_FATAL ANY)
    else()
        file(ARCHIVE_CREATE OUTPUT ${PROJECT_BINARY_DIR}/docs/${output} PATHS ${plain}
            FORMAT raw COMPRESSION GZip COMPRESSION_LEVEL 9)
    endif()
endfunction()

vitrine_compress(cmake/changelog.in changelog.gz)

# A Debian package's documents, where Debian looks for them: the license as
# copyright and the changelog, in a folder named after the package. Further
# arguments go to install(), such as EXCLUDE_FROM_ALL.
function(vitrine_install_package_documents package component)
    set(destination ${CMAKE_INSTALL_DATAROOTDIR}/doc/${package})
    install(FILES LICENSE DESTINATION ${destination} RENAME copyright COMPONENT ${component} ${ARGN})
    install(FILES ${PROJECT_BINARY_DIR}/docs/changelog.gz DESTINATION ${destination}
        COMPONENT ${component} ${ARGN})
endfunction()

# Only a component's own install, as cpack makes, puts the library's there.
vitrine_install_package_documents(libvitrine-dev library EXCLUDE_FROM_ALL)

if(NOT VITRINE_BUILD_DEMO)
    return()
endif()

install(TARGETS vitrine-demo RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR} COMPONENT demo)
vitrine_compress(driver/vitrine-demo.1 vitrine-demo.1.gz)
install(FILES ${PROJECT_BINARY_DIR}/docs/vitrine-demo.1.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man1
    COMPONENT demo)
vitrine_install_package_documents(vitrine-demo demo)
