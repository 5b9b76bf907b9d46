# The two Debian packages, libvitrine-dev and vitrine-demo, split as Debian splits a header library from a
# program that uses it, made by cpack in a build given VITRINE_DEBIAN_CHANGELOG, as tools/release makes it.
if(WIN32 OR NOT VITRINE_DEBIAN_CHANGELOG)
    return()
elseif(NOT VITRINE_BUILD_DEMO)
    message(FATAL_ERROR "VITRINE_DEBIAN_CHANGELOG makes both Debian packages, the demo's too: "
        "it needs VITRINE_BUILD_DEMO")
endif()

# What only the Debian packages hold, in components a plain install leaves out: each package's copyright and
# changelog, the library's files without the plain license, its README, a pkg-config file of the packages'
# prefix, and the manual page that names that README. Debian's documents are gzip -9n's, with no name or time.
find_program(VITRINE_GZIP gzip REQUIRED)
set(debian ${PROJECT_BINARY_DIR}/debian)
function(vitrine_install_compressed plain destination component)
    get_filename_component(name ${plain} NAME)
    execute_process(COMMAND ${VITRINE_GZIP} -9 -n -c ${plain} OUTPUT_FILE ${debian}/${name}.gz
        COMMAND_ERROR_IS_FATAL ANY)
    install(FILES ${debian}/${name}.gz DESTINATION ${destination}
        COMPONENT debian_${component} EXCLUDE_FROM_ALL)
endfunction()
configure_file(${VITRINE_DEBIAN_CHANGELOG} ${debian}/changelog @ONLY)
set(VITRINE_DEBIAN_PREFIX /usr)
foreach(package IN ITEMS libvitrine-dev:library vitrine-demo:demo)
    string(REGEX MATCH "^(.*):(.*)$" package ${package})
    set(documents ${CMAKE_INSTALL_DATAROOTDIR}/doc/${CMAKE_MATCH_1})
    install(FILES LICENSE DESTINATION ${documents} RENAME copyright
        COMPONENT debian_${CMAKE_MATCH_2} EXCLUDE_FROM_ALL)
    vitrine_install_compressed(${debian}/changelog ${documents} ${CMAKE_MATCH_2})
endforeach()
vitrine_install_library(debian_library EXCLUDE_FROM_ALL)
vitrine_install_compressed(${PROJECT_SOURCE_DIR}/README.md
    ${CMAKE_INSTALL_DATAROOTDIR}/doc/libvitrine-dev library)
# The prefix as it is: pkgconf leaves out the system's include folder only where it is written so, and
# -I/usr/share/pkgconfig/../../include, as -isystem, would come before the C++ library's own headers.
vitrine_write_pkgconfig_file(${debian}/vitrine.pc ${VITRINE_DEBIAN_PREFIX})
install(FILES ${debian}/vitrine.pc DESTINATION ${VITRINE_PKGCONFIG_DIR}
    COMPONENT debian_library EXCLUDE_FROM_ALL)
set(VITRINE_MANUAL_README "the README,
\\%${VITRINE_DEBIAN_PREFIX}/${CMAKE_INSTALL_DATAROOTDIR}/doc/libvitrine\\-dev/README.md.gz of the
package \\%libvitrine\\-dev,")
configure_file(driver/vitrine-demo.1.in ${debian}/vitrine-demo.1 @ONLY)
vitrine_install_compressed(${debian}/vitrine-demo.1 ${CMAKE_INSTALL_MANDIR}/man1 demo)

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_VERSION ${VITRINE_VERSION})
set(CPACK_PACKAGE_CONTACT "${VITRINE_PACKAGE_CONTACT}")
set(CPACK_STRIP_FILES ON)
set(CPACK_PACKAGING_INSTALL_PREFIX ${VITRINE_DEBIAN_PREFIX})
# One package for each group of components: its plain files and its Debian ones.
set(CPACK_DEB_COMPONENT_INSTALL ON)
set(CPACK_COMPONENTS_ALL debian_library demo debian_demo)
set(CPACK_COMPONENT_DEBIAN_LIBRARY_GROUP library)
set(CPACK_COMPONENT_DEMO_GROUP demo)
set(CPACK_COMPONENT_DEBIAN_DEMO_GROUP demo)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
# Each package's description begins with its own synopsis: with no summary, cpack puts the project's in front
# of neither.
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "")

set(CPACK_DEBIAN_LIBRARY_PACKAGE_NAME libvitrine-dev)
set(CPACK_DEBIAN_LIBRARY_PACKAGE_ARCHITECTURE all)
set(CPACK_DEBIAN_LIBRARY_PACKAGE_SECTION libdevel)
set(CPACK_DEBIAN_LIBRARY_DESCRIPTION
    "header-only one-value holder and stream-based converter for C++17
Vitrine<T> holds exactly one value of type T, with stream operators that
forward to those of T. Convert<T> names a type and turns its values into text
and back through in-memory streams, with the streams' default formatting.
.
The headers come with a CMake package (find_package(Vitrine)) and a
pkg-config file (vitrine).")

set(CPACK_DEBIAN_DEMO_PACKAGE_NAME vitrine-demo)
set(CPACK_DEBIAN_DEMO_PACKAGE_SHLIBDEPS ON)
# Its manual page sends readers to the library's README.
set(CPACK_DEBIAN_DEMO_PACKAGE_SUGGESTS libvitrine-dev)
set(CPACK_DEBIAN_DEMO_DESCRIPTION
    "console demonstration of the Vitrine and Convert C++ templates
vitrine-demo puts an int, a double and a sample class into Vitrine holders,
and shows each holder's type name and value, turned into text by Convert and
back. It writes the same transcript to standard output on every run.")
include(CPack)
