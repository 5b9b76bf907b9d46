# What only the Debian packages hold, in components that a plain install
# leaves out (EXCLUDE_FROM_ALL) and cpack adds to each package: the license as
# copyright and the changelog, in a folder named after the package, the
# library's gzipped README and a pkg-config file that names the packages'
# prefix, the gzipped manual page, and the library's files again, without the
# plain install's copy of the license, which Debian's copyright file replaces.

# gzip-compressed copies of files in debian/ of the build folder, made at
# configure time. gzip -n records no time stamp, so the packages come out the
# same each time.
find_program(VITRINE_GZIP gzip)
function(vitrine_compress output)
    get_filename_component(name ${output} NAME_WLE)
    set(plain ${PROJECT_BINARY_DIR}/debian/${name})
    if(VITRINE_GZIP)
        execute_process(COMMAND ${VITRINE_GZIP} -9 -n -c ${plain}
            OUTPUT_FILE ${PROJECT_BINARY_DIR}/debian/${output}
            COMMAND_ERROR_IS_FATAL ANY)
    else()
        file(ARCHIVE_CREATE OUTPUT ${PROJECT_BINARY_DIR}/debian/${output} PATHS ${plain}
            FORMAT raw COMPRESSION GZip COMPRESSION_LEVEL 9)
    endif()
endfunction()

# VitrineChangelog.cmake wrote debian/changelog. The upstream README goes
# into the library's package, as a -dev package's documents do.
vitrine_compress(changelog.gz)
configure_file(README.md ${PROJECT_BINARY_DIR}/debian/README.md COPYONLY)
vitrine_compress(README.md.gz)

# The prefix the packages install to. Their pkg-config file names it as it is,
# not from the file's own folder: pkgconf leaves out the system's include
# folder only where it is written so (-I/usr/include), and the form that finds
# it from the file, -I/usr/share/pkgconfig/../../include, taken as -isystem,
# would put /usr/include before the C++ library's own headers.
set(VITRINE_DEBIAN_PREFIX /usr)
vitrine_write_pkgconfig_file(${PROJECT_BINARY_DIR}/debian/vitrine.pc ${VITRINE_DEBIAN_PREFIX})
install(FILES ${PROJECT_BINARY_DIR}/debian/vitrine.pc DESTINATION ${VITRINE_PKGCONFIG_DIR}
    COMPONENT debian_library EXCLUDE_FROM_ALL)

# A Debian package's documents, in the component debian_COMPONENT.
function(vitrine_install_package_documents package component)
    set(destination ${CMAKE_INSTALL_DATAROOTDIR}/doc/${package})
    install(FILES LICENSE DESTINATION ${destination} RENAME copyright
        COMPONENT debian_${component} EXCLUDE_FROM_ALL)
    install(FILES ${PROJECT_BINARY_DIR}/debian/changelog.gz DESTINATION ${destination}
        COMPONENT debian_${component} EXCLUDE_FROM_ALL)
endfunction()

vitrine_install_library(debian_library EXCLUDE_FROM_ALL)
vitrine_install_package_documents(libvitrine-dev library)
install(FILES ${PROJECT_BINARY_DIR}/debian/README.md.gz
    DESTINATION ${CMAKE_INSTALL_DATAROOTDIR}/doc/libvitrine-dev
    COMPONENT debian_library EXCLUDE_FROM_ALL)
if(VITRINE_BUILD_DEMO)
    vitrine_install_package_documents(vitrine-demo demo)
    set(VITRINE_MANUAL_README "the README,
\\%${VITRINE_DEBIAN_PREFIX}/${CMAKE_INSTALL_DATAROOTDIR}/doc/libvitrine\\-dev/README.md.gz of the
package \\%libvitrine\\-dev,")
    configure_file(driver/vitrine-demo.1.in ${PROJECT_BINARY_DIR}/debian/vitrine-demo.1 @ONLY)
    vitrine_compress(vitrine-demo.1.gz)
    install(FILES ${PROJECT_BINARY_DIR}/debian/vitrine-demo.1.gz
        DESTINATION ${CMAKE_INSTALL_MANDIR}/man1 COMPONENT debian_demo EXCLUDE_FROM_ALL)
endif()
