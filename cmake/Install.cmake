# What `cmake --install` puts under the prefix: the headers, the CMake package
# and pkg-config file that find them, and the demo with its manual page.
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

if(VITRINE_BUILD_DEMO)
    install(TARGETS vitrine-demo RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
endif()
