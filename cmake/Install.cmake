# What `cmake --install` puts under the prefix: the headers, the CMake package
# and pkg-config file that find them, the license and changelog, and the demo
# with its manual page.
include(GNUInstallDirs)
include(CMakePackageConfigHelpers)

# Named after the package, where Debian looks for a package's documents.
set(VITRINE_DOC_DIR ${CMAKE_INSTALL_DATAROOTDIR}/doc/vitrine-demo)

install(TARGETS vitrine_holders EXPORT VitrineTargets
    INCLUDES DESTINATION ${CMAKE_INSTALL_INCLUDEDIR} ${CMAKE_INSTALL_INCLUDEDIR}/vitrine)
install(DIRECTORY holders/include/vitrine DESTINATION ${CMAKE_INSTALL_INCLUDEDIR})

# Header-only, so the package is the same for every architecture.
set(VITRINE_PACKAGE_DIR ${CMAKE_INSTALL_DATADIR}/cmake/Vitrine)
install(EXPORT VitrineTargets NAMESPACE Vitrine:: DESTINATION ${VITRINE_PACKAGE_DIR})
configure_package_config_file(cmake/VitrineConfig.cmake.in
    ${PROJECT_BINARY_DIR}/VitrineConfig.cmake
    INSTALL_DESTINATION ${VITRINE_PACKAGE_DIR})
write_basic_package_version_file(${PROJECT_BINARY_DIR}/VitrineConfigVersion.cmake
    COMPATIBILITY SameMajorVersion
    ARCH_INDEPENDENT)
install(FILES
    ${PROJECT_BINARY_DIR}/VitrineConfig.cmake
    ${PROJECT_BINARY_DIR}/VitrineConfigVersion.cmake
    DESTINATION ${VITRINE_PACKAGE_DIR})

configure_file(cmake/vitrine.pc.in ${PROJECT_BINARY_DIR}/vitrine.pc @ONLY)
install(FILES ${PROJECT_BINARY_DIR}/vitrine.pc DESTINATION ${CMAKE_INSTALL_DATADIR}/pkgconfig)

# The license, under the name Debian gives it.
install(FILES LICENSE DESTINATION ${VITRINE_DOC_DIR} RENAME copyright)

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
install(FILES ${PROJECT_BINARY_DIR}/docs/changelog.gz DESTINATION ${VITRINE_DOC_DIR})
if(VITRINE_BUILD_DEMO)
    install(TARGETS vitrine-demo RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
    vitrine_compress(driver/vitrine-demo.1 vitrine-demo.1.gz)
    install(FILES ${PROJECT_BINARY_DIR}/docs/vitrine-demo.1.gz
        DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
endif()
