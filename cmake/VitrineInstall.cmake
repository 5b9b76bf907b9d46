# What `cmake --install` puts under the prefix, as any CMake project does:
# the headers and the CMake package (component "library"), the pkg-config
# file ("pkgconfig") and the license ("license"); where the demo is built, the
# program ("demo") and its manual page ("manual"). A Windows build installs,
# in place of the pkg-config file, the license and the manual page, what a
# Windows user opens: LICENSE.txt and README.txt ("windows-documents"). What
# only the Debian packages need (copyright, changelog, gzipped manual page)
# is in components of their own that a plain install leaves out.
include(GNUInstallDirs)
include(CMakePackageConfigHelpers)
# The release's date and the Debian changelog, from CHANGELOG.md.
include(VitrineChangelog)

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

if(NOT WIN32)
    configure_file(cmake/vitrine.pc.in ${PROJECT_BINARY_DIR}/vitrine.pc @ONLY)
    install(FILES ${PROJECT_BINARY_DIR}/vitrine.pc DESTINATION ${CMAKE_INSTALL_DATADIR}/pkgconfig
        COMPONENT pkgconfig)
endif()

# The manual page, with the project's version and the release's date in it.
if(NOT WIN32)
    configure_file(driver/vitrine-demo.1.in ${PROJECT_BINARY_DIR}/docs/vitrine-demo.1 @ONLY)
endif()

if(WIN32)
    # A Windows zip's documents, with Windows line ends.
    configure_file(LICENSE ${PROJECT_BINARY_DIR}/docs/LICENSE.txt @ONLY NEWLINE_STYLE CRLF)
    configure_file(cmake/windows-readme.txt ${PROJECT_BINARY_DIR}/docs/README.txt @ONLY
        NEWLINE_STYLE CRLF)
    install(FILES ${PROJECT_BINARY_DIR}/docs/LICENSE.txt ${PROJECT_BINARY_DIR}/docs/README.txt
        DESTINATION . COMPONENT windows-documents)
else()
    install(FILES LICENSE DESTINATION ${CMAKE_INSTALL_DATAROOTDIR}/doc/vitrine COMPONENT license)
    include(VitrineDebianFiles)
endif()

if(NOT VITRINE_BUILD_DEMO)
    return()
endif()

install(TARGETS vitrine-demo RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR} COMPONENT demo)
if(NOT WIN32)
    install(FILES ${PROJECT_BINARY_DIR}/docs/vitrine-demo.1 DESTINATION ${CMAKE_INSTALL_MANDIR}/man1
        COMPONENT manual)
endif()
